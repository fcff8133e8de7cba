// Pixtor on the desktop: the SDL host, the editing windows that are built, the command line, the
// exit code.

#include <string>
#include <vector>

#include "editing/editing_modules.h"
#include "host/sdl_host.h"
#include "shell/pixtor.h"

int main(int argc, char** argv) {
  px::SdlHost host(px::WindowOptionsFromEnvironment("Pixtor"));
  px::PixtorOptions options;
  options.editing = px::EditingModules();
  px::Pixtor pixtor(host, std::move(options));
  return pixtor.Run(std::vector<std::string>(argv, argv + argc));
}
