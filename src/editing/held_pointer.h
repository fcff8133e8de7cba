#pragma once
// The loop of every tool that follows a drag: while the left button stays held after a press,
// the shape is redrawn where the pointer is, and once it is released the shape stays where the
// pointer was last seen.

#include <functional>
#include <optional>

#include "editing/paint_devices.h"

namespace px {

// Reads events while they are the held left button. `draw` gets each new pointer position: at
// most once per frame the host shows when `paced`, and after the release the last position seen
// if that was not drawn yet. `drawn` is where the caller has just drawn the shape, if it has.
// Returns the last position seen, or nothing when the button was up at the first event.
std::optional<PaintPoint> FollowHeldPointer(PaintDevices devices, bool paced,
                                            std::optional<PaintPoint> drawn,
                                            const std::function<void(PaintPoint)>& draw);

}  // namespace px
