#include "editing/held_pointer.h"

#include "editing/frame_pacer.h"
#include "screen/key_codes.h"

namespace px {

std::optional<PaintPoint> FollowHeldPointer(PaintDevices devices, bool paced,
                                            std::optional<PaintPoint> drawn,
                                            const std::function<void(PaintPoint)>& draw) {
  std::optional<PaintPoint> latest;
  FramePacer pacer(devices.vga.GetHost());
  if (drawn) pacer.Drawn();
  while (devices.events.GetEvent() == KeyEnter) {
    // The pointer is read before anything is redrawn: reading it may show a frame, which must
    // never be the picture without the shape.
    latest = PointerPosition(devices.mouse);
    if (drawn == latest) continue;
    if (paced && !pacer.Due()) continue;
    draw(*latest);
    drawn = latest;
    pacer.Drawn();
  }
  if (latest && drawn != latest) draw(*latest);
  return latest;
}

}  // namespace px
