// Viewcon on the desktop: the command line and the exit code. The SDL backend is loaded only
// when a picture is shown, so that a conversion starts as fast as a plain file copy.

#include <string>
#include <vector>

#include "converter/viewcon.h"
#include "host/display_module_host.h"

int main(int argc, char** argv) {
  px::DisplayModuleHost host(px::WindowOptionsFromEnvironment("Viewcon"));
  return px::RunViewcon(host, std::vector<std::string>(argv, argv + argc));
}
