#pragma once
// How the toolkit's own Area records (check and radio groups, lists) answer the window loop.

#include <cstdint>

#include "toolkit/records.h"

namespace px {

// X, Y := window position + RelX, RelY of `record`; then mode 0 calls `draw` and gives 283,
// mode 1 gives the result of `run`, and any other mode gives 0.
template <typename Record, typename Draw, typename Run>
uint16_t AnswerRecordArea(Record& record, uint16_t mode, uint16_t window_x, uint16_t window_y,
                          Draw draw, Run run) {
  record.X = static_cast<uint16_t>(window_x + record.RelX);
  record.Y = static_cast<uint16_t>(window_y + record.RelY);
  if (mode == kAreaDraw) {
    draw();
    return kResultStay;
  }
  if (mode == kAreaRun) return run();
  return kResultClose;
}

}  // namespace px
