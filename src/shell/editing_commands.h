#pragma once
// How an editing window plugs into the shell, and the commands of the shell it may call. The
// shell owns every window record and sets each up with its title, position, size and control
// count; the module behind an editing window adds the controls (in its constructor) and runs the
// window as its command. A module sees the document, the toolkit, the settings and the commands
// below, not the rest of the shell.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "files/picture.h"

namespace px {

class Document;
class Toolkit;
struct EditorSettings;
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

// The shell's commands that the editing windows share.
class EditingCommands {
 public:
  // Stores the screen into the main picture (which becomes 320 x 200); when that changes what
  // the main picture held, the work becomes unsaved (after F2: when the screen is not the one F2
  // wrote). The caller hides the pointer around it.
  virtual void StoreScreen() = 0;
  // Puts the main picture at the screen's top-left corner, in its own size.
  virtual void ShowMainPicture() = 0;
  // The F11 and F12 hot keys: the interface palette or the picture palette into the DAC. Both
  // return 0 (a hot key's result is not used).
  virtual uint16_t ShowInterfacePalette() = 0;
  virtual uint16_t ShowPicturePalette() = 0;
  // F2 in the editing window `window` and F3, as the File window saves them; both return 283.
  // F2 writes only a picture file.
  virtual uint16_t F2Command(const Window& window) = 0;
  // F2 in the Font editor: the font image, under an FNT name only. Returns 283.
  virtual uint16_t FontF2Command() = 0;
  virtual uint16_t F3Command() = 0;
  // Chooses the five interface colours from `palette`.
  virtual void PickInterfaceColours(const Palette& palette) = 0;
  // The pointer position next to the pointer, unless the settings turn it off.
  virtual void CoordinateReadout() = 0;
  // Runs another editing window (one opened from this one), and its record.
  virtual uint16_t RunEditingWindow(EditingWindow which) = 0;
  virtual Window& EditingWindowRecord(EditingWindow which) = 0;

  // The shell's file list, for the Text editor's font list: fills it from `pattern` and gives
  // the number of entries; an entry as the list shows it and as the disk names it.
  virtual int16_t FillFileTable(std::string_view pattern) = 0;
  virtual std::string FileTableItem(int32_t item) = 0;
  virtual std::string FileTableDiskEntry(int32_t item) = 0;
  // Names between Pixtor (code page 866) and the disk, as the File window converts them.
  virtual std::string NameFromDisk(std::string_view disk_name) = 0;
  virtual std::string NameOnDisk(std::string_view name) const = 0;
  // A message box under the shell's error title.
  virtual void ErrorBox(std::string_view text) = 0;

 protected:
  ~EditingCommands() = default;
};

// What an editing module works with; everything here lives as long as the shell.
struct EditingContext {
  Toolkit& tk;
  Document& document;
  EditorSettings& settings;
  EditingCommands& commands;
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
// InitWindow: `window` lives as long as the shell, and so does everything `context` refers to.
using EditingModuleFactory =
    std::function<std::unique_ptr<EditingModule>(const EditingContext& context, Window& window)>;
using EditingModuleFactories = std::map<EditingWindow, EditingModuleFactory>;

}  // namespace px
