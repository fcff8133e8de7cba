#include "editing/rotate_window.h"

#include <utility>

#include "editing/block_rotation.h"
#include "editing/editing_window_steps.h"
#include "editing/paint_devices.h"
#include "screen/primitives.h"
#include "shell/document.h"
#include "toolkit/toolkit.h"
#include "toolkit/ui_drawing.h"
#include "toolkit/window_loop.h"

namespace px {
namespace {

constexpr uint32_t kStartWait = 5;

// A sunken display at (x, y)-(x + width, y + 10) of the window at (wx, wy), light inside, with
// `text` at (text_x, y + 2).
void DrawDisplay(Toolkit& tk, int32_t wx, int32_t wy, int32_t x, int32_t y, int32_t width,
                 int32_t text_x, const std::string& text) {
  SunkenBox(tk, Coord(wx + x), Coord(wy + y), Coord(wx + x + width), Coord(wy + y + 10));
  Bar(tk.vga, Coord(wx + x + 1), Coord(wy + y + 1), Coord(wx + x + width - 1), Coord(wy + y + 9),
      tk.LightColour);
  DrawUiText(tk, Coord(wx + text_x), Coord(wy + y + 2), tk.TextColour, text);
}

}  // namespace

RotateWindow::RotateWindow(const EditingContext& context, Window& window,
                           std::shared_ptr<BlockSelection> selection)
    : m_doc(context.document),
      m_commands(context.commands),
      m_tk(context.tk),
      m_window(window),
      m_selection(std::move(selection)) {
  AddPaletteHotKeys(context.commands, 1, window);
  AddSaveHotKey(context.commands, 3, window);
  AddArea(4, 41, 14, 27, 10,
          DisplayArea([this](uint16_t wx, uint16_t wy) { DrawAngleDisplay(wx, wy); }), window);
  AddButton(
      5, 921, 71, 14, 9, "+", [this] { return TurnTo(AngleUp(m_angle, m_step)); }, window);
  AddButton(
      6, 931, 81, 14, 9, "-", [this] { return TurnTo(AngleDown(m_angle, m_step)); }, window);
  AddArea(7, 126, 14, 10, 10,
          DisplayArea([this](uint16_t wx, uint16_t wy) { DrawStepDisplay(wx, wy); }), window);
  const auto change_step = [this](uint8_t step) {
    m_step = step;
    DrawStepDisplay(*m_window.PosX, *m_window.PosY);
    return kResultStay;
  };
  AddButton(
      8, 941, 146, 14, 9, "+", [this, change_step] { return change_step(StepUp(m_step)); }, window);
  AddButton(
      9, 950, 156, 14, 9, "-", [this, change_step] { return change_step(StepDown(m_step)); },
      window);
  // Holding a "+" or "-" turns on, once a tick after the repeat delay.
  for (const uint16_t slot : {uint16_t{5}, uint16_t{6}, uint16_t{8}, uint16_t{9}}) {
    SetRepeats(slot, window);
  }
  AddButton(
      10, 959, 166, 14, 39, "Centre", [this] { return PickCentre(); }, window);
  AddButton(
      11, 699, 285, 14, 27, "Undo", [this] { return Undo(); }, window);
  AddLabel(12, 4, 16, "Angle:", window);
  AddLabel(13, 95, 16, "Step:", window);
}

uint16_t RotateWindow::Run() {
  Window& blocks = m_commands.EditingWindowRecord(EditingWindow::kBlocks);
  // The screen without the Blocks window becomes the picture every turn is drawn on, so the
  // last paste stays and a smaller picture loaded earlier leaves nothing stale around it.
  RestoreBackground(m_tk, blocks);
  StoreScreenWithoutPointer(m_tk, m_commands);
  m_tk.timer.WaitTicks(kStartWait);
  const uint16_t result = RunWindow(m_tk, m_window);
  // The Blocks window's background becomes the screen with the turned block, and the window
  // is drawn again at its loop's next idle poll.
  OpenWindow(m_tk, blocks);
  RestoreBackground(m_tk, blocks);
  return result;
}

uint16_t RotateWindow::TurnTo(int32_t angle) {
  m_angle = angle;
  RestoreBackground(m_tk, m_window);
  m_tk.mouse.MouseHide();
  DrawRotatedBlock();
  m_tk.mouse.MouseShow();
  OpenWindow(m_tk, m_window);
  m_tk.mouse.MouseHide();
  DrawAngleDisplay(*m_window.PosX, *m_window.PosY);
  m_tk.mouse.MouseShow();
  return kResultStay;
}

void RotateWindow::DrawRotatedBlock() {
  // Every turn is drawn on the same snapshot, so the previous one goes; the block's first place
  // in the picture stays.
  PutImage(m_tk.vga, 0, 0, m_doc.MainPicture());
  DrawRotatedPixels(m_tk.vga, m_doc.BlockBuffer(), m_selection->origin, m_selection->centre,
                    m_angle);
}

uint16_t RotateWindow::PickCentre() {
  // The window stays on the screen; the new centre counts from the next turn.
  ActOnNextClick(m_tk, [this](PaintPoint at) { m_selection->centre = at; });
  return kResultStay;
}

uint16_t RotateWindow::Undo() {
  return UndoToMainPicture(m_tk, m_commands, m_window);
}

void RotateWindow::DrawAngleDisplay(int32_t wx, int32_t wy) {
  DrawDisplay(m_tk, wx, wy, 41, 14, 27, 42, PaddedNumber(m_angle, 4));
}

void RotateWindow::DrawStepDisplay(int32_t wx, int32_t wy) {
  DrawDisplay(m_tk, wx, wy, 126, 14, 17, 129, PaddedNumber(m_step, 2));
}

}  // namespace px
