#include "editing/editing_modules.h"

#include <memory>

#include "editing/editor_window.h"
#include "editing/magnify_window.h"

namespace px {

EditingModuleFactories EditingModules() {
  EditingModuleFactories modules;
  modules[EditingWindow::kEditor] = [](Pixtor& shell, Window& window) {
    return std::make_unique<EditorWindow>(shell, window);
  };
  modules[EditingWindow::kMagnify] = [](Pixtor& shell, Window& window) {
    return std::make_unique<MagnifyWindow>(shell, window);
  };
  return modules;
}

}  // namespace px
