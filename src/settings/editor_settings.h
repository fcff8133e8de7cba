#pragma once
// The editor's settings kept between runs in kelvo.ini: window positions, the directory of each
// file format, the colour-mark options and the coordinate read-out option.
//
// The program owns one EditorSettings for the whole run; its members are the variables that the
// windows and the File window use directly (a Window's PosX and PosY point at a position's x and
// y). Members are named as their keys appear in the file; on-off options use 0 for "on".

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "settings/ini_reader.h"

namespace px {

inline constexpr std::string_view kSettingsFileName = "kelvo.ini";
inline constexpr std::string_view kSettingsSection = "Options";

// A window's two 16-bit position variables (screen x and y of its top-left corner).
struct WindowPosition {
  uint16_t x = 0;
  uint16_t y = 0;
  friend bool operator==(const WindowPosition&, const WindowPosition&) = default;
};

// Every member starts at its start value, used when the file does not give one.
struct EditorSettings {
  // Directory paths of the File window's formats, each empty or ending with its separator.
  std::string BMPPath;
  std::string VGAPath;
  std::string BLKPath;
  std::string PALPath;
  std::string FNTPath;

  WindowPosition Cmain{0, 0};       // menu bar
  WindowPosition Cfile{0, 0};       // File window
  WindowPosition Cedit{0, 120};     // Editor
  WindowPosition Cblocks{0, 170};   // Blocks manipulator
  WindowPosition Ctext{25, 50};     // Text editor
  WindowPosition Chelp{62, 15};     // help viewer
  WindowPosition Chmenu{110, 80};   // Help menu
  WindowPosition Cmagmenu{0, 0};    // Magnify
  WindowPosition Cpmenu{25, 50};    // Palette editor
  WindowPosition Cfont{60, 50};     // Font editor
  WindowPosition Crepmenu{0, 160};  // Colour Replace
  WindowPosition Comenu{25, 50};    // Options
  WindowPosition Crotmenu{0, 160};  // Rotate Block

  // Colour-mark options: 0 when the window's colour strip marks the current colour.
  uint8_t Esetbox = 1;    // Editor
  uint8_t Tsetbox = 1;    // Text editor
  uint8_t Magsetbox = 0;  // Magnify
  uint8_t Psetbox = 0;    // Palette editor
  uint8_t Repsetbox = 0;  // Colour Replace
  // 0 when the coordinate read-out is shown.
  uint8_t Printcoord = 0;

  friend bool operator==(const EditorSettings&, const EditorSettings&) = default;
};

// One window whose position is a setting, with the size it has on the screen. A position read
// from the file is taken only where the window fits wholly on the screen, as dragging allows.
struct SettingsWindow {
  std::string_view key;
  WindowPosition EditorSettings::*position;
  uint16_t width;
  uint16_t height;
};

// In the order in which the file holds them.
extern const std::array<SettingsWindow, 13> kSettingsWindows;

// True when a window of this size at `position` lies wholly on the 320 x 200 screen.
bool WindowFitsOnScreen(WindowPosition position, uint16_t width, uint16_t height);

// Replaces the settings with the values the reader holds. A missing, empty or unconvertible entry,
// and a position at which its window would not fit on the screen, keep the value the setting has
// (its start value is always taken, even where that window does not fit).
void ReadSettingsFrom(const IniReader& reader, EditorSettings& settings);

// Reads `file_name` into the settings. A missing or unreadable file, or one without the section,
// changes nothing. Returns 0, or the fault of a read that failed after the file had been opened
// (the caller should then stop rather than later overwrite a file it could not read).
uint16_t ReadSettings(EditorSettings& settings,
                      const std::string& file_name = std::string(kSettingsFileName));

// The file's exact bytes: the "[Options]" header and 37 entries, every line ending with CR LF.
std::string SettingsFileBytes(const EditorSettings& settings);

// Replaces `file_name` with the settings in one safe save. Returns 0, or the error number of the
// failed save, in which case the old file is left exactly as it was.
uint16_t WriteSettings(const EditorSettings& settings,
                       const std::string& file_name = std::string(kSettingsFileName));

// The one console line that reports a failed WriteSettings or ReadSettings.
std::string SettingsWriteFailureLine(std::string_view file_name, uint16_t code);
std::string SettingsReadFailureLine(std::string_view file_name, uint16_t code);

}  // namespace px
