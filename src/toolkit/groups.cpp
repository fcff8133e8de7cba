#include "toolkit/groups.h"

#include <algorithm>

#include "screen/coord.h"
#include "screen/primitives.h"
#include "toolkit/record_area.h"
#include "toolkit/toolkit.h"
#include "toolkit/ui_drawing.h"

namespace px {
namespace {

// Glyphs of the interface font: the tick, the two halves of the round outline, the round mark.
constexpr char kCheckMark[] = "\x04";
constexpr char kRadioLeft[] = "\x01";
constexpr char kRadioRight[] = "\x02";
constexpr char kRadioDot[] = "\x03";

// A check item is hit over its box and text: 15 pixels before the text starts; a radio item
// over its mark's 8.
constexpr uint16_t kCheckHitExtra = 15;
constexpr uint16_t kRadioHitExtra = 8;
// Pause between two toggles while the button is held.
constexpr uint32_t kToggleTicks = 5;

enum class GroupKind { kCheck, kRadio };

bool Marked(const GroupItem& item) {
  return *item.Flag == 0;
}

// Items 1..Count that a caller filled; a wrong count never reaches past the ten slots.
template <typename Fn>
void ForEachItem(Group& group, Fn fn) {
  const uint16_t count = std::min(group.Count, kMaxGroupItems);
  for (uint16_t i = 1; i <= count; ++i) {
    if (group.Items[i].Flag != nullptr) fn(group.Items[i]);
  }
}

uint16_t ItemX(const Group& group, const GroupItem& item) {
  return static_cast<uint16_t>(group.X + item.X);
}

uint16_t ItemY(const Group& group, const GroupItem& item) {
  return static_cast<uint16_t>(group.Y + item.Y);
}

void DrawItems(Toolkit& tk, Group& group, GroupKind kind) {
  ForEachItem(group, [&](GroupItem& item) {
    const auto ix = static_cast<int16_t>(ItemX(group, item));
    const auto iy = static_cast<int16_t>(ItemY(group, item));
    if (kind == GroupKind::kCheck) {
      DrawCheckBox(tk, ix, iy);
      if (Marked(item)) DrawUiText(tk, Coord(ix + 2), Coord(iy - 1), tk.ShadowColour, kCheckMark);
      DrawUiText(tk, Coord(ix + 15), iy, tk.TextColour, item.Text);
    } else {
      DrawRadioMark(tk, ix, iy);
      if (Marked(item)) DrawUiText(tk, Coord(ix + 1), iy, tk.ShadowColour, kRadioDot);
      DrawUiText(tk, Coord(ix + 8), Coord(iy + 1), tk.TextColour, item.Text);
    }
  });
}

void DrawGroup(Toolkit& tk, Group& group, GroupKind kind) {
  DrawGroupFrame(tk, group.Title, static_cast<int16_t>(group.X), static_cast<int16_t>(group.Y),
                 group.W, group.H);
  DrawItems(tk, group, kind);
}

void Click(Group& group, GroupItem& chosen, GroupKind kind) {
  if (kind == GroupKind::kCheck) {
    *chosen.Flag = Marked(chosen) ? 1 : 0;
    return;
  }
  ForEachItem(group, [](GroupItem& item) { *item.Flag = 1; });
  *chosen.Flag = 0;
}

// Clicks toggle or choose items while the pointer stays inside the group; Esc or a right click
// inside it gives 0 (the window closes), leaving it gives 283.
uint16_t RunGroup(Toolkit& tk, Group& group, GroupKind kind) {
  const uint16_t extra = kind == GroupKind::kCheck ? kCheckHitExtra : kRadioHitExtra;
  tk.mouse.MouseShow();
  // An item acts once per click: the one that started the group, then each later press or
  // Enter key, however long the button is held.
  const uint32_t started = tk.events.PressMark();
  KeyCode e = KeyEnter;
  bool act = true;
  while (e != KeyEsc) {
    const uint16_t mx = tk.mouse.MouseX();
    const uint16_t my = tk.mouse.MouseY();
    if (!Between(group.X, mx, group.X + group.W) || !Between(group.Y, my, group.Y + group.H)) {
      // A new click outside ends the group and is the window's to act on.
      if (!act && tk.events.UntakenPress()) tk.events.PassOn();
      return kResultStay;
    }
    if (!act) act = tk.events.TakeClick(started);
    if (act) {
      ForEachItem(group, [&](GroupItem& item) {
        const uint16_t ix = ItemX(group, item);
        const uint16_t iy = ItemY(group, item);
        const int32_t width = static_cast<int32_t>(item.Text.size()) * tk.CharW + extra;
        if (!Between(ix, mx, ix + width) || !Between(iy, my, iy + tk.CharH)) return;
        Click(group, item, kind);
        tk.mouse.MouseHide();
        DrawItems(tk, group, kind);
        tk.mouse.MouseShow();
        tk.timer.WaitTicks(kToggleTicks);
      });
    }
    act = false;
    e = tk.events.WaitClick();
  }
  return kResultClose;
}

uint16_t GroupArea(Toolkit& tk, uint16_t mode, uint16_t window_x, uint16_t window_y, Group& group,
                   GroupKind kind) {
  return AnswerRecordArea(
      group, mode, window_x, window_y, [&] { DrawGroup(tk, group, kind); },
      [&] { return RunGroup(tk, group, kind); });
}

}  // namespace

uint16_t CheckGroupArea(Toolkit& tk, uint16_t mode, uint16_t window_x, uint16_t window_y,
                        Group& group) {
  return GroupArea(tk, mode, window_x, window_y, group, GroupKind::kCheck);
}

uint16_t RadioGroupArea(Toolkit& tk, uint16_t mode, uint16_t window_x, uint16_t window_y,
                        Group& group) {
  return GroupArea(tk, mode, window_x, window_y, group, GroupKind::kRadio);
}

void DrawGroupFrame(Toolkit& tk, std::string_view title, int16_t x, int16_t y, uint16_t w,
                    uint16_t h) {
  // An etched frame: a sunken outline with a raised one just inside it.
  SunkenBox(tk, x, y, Coord(x + w), Coord(y + h));
  RaisedBox(tk, Coord(x + 1), Coord(y + 1), Coord(x + w - 1), Coord(y + h - 1));
  if (title.empty()) return;
  // The title interrupts the top edge on a patch of the face colour.
  const int32_t title_width = static_cast<int32_t>(title.size()) * tk.CharW;
  Bar(tk.vga, Coord(x + 8), Coord(y - 4), Coord(x + title_width + 10), Coord(y + 4), tk.FaceColour);
  DrawUiText(tk, Coord(x + 10), Coord(y - 4), tk.TextColour, title);
}

void DrawCheckBox(Toolkit& tk, int16_t x, int16_t y) {
  SunkenBox(tk, x, y, Coord(x + 8), Coord(y + 7));
  Bar(tk.vga, Coord(x + 1), Coord(y + 1), Coord(x + 7), Coord(y + 6), tk.LightColour);
}

void DrawRadioMark(Toolkit& tk, int16_t x, int16_t y) {
  DrawUiText(tk, x, y, tk.ShadowColour, kRadioLeft);
  DrawUiText(tk, Coord(x + 1), y, tk.LightColour, kRadioRight);
  Bar(tk.vga, Coord(x + 1), Coord(y + 1), Coord(x + 4), Coord(y + 6), tk.LightColour);
}

}  // namespace px
