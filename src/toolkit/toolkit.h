#pragma once
// The toolkit's state and start-up: the interface colours and font, the tracked-memory list, the
// message record and the help records, with references to the devices it draws on and reads.
// The program builds one Toolkit over its devices and passes it to every toolkit operation
// (free functions taking Toolkit& first). The interface colours are plain fields the shell
// writes whenever it picks them again.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "files/data_files.h"
#include "files/picture.h"
#include "fonts/fonts.h"
#include "host/host.h"
#include "screen/keyboard.h"
#include "screen/mouse.h"
#include "screen/timer.h"
#include "screen/vga.h"
#include "toolkit/events.h"
#include "toolkit/help_viewer.h"
#include "toolkit/records.h"
#include "toolkit/tracked_memory.h"

namespace px {

// InitToolkit's results; StartupErrorText gives their lines.
inline constexpr uint16_t kStartupOk = 0;
inline constexpr uint16_t kStartupNoFontMemory = 1;
inline constexpr uint16_t kStartupFontNotFound = 2;
inline constexpr uint16_t kStartupNoMouse = 3;
inline constexpr uint16_t kStartupFontUnusable = 4;  // not a small-form font, or a zero side

// The bytes of the interface font's buffer.
inline constexpr uint32_t kUiFontBufferBytes = 2049;

struct MessageRecord {
  uint16_t X = 0;
  uint16_t Y = 0;
  uint16_t W = 0;
  uint16_t H = 0;
  std::string Title;
  std::string Text;
  Picture Save;  // the screen under the message, sized from the message's real size
};

class Toolkit {
 public:
  Toolkit(Vga& the_vga, Mouse& the_mouse, Keyboard& the_keyboard, Timer& the_timer,
          Events& the_events, Fonts& the_fonts, Host& the_host)
      : vga(the_vga),
        mouse(the_mouse),
        keyboard(the_keyboard),
        timer(the_timer),
        events(the_events),
        fonts(the_fonts),
        host(the_host) {}
  Toolkit(const Toolkit&) = delete;
  Toolkit& operator=(const Toolkit&) = delete;

  Vga& vga;
  Mouse& mouse;
  Keyboard& keyboard;
  Timer& timer;
  Events& events;
  Fonts& fonts;
  Host& host;  // the time of day for the title-bar clock

  // The palette indices of all toolkit drawing.
  uint8_t TextColour = 0;
  uint8_t ShadowColour = 8;
  uint8_t FaceColour = 7;
  uint8_t LightColour = 15;
  uint8_t TitleColour = 1;

  // The interface font: its number in the font table and its character size.
  uint8_t UiFont = 0;
  uint8_t CharW = 0;
  uint8_t CharH = 0;

  MemList UiMemList;

  // Where InitToolkit looks for the font file after the current directory.
  std::vector<std::string> DataDirectories = px::DataDirectories();

  // Kept for the start-up error text (at most 12 characters).
  std::string FontName;
  // The font's glyph data: a block of UiMemList.
  uint8_t* FontBuffer = nullptr;
  // True once InitToolkit has set up the message record: before that a failed allocation
  // shows no message.
  bool MessageReady = false;

  MessageRecord Message;
  // The help viewer's records: the file, its window and its list.
  HelpFile Help;
  Window HelpWindow;
  ListBox HelpList;
  std::string HelpResult;  // the help list's Result, which nothing reads
};

// Loads the interface font `font_file_name` (looked up in the current directory, beside the
// program, then in the data directory), checks for the mouse driver and shows the pointer.
// Returns one of the start-up codes above.
uint16_t InitToolkit(Toolkit& tk, std::string_view font_file_name);
// Releases the toolkit's own records (the caller also runs FreeAllTracked(UiMemList)).
void DoneToolkit(Toolkit& tk);
// "Ok", "Enough 2k of memory for font", "File px.fnt not found", "Mouse driver not found",
// "File px.fnt is not a small font"; "Error" for any other code.
std::string StartupErrorText(const Toolkit& tk, uint16_t code);

}  // namespace px
