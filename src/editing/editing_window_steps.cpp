#include "editing/editing_window_steps.h"

#include <utility>

#include "screen/key_codes.h"
#include "screen/primitives.h"
#include "shell/pixtor.h"
#include "toolkit/window_loop.h"

namespace px {
namespace {

constexpr uint32_t kBeforeClickWait = 5;
constexpr uint32_t kAfterClickWait = 4;

}  // namespace

void AddPaletteHotKeys(Pixtor& shell, uint16_t first, Window& window) {
  AddHotKey(
      first, KeyF11, [&shell] { return shell.ShowInterfacePalette(); }, window);
  AddHotKey(
      static_cast<uint16_t>(first + 1), KeyF12, [&shell] { return shell.ShowPicturePalette(); },
      window);
}

void AddSaveHotKey(Pixtor& shell, uint16_t slot, Window& window) {
  AddHotKey(
      slot, KeyF2, [&shell, &window] { return shell.F2Command(window); }, window);
}

void ShowMainPictureOnClearScreen(Pixtor& shell) {
  Toolkit& tk = shell.Tk();
  tk.mouse.MouseHide();
  Bar(tk.vga, 0, 0, kScreenWidth - 1, kScreenHeight - 1, tk.TextColour);
  PutImage(tk.vga, 0, 0, shell.MainPicture());
  tk.mouse.MouseShow();
}

void StoreScreenWithoutPointer(Pixtor& shell) {
  Toolkit& tk = shell.Tk();
  tk.mouse.MouseHide();
  shell.StoreScreen();
  tk.mouse.MouseShow();
}

uint16_t UndoToMainPicture(Pixtor& shell, Window& window) {
  Toolkit& tk = shell.Tk();
  RestoreBackground(tk, window);
  shell.ShowMainPicture();
  OpenWindow(tk, window);
  return kResultStay;
}

void ActOnNextClick(Pixtor& shell, const std::function<void(PaintPoint at)>& act) {
  Toolkit& tk = shell.Tk();
  tk.mouse.MouseShow();
  // The click that started the pick is not the one it waits for.
  const uint32_t started = tk.events.PressMark();
  tk.timer.WaitTicks(kBeforeClickWait);
  if (tk.events.WaitNextClick(started)) {
    tk.mouse.MouseHide();
    act(PointerPosition(tk.mouse));
    tk.mouse.MouseShow();
  }
  tk.timer.WaitTicks(kAfterClickWait);
}

AreaCallback DisplayArea(std::function<void(uint16_t window_x, uint16_t window_y)> draw) {
  return [draw = std::move(draw)](uint16_t mode, uint16_t window_x, uint16_t window_y) -> uint16_t {
    if (mode == kAreaDraw) draw(window_x, window_y);
    return kResultStay;
  };
}

}  // namespace px
