#pragma once
// The sunken frame behind the two text lines of a 220 x 80 question window (the Information
// window and the Replace question), as an area in slot 3.

#include "toolkit/records.h"
#include "toolkit/toolkit.h"
#include "toolkit/ui_drawing.h"

namespace px {

inline void AddQuestionFrame(Toolkit& tk, Window& w) {
  AddArea(
      3, 3, 14, 213, 44,
      [&tk](uint16_t mode, uint16_t x, uint16_t y) {
        if (mode == kAreaDraw) {
          const auto sx = static_cast<int16_t>(x);
          const auto sy = static_cast<int16_t>(y);
          SunkenBox(tk, sx + 3, sy + 14, sx + 216, sy + 58);
        }
        return kResultStay;
      },
      w);
}

}  // namespace px
