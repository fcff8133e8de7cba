#include "settings/editor_settings.h"

#include "files/file_services.h"
#include "host/host.h"
#include "settings/ini_writer.h"

namespace px {

namespace {

struct PathSetting {
  std::string_view key;
  std::string EditorSettings::*path;
};

struct OptionSetting {
  std::string_view key;
  uint8_t EditorSettings::*option;
};

// In the order in which the file holds them. No key is the tail of one written before it, which
// the reader's key search needs.
constexpr std::array<PathSetting, 5> kPathSettings = {{
    {"BMPPath", &EditorSettings::BMPPath},
    {"VGAPath", &EditorSettings::VGAPath},
    {"BLKPath", &EditorSettings::BLKPath},
    {"PALPath", &EditorSettings::PALPath},
    {"FNTPath", &EditorSettings::FNTPath},
}};

constexpr std::array<OptionSetting, 6> kOptionSettings = {{
    {"Esetbox", &EditorSettings::Esetbox},
    {"Tsetbox", &EditorSettings::Tsetbox},
    {"Magsetbox", &EditorSettings::Magsetbox},
    {"Psetbox", &EditorSettings::Psetbox},
    {"Repsetbox", &EditorSettings::Repsetbox},
    {"Printcoord", &EditorSettings::Printcoord},
}};

// The help viewer is a 196-pixel list of 15 rows in a window 6 pixels wider and 20 pixels taller
// than its rows.
constexpr uint16_t kHelpWindowWidth = 196 + 6;
constexpr uint16_t kHelpWindowHeight = 15 * 10 + 20;

std::string Key(std::string_view base, char axis) {
  return std::string(base) + axis;
}

// The text for a code of the file services, with the faults after an open named too.
std::string_view FailureText(uint16_t code) {
  switch (code) {
    case kErrorWriteFault:
      return "Write error";
    case kErrorReadFault:
      return "Read error";
    default:
      return OpenErrorText(code);
  }
}

}  // namespace

const std::array<SettingsWindow, 13> kSettingsWindows = {{
    {"Cmain", &EditorSettings::Cmain, 315, 26},
    {"Cfile", &EditorSettings::Cfile, 320, 200},
    {"Cedit", &EditorSettings::Cedit, 315, 60},
    {"Cblocks", &EditorSettings::Cblocks, 315, 39},
    {"Ctext", &EditorSettings::Ctext, 265, 82},
    {"Chelp", &EditorSettings::Chelp, kHelpWindowWidth, kHelpWindowHeight},
    {"Chmenu", &EditorSettings::Chmenu, 93, 40},
    {"Cmagmenu", &EditorSettings::Cmagmenu, 314, 191},
    {"Cpmenu", &EditorSettings::Cpmenu, 265, 82},
    {"Cfont", &EditorSettings::Cfont, 200, 100},
    {"Crepmenu", &EditorSettings::Crepmenu, 315, 36},
    {"Comenu", &EditorSettings::Comenu, 117, 81},
    {"Crotmenu", &EditorSettings::Crotmenu, 315, 28},
}};

bool WindowFitsOnScreen(WindowPosition position, uint16_t width, uint16_t height) {
  // The comparison of the drag rule: unsigned, so a window that is larger than the screen never
  // fits anywhere.
  return width <= kScreenWidth && height <= kScreenHeight && position.x <= kScreenWidth - width &&
         position.y <= kScreenHeight - height;
}

void ReadSettingsFrom(const IniReader& reader, EditorSettings& settings) {
  const EditorSettings start;
  // Every key lies in the one section, searched for once.
  const IniSection section = IniFindSectionKeys(reader, kSettingsSection);
  for (const PathSetting& s : kPathSettings) {
    settings.*s.path = IniReadString(reader, section, s.key, settings.*s.path);
  }
  for (const SettingsWindow& w : kSettingsWindows) {
    WindowPosition& current = settings.*w.position;
    WindowPosition read;
    read.x =
        static_cast<uint16_t>(IniReadInteger(reader, section, Key(w.key, 'X'), current.x) & 0xFFFF);
    read.y =
        static_cast<uint16_t>(IniReadInteger(reader, section, Key(w.key, 'Y'), current.y) & 0xFFFF);
    // A hand-edited or foreign position could put a window (and the screen area it saves) off the
    // screen; the start positions are the program's own and always stand.
    if (WindowFitsOnScreen(read, w.width, w.height) || read == start.*w.position) current = read;
  }
  for (const OptionSetting& s : kOptionSettings) {
    settings.*s.option = IniReadByte(reader, section, s.key, settings.*s.option);
  }
}

uint16_t ReadSettings(EditorSettings& settings, const std::string& file_name) {
  IniReader reader = IniOpen(file_name);
  ReadSettingsFrom(reader, settings);
  const uint16_t fault = reader.fault;
  IniClose(reader);
  return fault;
}

namespace {

void WriteAll(IniWriter& writer, const EditorSettings& settings) {
  IniWriteSection(writer, kSettingsSection);
  for (const PathSetting& s : kPathSettings) IniWriteString(writer, s.key, settings.*s.path);
  for (const SettingsWindow& w : kSettingsWindows) {
    // Coordinates are written as their 16 bits read without sign.
    const WindowPosition& p = settings.*w.position;
    IniWriteInteger(writer, Key(w.key, 'X'), p.x);
    IniWriteInteger(writer, Key(w.key, 'Y'), p.y);
  }
  for (const OptionSetting& s : kOptionSettings) IniWriteByte(writer, s.key, settings.*s.option);
}

}  // namespace

std::string SettingsFileBytes(const EditorSettings& settings) {
  IniWriter writer = IniCreate({});
  WriteAll(writer, settings);
  return writer.bytes;
}

uint16_t WriteSettings(const EditorSettings& settings, const std::string& file_name) {
  IniWriter writer = IniCreate(file_name);
  WriteAll(writer, settings);
  return IniFinish(writer);
}

std::string SettingsWriteFailureLine(std::string_view file_name, uint16_t code) {
  return "Settings not saved: cannot write " + std::string(file_name) + " (" +
         std::string(FailureText(code)) + ")";
}

std::string SettingsReadFailureLine(std::string_view file_name, uint16_t code) {
  return "Settings not read: cannot read " + std::string(file_name) + " (" +
         std::string(FailureText(code)) + ")";
}

}  // namespace px
