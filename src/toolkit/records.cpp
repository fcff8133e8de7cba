/*
 * Fills the window, control, group and list records that the rest of the toolkit draws and runs.
 * Titles, labels and item texts are copied and cut to a limit, but the caller's variables are kept
 * by address, so they must outlive the records that point to them. A window is set up first and
 * its slots filled afterwards; a slot or item number out of range is ignored without a report.
 */
#include "toolkit/records.h"

#include <algorithm>
#include <utility>

namespace px {
namespace {

std::string Cut(std::string_view text, std::size_t limit) {
  return std::string(text.substr(0, limit));
}

// Every Add operation fills a whole slot: what an earlier filling left (a callback, a pointer)
// never survives into the new control.
Control& Fill(Control& control, ControlKind kind, uint16_t x, uint16_t y, uint16_t width,
              uint16_t height, std::string_view text) {
  control = Control{};
  control.Kind = kind;
  control.X = x;
  control.Y = y;
  control.W = width;
  control.H = height;
  control.Text = Cut(text, kMaxText);
  return control;
}

// As Fill for slot `slot`, or null (and nothing filled) for a number outside 1..20.
Control* FillSlot(uint16_t slot, ControlKind kind, uint16_t x, uint16_t y, uint16_t width,
                  uint16_t height, std::string_view text, Window& window) {
  // Slots are numbered from 1, so 0 is refused too; the close box is filled through CloseBox()
  // instead.
  if (slot < 1 || slot > kMaxControls) return nullptr;
  return &Fill(window.Controls[slot], kind, x, y, width, height, text);
}

}  // namespace

// Only the close box is refilled here. The numbered slots keep whatever they held until an Add
// call fills them, so each slot within Count needs its own Add call.
void InitWindow(std::string_view title, uint16_t& x, uint16_t& y, uint16_t width, uint16_t height,
                uint16_t count, DrawProc draw_proc, Window& window) {
  window.Title = Cut(title, kMaxText);
  window.PosX = &x;
  window.PosY = &y;
  window.Width = width;
  window.Height = height;
  // Widened before multiplying: two uint16_t operands would promote to signed int, where 65535 *
  // 65535 overflows, while in uint32_t that product still fits.
  window.SaveSize = uint32_t{width} * uint32_t{height} + kPictureHeaderBytes;
  window.NoHelp = 0;
  window.NoClose = 0;
  window.NoClock = 0;
  window.Count = std::min(count, kMaxControls);
  window.Draw = std::move(draw_proc);
  // The box starts 14 pixels in from the right edge, so a width of 200 gives X = 186. A width
  // below 14 would wrap round.
  Control& close_box = Fill(window.CloseBox(), ControlKind::Button,
                            static_cast<uint16_t>(width - 14), 3, 10, 10, "-");
  close_box.HelpTopic = 1;
}

// Takes effect only after InitWindow, which clears the flag again; the same holds for SetNoClose.
void SetNoHelp(Window& window) {
  window.NoHelp = 1;
}

void SetNoClose(Window& window) {
  window.NoClose = 1;
}

void AddButton(uint16_t slot, uint16_t help_topic, uint16_t x, uint16_t y, uint16_t width,
               std::string_view caption, ActionProc callback, Window& window) {
  Control* control = FillSlot(slot, ControlKind::Button, x, y, width, 10, caption, window);
  if (control == nullptr) return;
  control->Callback = std::move(callback);
  control->HelpTopic = help_topic;
}

// Must follow the Add call for the same slot, because filling a slot resets Repeats.
void SetRepeats(uint16_t slot, Window& window) {
  if (slot < 1 || slot > kMaxControls) return;
  window.Controls[slot].Repeats = 1;
}

void AddTextField(uint16_t slot, uint16_t help_topic, uint16_t x, uint16_t y, uint16_t width,
                  std::string_view label, std::string& text, Window& window) {
  Control* control = FillSlot(slot, ControlKind::TextField, x, y, width, 10, label, window);
  if (control == nullptr) return;
  control->StrVar = &text;
  control->HelpTopic = help_topic;
}

// The number is neither read nor brought into min..max here; only its address and the limits are
// stored.
void AddSpinner(uint16_t slot, uint16_t help_topic, uint16_t x, uint16_t y, uint16_t width,
                uint16_t min, uint16_t max, std::string_view label, int32_t& value,
                ChangeProc on_change, Window& window) {
  Control* control = FillSlot(slot, ControlKind::Spinner, x, y, width, 10, label, window);
  if (control == nullptr) return;
  control->Min = min;
  control->Max = max;
  control->NumVar = &value;
  control->Callback = std::move(on_change);
  control->HelpTopic = help_topic;
}

void AddLabel(uint16_t slot, uint16_t x, uint16_t y, std::string_view text, Window& window) {
  // No area, so a label never lies under the mouse.
  FillSlot(slot, ControlKind::Label, x, y, 0, 0, text, window);
}

void AddArea(uint16_t slot, uint16_t x, uint16_t y, uint16_t width, uint16_t height,
             AreaCallback area_callback, Window& window) {
  Control* control = FillSlot(slot, ControlKind::Area, x, y, width, height, {}, window);
  if (control == nullptr) return;
  control->Callback = std::move(area_callback);
}

void AddAreaLines(uint16_t slot, uint16_t x, uint16_t y, uint16_t width, uint16_t lines,
                  AreaCallback area_callback, Window& window) {
  // The height follows the same formula as InitList, so an area and a list given the same number
  // of lines match: 8 lines make 82 pixels.
  AddArea(slot, x, y, width, static_cast<uint16_t>(lines * 10 + 2), std::move(area_callback),
          window);
}

void AddHotKey(uint16_t slot, uint16_t key, ActionProc callback, Window& window) {
  Control* control = FillSlot(slot, ControlKind::HotKey, 0, 0, 0, 0, {}, window);
  if (control == nullptr) return;
  // The key code is kept in Max, the field that holds a spinner's upper limit.
  control->Max = key;
  control->Callback = std::move(callback);
}

// RelX and RelY keep the offset inside the window, while X and Y are recomputed from them each
// time the area is answered: RelX 20 in a window at 100 gives X = 120. Items from an earlier
// filling are not cleared.
void InitGroup(std::string_view title, uint16_t x, uint16_t y, uint16_t width, uint16_t height,
               uint16_t count, Group& group) {
  group.X = x;
  group.RelX = x;
  group.Y = y;
  group.RelY = y;
  group.W = width;
  group.H = height;
  group.Title = Cut(title, kMaxText);
  group.Count = std::min(count, kMaxGroupItems);
}

void AddGroupItem(uint16_t index, uint16_t x, uint16_t y, std::string_view text, uint8_t& flag,
                  Group& group) {
  // Adding an item does not raise Count, which stays as InitGroup set it.
  if (index < 1 || index > kMaxGroupItems) return;
  GroupItem& item = group.Items[index];
  item.Text = Cut(text, kMaxItemText);
  item.X = x;
  item.Y = y;
  item.Flag = &flag;
}

void InitList(std::string& result, uint16_t x, uint16_t y, uint16_t width, uint16_t lines,
              uint16_t base, int16_t count, ItemTextProc item_text, ListBox& list) {
  list.Result = &result;
  list.X = x;
  list.RelX = x;
  list.Y = y;
  list.RelY = y;
  list.W = width;
  list.H = static_cast<uint16_t>(lines * 10 + 2);
  list.Lines = lines;
  list.PageSize = lines;
  list.Base = base;
  list.ItemCount = count;
  // Top and Selected count from 1, whatever Base is; with Top at 1 the first row asks ItemText for
  // number Base.
  list.Top = 1;
  list.Selected = 1;
  list.Parts = 3;
  list.ItemText = std::move(item_text);
  list.UpButton.X = static_cast<uint16_t>(width - 12);
  list.UpButton.Y = 1;
  list.UpButton.W = 10;
  list.UpButton.H = 10;
  list.DownButton.X = static_cast<uint16_t>(width - 12);
  // Button positions are relative to the list. With 8 lines this gives Y = 71, so the arrow box
  // ends at 81, the last pixel row of a height of 82. It needs at least one line, or the value
  // wraps.
  list.DownButton.Y = static_cast<uint16_t>(lines * 10 - 9);
  list.DownButton.W = 10;
  list.DownButton.H = 10;
  // The thumb's Y and size are worked out at each drawing, since they depend on Top and ItemCount
  // or are set there.
  list.Thumb.X = static_cast<uint16_t>(width - 12);
}

}  // namespace px
