#include "toolkit/buttons.h"

#include <algorithm>

#include "screen/coord.h"
#include "screen/primitives.h"
#include "toolkit/records.h"
#include "toolkit/tick_deadline.h"
#include "toolkit/toolkit.h"
#include "toolkit/ui_drawing.h"

namespace px {
namespace {

// The caption's x: centred in unsigned 16-bit arithmetic, so a caption wider than its button
// wraps round to a large x. That is a limit the callers respect (such a caption lands off the
// screen and is not drawn).
int16_t CaptionX(const Toolkit& tk, int16_t x, uint16_t w, std::string_view caption) {
  const auto span = static_cast<uint16_t>(w - caption.size() * tk.CharW + 1);
  return Coord(static_cast<uint16_t>(x + span / 2));
}

// Characters a field shows while editing: w div CharW + 1. A font with no width counts as one
// pixel wide, so nothing divides by zero.
int32_t VisibleChars(const Toolkit& tk, uint16_t w) {
  return w / std::max<int32_t>(tk.CharW, 1) + 1;
}

void ClearField(Toolkit& tk, int16_t x, int16_t y, uint16_t w) {
  Bar(tk.vga, x, Coord(y - 1), Coord(x + w), Coord(y + 8), tk.LightColour);
}

}  // namespace

void DrawButtonUp(Toolkit& tk, int16_t x, int16_t y, uint16_t w, std::string_view caption) {
  RaisedBox(tk, x, y, Coord(x + w - 1), Coord(y + 10));
  DrawUiText(tk, CaptionX(tk, x, w, caption), Coord(y + 2), tk.TextColour, caption);
}

void DrawButtonDown(Toolkit& tk, int16_t x, int16_t y, uint16_t w, std::string_view caption) {
  SunkenBox(tk, x, y, Coord(x + w - 1), Coord(y + 10));
  DrawUiText(tk, CaptionX(tk, x, w, caption), Coord(y + 2), tk.TextColour, caption);
}

void DrawTextField(Toolkit& tk, int16_t x, int16_t y, uint16_t w, std::string_view label,
                   std::string_view text) {
  DrawUiText(tk, x, Coord(y - 10), tk.TextColour, label);
  // A fixed 6 pixels a character here, whatever the font: the program's layouts assume it.
  const auto n = static_cast<uint16_t>(w / 6 + 1);
  SunkenBox(tk, Coord(x - 1), Coord(y - 2), Coord(x + w + 1), Coord(y + 9));
  ClearField(tk, x, y, w);
  std::string shown(text);
  shown += "  ";
  DrawUiTextTail(tk, Coord(x + 1), y, n, tk.TextColour, shown);
}

KeyCode EditText(Toolkit& tk, int16_t x, int16_t y, uint16_t w, uint16_t /*help_topic*/,
                 std::string& text) {
  std::string work = text;
  // 1-based insertion position; it may stand beyond the end of the text.
  int32_t cursor = static_cast<int32_t>(work.size()) + 1;
  const int32_t visible = VisibleChars(tk, w);
  const auto shown = static_cast<uint16_t>(std::min<int32_t>(visible, UINT16_MAX));
  // The longest text typing can make; never more than a string holds.
  const int32_t longest = std::min<int32_t>(visible - 2, static_cast<int32_t>(kMaxText));

  // The click that opened the field goes on editing however long it is held; a later press
  // ends the editing and is handed on to the window, so that typing a name and clicking a
  // button does what the button says.
  const uint32_t opened = tk.events.PressMark();
  tk.timer.WaitTicks(4);
  const uint32_t start = tk.timer.GetTicks();
  TickDeadline redraw{start, 0};
  TickDeadline cursor_due{start, 0};

  KeyCode k = NoKey;
  do {
    k = tk.events.GetEvent();
    if (k == KeyEnter && !tk.events.ClickAfter(opened)) k = NoKey;
    const auto length = static_cast<int32_t>(work.size());
    switch (k) {
      case KeyEnter:
      case KeyEsc:
      case KeyTab:
      case KeyIns:  // always inserting
        break;
      case KeyBackspace:
        if (cursor > length) {
          // Past the end: step back; the last character goes once the cursor is right after it.
          if (cursor > 1) --cursor;
          if (cursor <= length + 1 && length > 0) work.pop_back();
        } else if (cursor > 1) {
          --cursor;
          work.erase(static_cast<std::size_t>(cursor - 1), 1);
        }
        break;
      case KeyDel:
        if (cursor <= length) work.erase(static_cast<std::size_t>(cursor - 1), 1);
        break;
      case KeyHome:
        cursor = 1;
        break;
      case KeyEnd:
        cursor = length + 1;
        break;
      case KeyLeft:
        if (cursor > 1) --cursor;
        break;
      case KeyRight:
        if (cursor < visible - 1) ++cursor;
        break;
      default:
        // Control characters (Ctrl with a letter) are not text: they would only make names that
        // no one can type again.
        if (k >= 32 && k < 256 && length < longest) {
          const auto at = static_cast<std::size_t>(std::min(cursor - 1, length));
          work.insert(at, 1, static_cast<char>(k));
          ++cursor;
        }
        break;
    }

    const uint32_t now = tk.timer.GetTicks();
    if (redraw.PassedAt(now)) {
      redraw = {now, 2};
      ClearField(tk, x, y, w);
      DrawUiTextTail(tk, Coord(x + 1), y, shown, tk.TextColour, work + " ");
      if (cursor_due.PassedAt(now)) {
        cursor_due = {now, 9};
        const auto before = static_cast<std::size_t>(std::max<int32_t>(cursor - 1, 0));
        DrawUiTextTail(tk, Coord(x + 1), y, shown, tk.TextColour, work.substr(0, before) + "_");
      }
    }
  } while (k != KeyEsc && k != KeyEnter && k != KeyTab);

  // Tab leaves the field as Enter does: the field went on showing the typed text, so it is kept.
  if (k == KeyEnter || k == KeyTab) text = work.substr(0, kMaxText);
  if (k == KeyEnter && tk.events.LeftPress() != 0) tk.events.PassOn();
  return k;
}

}  // namespace px
