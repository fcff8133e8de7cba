// Viewcon on the desktop: the SDL host, the command line, the exit code.

#include <string>
#include <vector>

#include "converter/viewcon.h"
#include "host/sdl_host.h"

int main(int argc, char** argv) {
  px::SdlHost host(px::WindowOptionsFromEnvironment("Viewcon"));
  return px::RunViewcon(host, std::vector<std::string>(argv, argv + argc));
}
