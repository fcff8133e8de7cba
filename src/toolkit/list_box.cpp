#include "toolkit/list_box.h"

#include <algorithm>
#include <string>

#include "screen/coord.h"
#include "screen/primitives.h"
#include "toolkit/held_repeat.h"
#include "toolkit/list_geometry.h"
#include "toolkit/record_area.h"
#include "toolkit/toolkit.h"
#include "toolkit/ui_drawing.h"
#include "toolkit/ui_strings.h"

namespace px {
namespace {

constexpr char kUpGlyph[] = "\x18";
constexpr char kDownGlyph[] = "\x19";
// A select list pauses after every event, so that a held button moves the choice at a readable
// pace.
constexpr uint32_t kSelectPauseTicks = 4;

enum class ListKind { kScroll, kSelect };

bool Inside(uint16_t x, uint16_t y, uint16_t w, uint16_t h, uint16_t mx, uint16_t my) {
  return Between(x, mx, x + w) && Between(y, my, y + h);
}

int32_t LastTop(const ListBox& list) {
  return ListLastTop(list.ItemCount, list.PageSize);
}

bool CanScrollDown(const ListBox& list) {
  return ListCanScrollDown(list.Top, list.ItemCount, list.PageSize);
}

// Rows drawn: one per visible line, as long as there are that many items.
int32_t ShownRows(const ListBox& list) {
  return std::max<int32_t>(0, std::min<int32_t>(list.PageSize, list.ItemCount));
}

// The pressed and raised arrow buttons: a 11 x 11 box with the arrow glyph.
void DrawArrow(Toolkit& tk, int16_t x, int16_t y, const char* glyph, bool pressed) {
  if (pressed) {
    SunkenBox(tk, x, y, Coord(x + 10), Coord(y + 10));
  } else {
    RaisedBox(tk, x, y, Coord(x + 10), Coord(y + 10));
  }
  DrawUiText(tk, Coord(x + 3), Coord(y + 2), tk.TextColour, glyph);
}

// The rows and the scroll bar, inside the frame.
void DrawListInside(Toolkit& tk, ListBox& list, ListKind kind) {
  const int32_t x = list.X;
  const int32_t y = list.Y;
  const int32_t w = list.W;
  const int32_t h = list.H;
  Bar(tk.vga, Coord(x + 1), Coord(y + 1), Coord(x + w - 13), Coord(y + h - 1), tk.LightColour);

  list.Thumb.W = 10;
  list.Thumb.H = 10;
  const int32_t track =
      int32_t{list.DownButton.Y} - list.UpButton.Y - list.UpButton.H - list.Thumb.H - 2;
  const int32_t offset = ListThumbOffset(list.Top, list.ItemCount, list.PageSize, track);
  list.Thumb.Y = static_cast<uint16_t>(list.UpButton.Y + list.UpButton.H + 1 + offset);
  list.Thumb.X = static_cast<uint16_t>(w - 12);

  FilledFrame(tk.vga, Coord(x + w - 13), Coord(y + 1), Coord(x + w - 1), Coord(y + h - 1),
              tk.TextColour, tk.FaceColour);
  DrawArrow(tk, Coord(x + list.UpButton.X), Coord(y + list.UpButton.Y), kUpGlyph, false);
  DrawArrow(tk, Coord(x + list.DownButton.X), Coord(y + list.DownButton.Y), kDownGlyph, false);
  RaisedBox(tk, Coord(x + list.Thumb.X), Coord(y + list.Thumb.Y), Coord(x + list.Thumb.X + 10),
            Coord(y + list.Thumb.Y + 10));

  const int32_t n = tk.CharW == 0 ? 0 : w / tk.CharW;
  const auto row_chars = static_cast<std::size_t>(std::max<int32_t>(n - 2, 0));
  std::string text;
  for (int32_t i = 1; i <= ShownRows(list); ++i) {
    text.clear();
    if (list.ItemText) list.ItemText(text, int32_t{list.Base} + list.Top + i - 2);
    text = PadRight(text, static_cast<uint16_t>(row_chars));
    text.resize(row_chars);
    uint8_t colour = tk.TextColour;
    if (kind == ListKind::kSelect && list.Selected == list.Top + i - 1) {
      Bar(tk.vga, Coord(x + 2), Coord(y + 10 * i - 9), Coord(x + w - 15), Coord(y + 10 * i + 1),
          tk.TitleColour);
      colour = tk.LightColour;
    }
    DrawUiText(tk, Coord(x + 3), Coord(y + 10 * i - 7), colour, text);
  }
}

void RedrawList(Toolkit& tk, ListBox& list, ListKind kind) {
  tk.mouse.MouseHide();
  SunkenRect(tk, static_cast<int16_t>(list.X), static_cast<int16_t>(list.Y), list.W, list.H);
  DrawListInside(tk, list, kind);
  tk.mouse.MouseShow();
}

// An arrow clicked: one line, and the arrow shown pressed for a tick.
void PressArrow(Toolkit& tk, ListBox& list, const Control& arrow, const char* glyph) {
  tk.mouse.MouseHide();
  const auto x = Coord(list.X + arrow.X);
  const auto y = Coord(list.Y + arrow.Y);
  DrawArrow(tk, x, y, glyph, true);
  tk.timer.WaitTicks(1);
  DrawArrow(tk, x, y, glyph, false);
  tk.mouse.MouseShow();
}

// A click in a select list's text area chooses the row under it, if that row shows an item.
void ChooseRow(ListBox& list, uint16_t my) {
  const int32_t row = ListRowAt(my - list.Y);
  if (row > ShownRows(list)) return;
  // Row 3 with Top 5 chooses item 7.
  const int32_t chosen = std::clamp<int32_t>(row + list.Top - 1, 1, list.ItemCount);
  list.Selected = static_cast<int16_t>(chosen);
  // Tells the caller that a click made the choice, since RunList clears it on entry and scrolling
  // leaves it alone.
  list.RowChosen = 1;
  list.Drawn = 0;
}

// A select list's text area, where a click chooses a row: once per click. Everything else (the
// arrows and the track) repeats while held.
bool OnRows(const ListBox& list, ListKind kind, uint16_t mx, uint16_t my) {
  return kind == ListKind::kSelect && Between(list.X, mx, list.X + list.W - 13) &&
         Between(list.Y, my, list.Y + list.H);
}

void Click(Toolkit& tk, ListBox& list, ListKind kind, uint16_t mx, uint16_t my) {
  if (OnRows(list, kind, mx, my)) {
    ChooseRow(list, my);
    return;
  }
  const auto arrow_hit = [&](const Control& arrow) {
    return Inside(static_cast<uint16_t>(list.X + arrow.X), static_cast<uint16_t>(list.Y + arrow.Y),
                  arrow.W, arrow.H, mx, my);
  };
  if (arrow_hit(list.UpButton)) {
    ListLineUp(list);
    PressArrow(tk, list, list.UpButton, kUpGlyph);
    return;
  }
  if (arrow_hit(list.DownButton)) {
    ListLineDown(list);
    PressArrow(tk, list, list.DownButton, kDownGlyph);
    return;
  }
  // The track pages by the height of the click against the thumb. Held on a scroll list's track
  // the button pages once a tick, so that a short press does not fly through a long help topic
  // (a select list already pauses after every event).
  const bool below = my > list.Y + list.Thumb.Y + list.Thumb.H;
  const bool above = my < list.Y + list.Thumb.Y;
  if (below) ListPageDown(list);
  if (above) ListPageUp(list);
  if ((below || above) && kind == ListKind::kScroll) tk.timer.WaitTicks(1);
}

uint16_t RunList(Toolkit& tk, ListBox& list, ListKind kind) {
  if (kind == ListKind::kSelect) list.RowChosen = 0;
  tk.mouse.MouseShow();
  const uint32_t started = tk.events.PressMark();
  HeldRepeat repeat(tk.events, tk.timer);
  KeyCode e = KeyEnter;
  bool first = true;
  while (true) {
    const uint16_t mx = tk.mouse.MouseX();
    const uint16_t my = tk.mouse.MouseY();
    if (!Inside(list.X, list.Y, list.W, list.H, mx, my)) {
      // A new click outside ends the list and is the window's to act on.
      if (tk.events.UntakenPress()) tk.events.PassOn();
      return kResultStay;
    }
    switch (e) {
      case KeyEsc:
        return kResultClose;
      case KeyUp:
        ListLineUp(list);
        break;
      case KeyDown:
        ListLineDown(list);
        break;
      case KeyPgUp:
        ListPageUp(list);
        break;
      case KeyPgDn:
        ListPageDown(list);
        break;
      case KeyCtrlPgUp:
        ListHome(list);
        break;
      case KeyCtrlPgDn:
        ListEnd(list);
        break;
      case KeyEnter:
        if (first || (OnRows(list, kind, mx, my) ? tk.events.TakeClick(started) : repeat.Acts())) {
          Click(tk, list, kind, mx, my);
        }
        break;
      default:
        break;
    }
    if (list.Drawn == 0) {
      RedrawList(tk, list, kind);
      list.Drawn = 1;
    }
    if (kind == ListKind::kSelect) tk.timer.WaitTicks(kSelectPauseTicks);
    e = tk.events.WaitEvent();
    first = false;
  }
}

uint16_t ListArea(Toolkit& tk, uint16_t mode, uint16_t window_x, uint16_t window_y, ListBox& list,
                  ListKind kind) {
  return AnswerRecordArea(
      list, mode, window_x, window_y, [&] { RedrawList(tk, list, kind); },
      [&] { return RunList(tk, list, kind); });
}

}  // namespace

uint16_t ScrollListArea(Toolkit& tk, uint16_t mode, uint16_t window_x, uint16_t window_y,
                        ListBox& list) {
  return ListArea(tk, mode, window_x, window_y, list, ListKind::kScroll);
}

uint16_t SelectListArea(Toolkit& tk, uint16_t mode, uint16_t window_x, uint16_t window_y,
                        ListBox& list) {
  const uint16_t result = ListArea(tk, mode, window_x, window_y, list, ListKind::kSelect);
  // Runs after every mode, drawing included, so the result holds the selected item's text even
  // before a click. Base 40 with Selected 3 fetches item 42; RowChosen tells whether a row was
  // really clicked.
  if (list.Result != nullptr) {
    std::string text;
    if (list.ItemText) list.ItemText(text, int32_t{list.Base} + list.Selected - 1);
    if (text.size() > kMaxListResult) text.resize(kMaxListResult);
    *list.Result = std::move(text);
  }
  return result;
}

void ListLineUp(ListBox& list) {
  if (list.Top <= 1) return;
  --list.Top;
  list.Drawn = 0;
}

void ListLineDown(ListBox& list) {
  if (!CanScrollDown(list)) return;
  ++list.Top;
  list.Drawn = 0;
}

// Asks for a repaint even when the list is already at the top, unlike the other moves.
void ListHome(ListBox& list) {
  list.Top = 1;
  list.Drawn = 0;
}

void ListEnd(ListBox& list) {
  if (!CanScrollDown(list)) return;
  list.Top = static_cast<int16_t>(LastTop(list));
  list.Drawn = 0;
}

void ListPageUp(ListBox& list) {
  if (list.Top <= 1) return;
  // From Top 8 a page of 10 would reach -2, so it stops at 1.
  list.Top = static_cast<int16_t>(std::max<int32_t>(int32_t{list.Top} - list.PageSize, 1));
  list.Drawn = 0;
}

void ListPageDown(ListBox& list) {
  if (!CanScrollDown(list)) return;
  // The sum is taken in 32 bits because Top near 32767 plus a page would not fit int16_t. If the
  // last top is 91, a page of 10 from 85 stops at 91.
  list.Top =
      static_cast<int16_t>(std::min<int32_t>(int32_t{list.Top} + list.PageSize, LastTop(list)));
  list.Drawn = 0;
}

// Paints whatever Drawn says and leaves it unchanged, so a following run repaints if it was still
// 0.
void RedrawScrollList(Toolkit& tk, ListBox& list) {
  RedrawList(tk, list, ListKind::kScroll);
}

void RedrawSelectList(Toolkit& tk, ListBox& list) {
  RedrawList(tk, list, ListKind::kSelect);
}

uint16_t RunScrollList(Toolkit& tk, ListBox& list) {
  return RunList(tk, list, ListKind::kScroll);
}

// Unlike SelectListArea, this does not fill Result; the caller reads Selected and RowChosen.
uint16_t RunSelectList(Toolkit& tk, ListBox& list) {
  return RunList(tk, list, ListKind::kSelect);
}

}  // namespace px
