// gallery_report: the toolkit gallery in a real window, as toolkit_gallery shows it, that also
// writes one line to standard output whenever the count of "Press me", the spinner's colour, the
// window's position or the notes list's scrolling has changed:
//   presses <n> colour <c> window <x>,<y> notes <top row of the notes list>
// and "ended" once the window has closed. A script that drives the window with xdotool reads the
// results there instead of from the screen.

#include <memory>
#include <string>

#include "gallery_run.h"
#include "host/sdl_host.h"
#include "screen/key_codes.h"
#include "toolkit/records.h"

int main() {
  px::SdlHost host(px::WindowOptionsFromEnvironment("Toolkit gallery"));
  const int status = px::RunGallery(host, [&host](px::Gallery& gallery) {
    // A hot key on NoKey runs at every idle poll of the window: it looks and reports.
    px::Window& window = gallery.GalleryWindow();
    const uint16_t slot = static_cast<uint16_t>(window.Count + 1);
    window.Count = slot;
    auto last = std::make_shared<std::string>();
    px::AddHotKey(
        slot, px::NoKey,
        [&host, &gallery, last] {
          const std::string line = "presses " + std::to_string(gallery.Presses()) + " colour " +
                                   std::to_string(gallery.Colour()) + " window " +
                                   std::to_string(gallery.X()) + "," + std::to_string(gallery.Y()) +
                                   " notes " + std::to_string(gallery.Notes().Top);
          if (line != *last) {
            host.WriteLine(line);
            *last = line;
          }
          return px::kResultStay;
        },
        window);
  });
  host.WriteLine("ended");
  return status;
}
