#pragma once
// How long the SDL backend's key read may wait for the desktop when the program is idle (no key
// waiting, no button held): until the tick count changes, so that the program's clock, blinking
// and timeouts run on time, or until a frame held back by the frame rate is due, whichever comes
// first. Any desktop event ends the wait earlier. A pure function, tested without a window.

#include <cstdint>
#include <optional>

namespace px {

// `since_midnight` is the tick clock's reading; `until_frame_ns` is set when the screen changed
// and its frame waits for the frame rate. Whole milliseconds, rounded up so that the wait never
// ends just before the tick changes; at least 1.
int IdleWaitMs(uint64_t since_midnight, std::optional<uint64_t> until_frame_ns);

}  // namespace px
