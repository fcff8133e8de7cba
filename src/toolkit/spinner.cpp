#include "toolkit/spinner.h"

#include <string>

#include "screen/coord.h"
#include "screen/primitives.h"
#include "toolkit/buttons.h"
#include "toolkit/held_repeat.h"
#include "toolkit/toolkit.h"
#include "toolkit/ui_drawing.h"
#include "toolkit/ui_strings.h"

namespace px {
namespace {

// The arrow glyphs of the interface font on the two buttons.
constexpr char kDecreaseGlyph[] = "\x1f";
constexpr char kIncreaseGlyph[] = "\x1e";

// The field, the value and the raised arrow buttons: the spinner without its label.
void DrawSpinnerValue(Toolkit& tk, int16_t x, int16_t y, uint16_t w, int32_t value) {
  SunkenBox(tk, Coord(x - 1), Coord(y - 2), Coord(x + w), Coord(y + 10));
  Bar(tk.vga, x, Coord(y - 1), Coord(x + w), Coord(y + 9), tk.LightColour);
  DrawUiText(tk, Coord(x + 1), y, tk.TextColour, IntToText(value));
  DrawButtonUp(tk, Coord(x + w - 20), Coord(y - 1), 10, kDecreaseGlyph);
  DrawButtonUp(tk, Coord(x + w - 10), Coord(y - 1), 10, kIncreaseGlyph);
}

// One step: the button shown pressed for a tick, the change procedure, the value drawn again.
// The procedure is called whether or not the value moved.
void Step(Toolkit& tk, int16_t x, int16_t y, uint16_t w, int32_t& value, bool increase,
          uint16_t min, uint16_t max, const ChangeProc& on_change) {
  if (increase && value < int32_t{max}) ++value;
  if (!increase && value > int32_t{min}) --value;
  tk.mouse.MouseHide();
  if (increase) {
    DrawButtonDown(tk, Coord(x + w - 10), Coord(y - 1), 10, kIncreaseGlyph);
  } else {
    DrawButtonDown(tk, Coord(x + w - 20), Coord(y - 1), 10, kDecreaseGlyph);
  }
  tk.timer.WaitTicks(1);
  if (on_change) on_change();
  DrawSpinnerValue(tk, x, y, w, value);
  tk.mouse.MouseShow();
}

}  // namespace

void DrawSpinner(Toolkit& tk, int16_t x, int16_t y, uint16_t w, std::string_view label,
                 int32_t value) {
  const int32_t label_width = static_cast<int32_t>(label.size()) * tk.CharW + 1;
  DrawUiText(tk, Coord(x - label_width), y, tk.TextColour, label);
  DrawSpinnerValue(tk, x, y, w, value);
}

uint16_t RunSpinner(Toolkit& tk, int16_t x, int16_t y, uint16_t w, uint16_t min, uint16_t max,
                    uint16_t /*help_topic*/, int32_t& value, const ChangeProc& on_change) {
  const auto left = static_cast<uint16_t>(x);
  const auto top = static_cast<uint16_t>(y);
  tk.mouse.MouseShow();
  uint16_t mx = tk.mouse.MouseX();
  uint16_t my = tk.mouse.MouseY();
  // The arrows act at the click that started the spinner and at every later click on them;
  // held, they repeat only after a delay.
  HeldRepeat repeat(tk.events, tk.timer);
  bool act = true;
  // The spinner's live rows end at y + 8: the test uses 9, not the slot height.
  const auto inside = [&] { return Between(left, mx, left + w) && Between(top, my, top + 9); };
  while (inside()) {
    if (act) {
      if (Between(static_cast<uint16_t>(left + w - 10), mx, left + w)) {
        Step(tk, x, y, w, value, true, min, max, on_change);
      } else if (Between(static_cast<uint16_t>(left + w - 20), mx, left + w - 10)) {
        Step(tk, x, y, w, value, false, min, max, on_change);
      }
    }
    const KeyCode e = tk.events.WaitClick();
    if (e == KeyEsc) return kResultClose;
    mx = tk.mouse.MouseX();
    my = tk.mouse.MouseY();
    // A press anywhere on the spinner is its own, even on the number, where it does nothing.
    act = inside() && repeat.Acts();
  }
  // A new click outside ends the spinner and is the window's to act on.
  if (tk.events.UntakenPress()) tk.events.PassOn();
  return kResultStay;
}

}  // namespace px
