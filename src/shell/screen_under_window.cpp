#include "shell/screen_under_window.h"

#include <algorithm>
#include <memory>

#include "screen/primitives.h"

namespace px {

void ScreenUnderWindow(const Vga& vga, const Window& window, Picture& out) {
  // A screen without a host draws into memory only; the background goes back as
  // RestoreBackground puts it, clipped the same way.
  const auto canvas = std::make_unique<Vga>();
  canvas->Memory() = vga.Memory();
  if (window.Background != nullptr && window.PosX != nullptr && window.PosY != nullptr) {
    PutImage(*canvas, static_cast<int16_t>(*window.PosX), static_cast<int16_t>(*window.PosY),
             *window.Background);
  }
  GetImage(*canvas, 0, 0, kScreenWidth - 1, kScreenHeight - 1, out);
}

bool ShowsPicture(const Picture& seen, const Picture& picture, uint8_t clear_colour) {
  if (seen.width != kScreenWidth || seen.height != kScreenHeight) return false;
  if (seen.pixels.size() < std::size_t{kScreenBytes}) return false;
  const auto canvas = std::make_unique<Vga>();
  canvas->Memory().fill(clear_colour);
  PutImage(*canvas, 0, 0, picture);
  return std::equal(canvas->Memory().begin(), canvas->Memory().end(), seen.pixels.begin());
}

}  // namespace px
