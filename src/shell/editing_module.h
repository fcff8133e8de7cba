#pragma once
// How an editing window plugs into the shell. The shell owns every window record and sets each
// up with its title, position, size and control count; the module behind an editing window adds
// the controls (in its constructor) and runs the window as its command.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>

namespace px {

class Pixtor;
struct Window;

enum class EditingWindow {
  kEditor,   // " Editor", the menu bar's "Edit"
  kBlocks,   // " Bloks manipulator", "Bloks"
  kRotate,   // " Rotate Block", opened from the Blocks manipulator
  kReplace,  // " Colour Replace", opened from the Blocks manipulator
  kText,     // " Text editor", "Text"
  kMagnify,  // " Magnify", opened from the Editor
  kPalette,  // " Palette editor", "Palette"
  kFont,     // " Font editor", "Font"
};

class EditingModule {
 public:
  virtual ~EditingModule() = default;
  // The window's command: typically clear the screen, show the main picture, RunWindow on the
  // module's window record, store the screen into the main picture. Returns RunWindow's result
  // (1 closes every window down to the menu bar).
  virtual uint16_t Run() = 0;
};

// Makes the module of one editing window at set-up, once its record has been set up with
// InitWindow: `window` lives as long as the shell, and so may `shell`'s buffers and settings.
using EditingModuleFactory =
    std::function<std::unique_ptr<EditingModule>(Pixtor& shell, Window& window)>;
using EditingModuleFactories = std::map<EditingWindow, EditingModuleFactory>;

}  // namespace px
