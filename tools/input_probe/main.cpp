// input_probe: opens the picture window on a plain screen and prints every event GetEvent
// reports, with the pointer position, one per line: "<code> <name> x=<x> y=<y>". Alt-X, the
// window's close button, or Esc twice in a row (a right click is Esc too) ends it.

#include <cstdio>
#include <string>

#include "host/sdl_host.h"
#include "screen/cursor_shapes.h"
#include "screen/key_codes.h"
#include "screen/keyboard.h"
#include "screen/mouse.h"
#include "screen/primitives.h"
#include "screen/vga.h"
#include "toolkit/events.h"

namespace {

std::string KeyName(px::KeyCode code) {
  switch (code) {
    case px::KeyBackspace:
      return "Backspace";
    case px::KeyTab:
      return "Tab";
    case px::KeyEnter:
      return "Enter";
    case px::KeyEsc:
      return "Esc";
    case px::KeyAltX:
      return "Alt-X";
    case px::KeyHome:
      return "Home";
    case px::KeyUp:
      return "Up";
    case px::KeyPgUp:
      return "PgUp";
    case px::KeyLeft:
      return "Left";
    case px::KeyRight:
      return "Right";
    case px::KeyEnd:
      return "End";
    case px::KeyDown:
      return "Down";
    case px::KeyPgDn:
      return "PgDn";
    case px::KeyIns:
      return "Ins";
    case px::KeyDel:
      return "Del";
    case px::KeyCtrlPgDn:
      return "Ctrl-PgDn";
    case px::KeyCtrlPgUp:
      return "Ctrl-PgUp";
    case px::KeyF11:
      return "F11";
    case px::KeyF12:
      return "F12";
    default:
      break;
  }
  char text[32];
  if (code >= px::KeyF1 && code < px::KeyF1 + 10) {
    std::snprintf(text, sizeof text, "F%d", code - px::KeyF1 + 1);
  } else if (code >= px::kExtendedKey) {
    std::snprintf(text, sizeof text, "extended scan %d", code - px::kExtendedKey);
  } else if (code < 32) {
    std::snprintf(text, sizeof text, "Ctrl-%c", '@' + code);
  } else if (code < 128) {
    std::snprintf(text, sizeof text, "'%c'", static_cast<char>(code));
  } else {
    std::snprintf(text, sizeof text, "code page 866 byte %02Xh", code);
  }
  return text;
}

}  // namespace

int main() {
  px::SdlHost host(px::WindowOptionsFromEnvironment("Pixtor input probe"));
  px::Vga vga(&host);
  const std::string reason = px::SetGraphicsMode(vga);
  if (!reason.empty()) {
    host.WriteLine(reason);
    return 1;
  }
  // A plain screen: dark blue with a light frame at the edge, so the pointer shows.
  px::Bar(vga, 0, 0, 319, 199, 1);
  px::Frame(vga, 0, 0, 319, 199, 15);

  px::Keyboard keyboard(host);
  px::Mouse mouse(host);
  mouse.MouseInit();
  mouse.MouseReset();
  mouse.MouseSetCursor(px::ArrowCursor);
  mouse.MouseShow();
  px::Events events(keyboard, mouse);

  host.WriteLine("input_probe: press keys, move and click; Alt-X or Esc twice ends.");
  px::KeyCode previous = px::NoKey;
  for (;;) {
    const px::KeyCode code = events.GetEvent();
    if (code == px::NoKey) continue;
    char line[96];
    std::snprintf(line, sizeof line, "%d %s x=%d y=%d", code, KeyName(code).c_str(), mouse.MouseX(),
                  mouse.MouseY());
    host.WriteLine(line);
    if (code == px::KeyAltX || (code == px::KeyEsc && previous == px::KeyEsc)) break;
    previous = code;
  }
  px::SetTextMode(vga);
  return 0;
}
