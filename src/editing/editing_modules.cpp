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

namespace px {

EditingModuleFactories EditingModules() {
  EditingModuleFactories modules;
  modules[EditingWindow::kEditor] = [](const EditingContext& context, Window& window) {
    return std::make_unique<EditorWindow>(context, window);
  };
  modules[EditingWindow::kMagnify] = [](const EditingContext& context, Window& window) {
    return std::make_unique<MagnifyWindow>(context, window);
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
  modules[EditingWindow::kBlocks] = [current, shared](const EditingContext& context,
                                                      Window& window) {
    current->reset();
    return std::make_unique<BlocksWindow>(context, window, shared());
  };
  modules[EditingWindow::kRotate] = [shared](const EditingContext& context, Window& window) {
    return std::make_unique<RotateWindow>(context, window, shared());
  };
  modules[EditingWindow::kReplace] = [shared](const EditingContext& context, Window& window) {
    return std::make_unique<ReplaceWindow>(context, window, shared());
  };
  modules[EditingWindow::kText] = [](const EditingContext& context, Window& window) {
    return std::make_unique<TextEditor>(context, window);
  };
  modules[EditingWindow::kPalette] = [](const EditingContext& context, Window& window) {
    return std::make_unique<PaletteEditor>(context, window);
  };
  modules[EditingWindow::kFont] = [](const EditingContext& context, Window& window) {
    return std::make_unique<FontEditor>(context, window);
  };
  return modules;
}

}  // namespace px
