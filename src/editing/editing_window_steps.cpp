/*
 * Set-up, drawing and click steps that the editing windows call instead of repeating them. Steps
 * that paint or store the screen here hide the pointer first and show it again afterwards, so its
 * image does not mix with the picture's pixels.
 */
#include "editing/editing_window_steps.h"

#include <utility>

#include "screen/key_codes.h"
#include "screen/primitives.h"
#include "toolkit/toolkit.h"
#include "toolkit/window_loop.h"

namespace px {
namespace {

constexpr uint32_t kBeforeClickWait = 5;
constexpr uint32_t kAfterClickWait = 4;

}  // namespace

// Takes two consecutive slots, so the caller must leave the one after `first` free: the Editor
// passes 4, fills 4 and 5, and puts F2 at 6.
void AddPaletteHotKeys(EditingCommands& commands, uint16_t first, Window& window) {
  AddHotKey(
      first, KeyF11, [&commands] { return commands.ShowInterfacePalette(); }, window);
  AddHotKey(
      static_cast<uint16_t>(first + 1), KeyF12,
      [&commands] { return commands.ShowPicturePalette(); }, window);
}

void AddSaveHotKey(EditingCommands& commands, uint16_t slot, Window& window) {
  AddHotKey(
      slot, KeyF2, [&commands, &window] { return commands.F2Command(window); }, window);
}

void ShowMainPictureOnClearScreen(Toolkit& tk, Document& document) {
  tk.mouse.MouseHide();
  Bar(tk.vga, 0, 0, kScreenWidth - 1, kScreenHeight - 1, tk.TextColour);
  PutImage(tk.vga, 0, 0, document.MainPicture());
  tk.mouse.MouseShow();
}

void StoreScreenWithoutPointer(Toolkit& tk, EditingCommands& commands) {
  tk.mouse.MouseHide();
  commands.StoreScreen();
  tk.mouse.MouseShow();
}

// The window has to be gone before the picture is drawn and reopened after it, or the picture
// would paint over the window.
uint16_t UndoToMainPicture(Toolkit& tk, EditingCommands& commands, Window& window) {
  RestoreBackground(tk, window);
  commands.ShowMainPicture();
  OpenWindow(tk, window);
  return kResultStay;
}

void ActOnNextClick(Toolkit& tk, const std::function<void(PaintPoint at)>& act) {
  tk.mouse.MouseShow();
  // The click that started the pick is not the one it waits for.
  const uint32_t started = tk.events.PressMark();
  tk.timer.WaitTicks(kBeforeClickWait);
  if (tk.events.WaitNextClick(started)) {
    tk.mouse.MouseHide();
    act(PointerPosition(tk.mouse));
    tk.mouse.MouseShow();
  }
  // This wait also runs when no click was accepted and `act` was not called.
  tk.timer.WaitTicks(kAfterClickWait);
}

// The returned callback owns `draw`, so whatever `draw` captured must live as long as the area
// does.
AreaCallback DisplayArea(std::function<void(uint16_t window_x, uint16_t window_y)> draw) {
  return [draw = std::move(draw)](uint16_t mode, uint16_t window_x, uint16_t window_y) -> uint16_t {
    if (mode == kAreaDraw) draw(window_x, window_y);
    return kResultStay;
  };
}

}  // namespace px
