/*
 * Brings up the devices, the graphics screen, the toolkit and its help in that order, shows one
 * Gallery, then returns to text mode and releases the toolkit.
 */
#include "gallery_run.h"

#include "fonts/fonts.h"
#include "screen/cursor_shapes.h"
#include "screen/keyboard.h"
#include "screen/mouse.h"
#include "screen/primitives.h"
#include "screen/timer.h"
#include "screen/vga.h"
#include "toolkit/events.h"
#include "toolkit/help_viewer.h"
#include "toolkit/toolkit.h"
#include "toolkit/tracked_memory.h"

namespace px {

int RunGallery(Host& host, const std::function<void(Gallery&)>& before_run) {
  Vga vga(&host);
  Mouse mouse(host);
  Keyboard keyboard(host);
  Timer timer(host);
  Events events(keyboard, mouse);
  Fonts fonts;
  Toolkit tk(vga, mouse, keyboard, timer, events, fonts, host);
  mouse.MouseInit();

  const std::string no_screen = SetGraphicsMode(vga);
  if (!no_screen.empty()) {
    host.WriteLine(no_screen);
    return 1;
  }
  const uint16_t code = InitToolkit(tk, "px.fnt");
  // Graphics mode is already on here, so text mode comes back before the message is written.
  if (code != kStartupOk) {
    SetTextMode(vga);
    host.WriteLine(StartupErrorText(tk, code));
    return 1;
  }
  mouse.MouseSetCursor(ArrowCursor);
  InitHelp(tk, "gallery.hlp", "{bend}", 196, 15, tk.Help);
  PrepareGalleryScreen(tk);

  {
    // The inner block destroys the gallery, which refers to tk, before the toolkit is shut down.
    Gallery gallery(tk);
    if (before_run) before_run(gallery);
    gallery.Run();
  }

  SetTextMode(vga);
  DoneToolkit(tk);
  FreeAllTracked(tk.UiMemList);
  return 0;
}

}  // namespace px
