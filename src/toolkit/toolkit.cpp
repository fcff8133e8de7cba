#include "toolkit/toolkit.h"

#include <span>

namespace px {
namespace {

// The start-up keeps this much of the font's name for its error lines.
constexpr std::size_t kFontNameChars = 12;

}  // namespace

uint16_t InitToolkit(Toolkit& tk, std::string_view font_file_name) {
  tk.FontName = std::string(font_file_name.substr(0, kFontNameChars));
  InitMemList(tk.UiMemList);
  // No message window exists yet: a failure is the caller's to report in text mode.
  tk.MessageReady = false;
  if (TrackedAlloc(tk, tk.FontBuffer, kUiFontBufferBytes, tk.UiMemList)) {
    return kStartupNoFontMemory;
  }
  const std::string path = FindDataFile(font_file_name, tk.DataDirectories);
  const uint8_t font =
      tk.fonts.LoadFont(path, std::span<uint8_t>(tk.FontBuffer, kUiFontBufferBytes));
  if (font == 0) return kStartupFontNotFound;
  // Every window's layout divides by the character size, and the buffer holds a small-form font
  // only: anything else is refused here rather than drawn wrongly later.
  const uint8_t width = tk.fonts.FontWidth(font);
  const uint8_t height = tk.fonts.FontHeight(font);
  if (width == 0 || height == 0 || IsLargeFont(width, height)) return kStartupFontUnusable;
  tk.UiFont = font;
  if (tk.mouse.MouseReset()) return kStartupNoMouse;

  tk.Message = MessageRecord{};
  tk.Help = HelpFile{};
  tk.HelpWindow = Window{};
  tk.HelpList = ListBox{};
  tk.MessageReady = true;

  tk.mouse.MouseShow();
  tk.CharW = width;
  tk.CharH = height;
  return kStartupOk;
}

void DoneToolkit(Toolkit& tk) {
  tk.MessageReady = false;
  tk.Message = MessageRecord{};
  tk.Help = HelpFile{};
  tk.HelpWindow = Window{};
  tk.HelpList = ListBox{};
}

std::string StartupErrorText(const Toolkit& tk, uint16_t code) {
  switch (code) {
    case kStartupOk:
      return "Ok";
    case kStartupNoFontMemory:
      return "Enough 2k of memory for font";
    case kStartupFontNotFound:
      return "File " + tk.FontName + " not found";
    case kStartupNoMouse:
      return "Mouse driver not found";
    case kStartupFontUnusable:
      return "File " + tk.FontName + " is not a small font";
    default:
      return "Error";
  }
}

}  // namespace px
