// Pixtor in a web page: the browser host, the editing windows, the data files the page preloads,
// and the user's directory in the browser's storage as the current directory (the page mounts it
// before the program starts).

#include <emscripten.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "editing/editing_modules.h"
#include "host/web/web_host.h"
#include "shell/pixtor.h"

namespace {

// Where the page's preloaded files are (the --preload-file mappings of CMakeLists.txt) and the
// directory the page keeps in the browser's storage (page.js).
constexpr const char* kDataDir = "/pixtor-data";
constexpr const char* kUserDir = "/home/pixtor";

}  // namespace

// The page shows how the program ended and saves the user's directory a last time.
EM_JS(void, px_web_ended, (int code), {
  if (Module['pxEnded']) Module['pxEnded'](code);
});

int main() {
  if (chdir(kUserDir) != 0) return 1;
  int code = 1;
  {
    px::WebHost host;
    px::PixtorOptions options;
    options.editing = px::EditingModules();
    options.data_directories = std::vector<std::string>{kDataDir};
    px::Pixtor pixtor(host, std::move(options));
    code = pixtor.Run({std::string(kDataDir) + "/pixtor"});
  }
  px_web_ended(code);
  return code;
}
