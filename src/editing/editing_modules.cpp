#include "editing/editing_modules.h"

#include <memory>

#include "editing/block_state.h"
#include "editing/blocks_window.h"
#include "editing/editor_window.h"
#include "editing/font_editor.h"
#include "editing/magnify_window.h"
#include "editing/palette_editor.h"
#include "editing/replace_window.h"
#include "editing/rotate_window.h"
#include "editing/text_editor.h"
#include "shell/pixtor.h"

namespace px {

EditingModuleFactories EditingModules() {
  EditingModuleFactories modules;
  modules[EditingWindow::kEditor] = [](Pixtor& shell, Window& window) {
    return std::make_unique<EditorWindow>(shell.Context(), window);
  };
  modules[EditingWindow::kMagnify] = [](Pixtor& shell, Window& window) {
    return std::make_unique<MagnifyWindow>(shell.Context(), window);
  };
  // The Blocks manipulator and the two windows it opens share the selection, the block origin
  // and the rotation centre. The shell builds the Blocks manipulator before the other two, so
  // each program these factories build starts a fresh selection there and its Rotate Block and
  // Colour Replace windows take that one.
  const auto current = std::make_shared<std::shared_ptr<BlockSelection>>();
  const auto shared = [current] {
    if (!*current) *current = std::make_shared<BlockSelection>();
    return *current;
  };
  modules[EditingWindow::kBlocks] = [current, shared](Pixtor& shell, Window& window) {
    current->reset();
    return std::make_unique<BlocksWindow>(shell.Context(), window, shared());
  };
  modules[EditingWindow::kRotate] = [shared](Pixtor& shell, Window& window) {
    return std::make_unique<RotateWindow>(shell.Context(), window, shared());
  };
  modules[EditingWindow::kReplace] = [shared](Pixtor& shell, Window& window) {
    return std::make_unique<ReplaceWindow>(shell.Context(), window, shared());
  };
  modules[EditingWindow::kText] = [](Pixtor& shell, Window& window) {
    return std::make_unique<TextEditor>(shell.Context(), window);
  };
  modules[EditingWindow::kPalette] = [](Pixtor& shell, Window& window) {
    return std::make_unique<PaletteEditor>(shell.Context(), window);
  };
  modules[EditingWindow::kFont] = [](Pixtor& shell, Window& window) {
    return std::make_unique<FontEditor>(shell.Context(), window);
  };
  return modules;
}

}  // namespace px
