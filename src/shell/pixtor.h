#pragma once
// Pixtor, the picture editor: start-up, the menu bar and its main loop, the quit procedure, and
// the owner of every window, the document and the settings. The editing windows do not see this
// class: they get the document, the toolkit, the settings and the shell's commands
// (EditingCommands, which Pixtor implements).

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "files/palette_files.h"
#include "files/picture.h"
#include "files/picture_files.h"
#include "fonts/fonts.h"
#include "host/host.h"
#include "screen/keyboard.h"
#include "screen/mouse.h"
#include "screen/timer.h"
#include "screen/vga.h"
#include "settings/editor_settings.h"
#include "shell/document.h"
#include "shell/editing_commands.h"
#include "shell/file_table.h"
#include "shell/file_window.h"
#include "shell/help_windows.h"
#include "toolkit/events.h"
#include "toolkit/records.h"
#include "toolkit/toolkit.h"

namespace px {

struct PixtorOptions {
  // Read at start-up and written at the end; a bare name lives in the current directory.
  std::string settings_file = std::string(kSettingsFileName);
  // Where the interface font and the help file are looked for after the current directory;
  // unset, beside the program and then in the installed data directory.
  std::optional<std::vector<std::string>> data_directories;
  // The modules of the editing windows that are built; a window without one says so when its
  // button is pressed.
  EditingModuleFactories editing;
};

// Exit codes of the whole program.
inline constexpr int kExitOk = 0;
inline constexpr int kExitFailure = 1;

class Pixtor final : public EditingCommands {
 public:
  explicit Pixtor(Host& host, PixtorOptions options = {});
  ~Pixtor();
  Pixtor(const Pixtor&) = delete;
  Pixtor& operator=(const Pixtor&) = delete;

  // The whole program: args[0] is the program's path, args[1] an optional picture to load.
  // Returns the exit code: 0 after the quit procedure, 1 when the start failed (no display, no
  // interface font, no mouse, no memory for the buffers) or the settings could not be written.
  int Run(const std::vector<std::string>& args);

  // Run in two halves, for tests that drive single windows of a set-up program. SetUp returns
  // 0 when the program is ready, else the exit code of the failed start. MainLoop runs the menu
  // bar and the quit procedure until the program ends and returns its exit code.
  int SetUp(const std::vector<std::string>& args);
  int MainLoop();

  // --- For the shell's own windows and for tests ---
  Toolkit& Tk() { return m_tk; }
  EditorSettings& Settings() { return m_settings; }

  // The picture being edited, with its palettes, the block buffer, the file name, the saved
  // flag and the drawing colours.
  Document& Doc() { return m_document; }
  // The File window's path and file list.
  std::string& Path() { return m_file_window.Path(); }
  FileNameTable& FileTable() { return m_file_window.Table(); }

  // --- The shell's commands (EditingCommands) ---
  // Stores the screen into the main picture (which becomes 320 x 200); when that changes what
  // the main picture held, the document is marked unsaved (after F2: when the screen is not the
  // one F2 wrote). The caller hides the pointer around it.
  void StoreScreen() override;
  // Puts the main picture at the screen's top-left corner, in its own size.
  void ShowMainPicture() override;
  // The F11 and F12 hot keys: the interface palette or the picture palette into the DAC. Both
  // return 0 (a hot key's result is not used).
  uint16_t ShowInterfacePalette() override;
  uint16_t ShowPicturePalette() override;
  // Chooses the five interface colours from `palette`.
  void PickInterfaceColours(const Palette& palette) override;
  // The pointer position next to the pointer, unless Printcoord is 1.
  void CoordinateReadout() override;

  // F2 in the editing window `window` (shown by RunWindow): saves the picture as the screen
  // shows it under the window, under the path and file name; the main picture, the undo copy,
  // is not changed. Where the screen shows the main picture as the window opened over it, the
  // main picture is written in its own size. F3: saves the block buffer with the screen's
  // palette under them, asking first when that would replace a file. Both return 283.
  uint16_t F2Command(const Window& window) override;
  uint16_t F3Command() override { return m_file_window.F3Command(); }
  // F2 in the Font editor: writes the font image when the file name is an FNT name, else says
  // to name one. Returns 283.
  uint16_t FontF2Command() override { return m_file_window.FontF2Command(); }
  int16_t FillFileTable(std::string_view pattern) override {
    return m_file_window.Table().FillFileTable(pattern);
  }
  std::string FileTableItem(int32_t item) override { return m_file_window.Table().ItemText(item); }
  std::string FileTableDiskEntry(int32_t item) override {
    return m_file_window.Table().DiskEntry(item);
  }
  // Names between Pixtor (code page 866) and the disk: see FileWindow.
  std::string NameFromDisk(std::string_view disk_name) override {
    return m_file_window.NameFromDisk(disk_name);
  }
  std::string NameOnDisk(std::string_view name) const override {
    return m_file_window.NameOnDisk(name);
  }
  void ErrorBox(std::string_view text) override;

  // Runs an editing window's command, or says that it is not built yet. Returns its result.
  uint16_t RunEditingWindow(EditingWindow which) override;
  Window& EditingWindowRecord(EditingWindow which) override;
  // What the editing modules are given.
  EditingContext Context() { return {m_tk, m_document, m_settings, *this}; }

  // The shell's own windows, for tests.
  FileWindow& Files() { return m_file_window; }
  HelpWindows& Help() { return m_help_windows; }
  Window& Information() { return m_information; }

 private:
  void BuildWindows();
  void BuildMenuBar();
  void BuildInformationWindow();
  void BuildEditingWindow(EditingWindow which);
  uint16_t InformationYes();
  // The About window at start, when no file is loaded.
  void Greet();
  // Returns true when the program ends (the exit code in `exit_code`), false when the user went
  // back to the menu bar.
  bool QuitProcedure(int& exit_code);

  Host& m_host;
  PixtorOptions m_options;
  Vga m_vga;
  Mouse m_mouse;
  Keyboard m_keyboard;
  Timer m_timer;
  Events m_events;
  Fonts m_fonts;
  Toolkit m_tk;
  PictureFiles m_picture_files;
  PaletteFiles m_palette_files;
  EditorSettings m_settings;
  Document m_document;
  bool m_toolkit_started = false;
  // Set when the greeting was left with Alt-X: the main loop starts with the quit procedure.
  bool m_quit_at_start = false;

  Window m_menu_bar;
  FileWindow m_file_window;
  std::array<Window, 8> m_editing_windows{};
  std::array<std::unique_ptr<EditingModule>, 8> m_modules{};
  HelpWindows m_help_windows;
  Window m_information;
  uint16_t m_information_x = 50;
  uint16_t m_information_y = 30;
};

}  // namespace px
