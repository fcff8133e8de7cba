/*
 * Binds the block tools to a window's buttons and hot keys and runs each of them on the bare
 * screen. A tool takes the window off, stores the screen in the main picture, acts on new presses
 * until Esc, then puts the window back. While the user drags, the preview is drawn afresh over the
 * main picture, which thus serves as both undo snapshot and clean background. A cut puts its
 * rectangle in the shared selection and its pixels and palette in the document.
 */
#include "editing/blocks_window.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "editing/block_operations.h"
#include "editing/colour_selector.h"
#include "editing/editing_window_steps.h"
#include "editing/held_pointer.h"
#include "screen/key_codes.h"
#include "screen/primitives.h"
#include "screen/stretch_put.h"
#include "shell/document.h"
#include "toolkit/toolkit.h"
#include "toolkit/window_loop.h"

namespace px {
namespace {

constexpr uint32_t kStartWait = 5;

}  // namespace

// The palette keys take control numbers 1 and 2, so the rest run on from 3. The handlers capture
// this object, which must live as long as the window can call them.
BlocksWindow::BlocksWindow(const EditingContext& context, Window& window,
                           std::shared_ptr<BlockSelection> selection)
    : m_doc(context.document),
      m_commands(context.commands),
      m_tk(context.tk),
      m_window(window),
      m_dev(DevicesOf(context.tk)),
      m_selection(std::move(selection)) {
  AddPaletteHotKeys(context.commands, 1, window);
  AddSaveHotKey(context.commands, 3, window);
  AddHotKey(
      4, KeyF3, [this] { return m_commands.F3Command(); }, window);
  AddButton(
      5, 699, 286, 26, 27, "Undo", [this] { return Undo(); }, window);
  AddButton(
      6, 709, 2, 13, 33, "Block", [this] { return SelectBlock(); }, window);
  AddButton(
      7, 731, 36, 13, 27, "Copy", [this] { return PasteBlock(Paste::kOpaque); }, window);
  AddButton(
      8, 778, 64, 13, 39, "Resize", [this] { return ResizeBlock(); }, window);
  AddButton(
      9, 801, 104, 13, 45, "Replace",
      [this] { return m_commands.RunEditingWindow(EditingWindow::kReplace); }, window);
  // The buffer is mirrored before the paste tool starts, so Esc without a paste still leaves the
  // block mirrored; a second HMirror turns it back.
  AddButton(
      10, 854, 150, 13, 45, "HMirror",
      [this] {
        MirrorBlockH(m_doc.BlockBuffer());
        return PasteBlock(Paste::kOpaque);
      },
      window);
  AddButton(
      11, 869, 196, 13, 45, "VMirror",
      [this] {
        MirrorBlockV(m_doc.BlockBuffer());
        return PasteBlock(Paste::kOpaque);
      },
      window);
  AddButton(
      12, 884, 242, 13, 39, "Rotate",
      [this] { return m_commands.RunEditingWindow(EditingWindow::kRotate); }, window);
  AddButton(
      13, 751, 2, 26, 39, "Sprite", [this] { return PasteBlock(Paste::kSprite); }, window);
}

uint16_t BlocksWindow::Run() {
  ShowMainPictureOnClearScreen(m_tk, m_doc);
  const uint16_t result = RunWindow(m_tk, m_window);
  StoreScreen();
  return result;
}

// The window must go before the screen is stored, or it would become part of the picture. Storing
// here also puts earlier pastes beyond Undo, even if Esc ends the new tool at once.
uint32_t BlocksWindow::StartTool() {
  RestoreBackground(m_tk, m_window);
  StoreScreen();
  m_dev.mouse.MouseShow();
  // The press that chose the tool is not its first press, however long it is held.
  const uint32_t started = m_dev.events.PressMark();
  m_dev.timer.WaitTicks(kStartWait);
  return started;
}

// The screen is not stored here: the last paste stays out of the snapshot, so Undo can still take
// it back.
uint16_t BlocksWindow::EndTool() {
  OpenWindow(m_tk, m_window);
  return kResultStay;
}

void BlocksWindow::StoreScreen() {
  StoreScreenWithoutPointer(m_tk, m_commands);
}

uint16_t BlocksWindow::SelectBlock() {
  const uint32_t started = StartTool();
  // The corners of the last drag; none until the first press.
  std::optional<std::pair<PaintPoint, PaintPoint>> dragged;
  for (KeyCode event = m_dev.events.GetEvent(); event != KeyEsc; event = m_dev.events.GetEvent()) {
    if (!m_dev.events.ClickAfter(started)) continue;
    // A frame left by an earlier drag goes.
    m_dev.mouse.MouseHide();
    PutImage(m_dev.vga, 0, 0, m_doc.MainPicture());
    m_dev.mouse.MouseShow();
    const PaintPoint first = PointerPosition(m_dev.mouse);
    // The event that ended the drag is dropped.
    const std::optional<PaintPoint> last = FollowHeldPointer(
        m_dev, true, std::nullopt, [&](PaintPoint to) { DrawSelectionFrame(first, to); });
    // Without a last point both corners are the press itself; as corners are inclusive, that cuts
    // a 1 x 1 block.
    dragged = {first, last.value_or(first)};
  }

  m_dev.mouse.MouseHide();
  // Wipes the selection frame before the cut; otherwise its lines would be copied into the block's
  // edges.
  PutImage(m_dev.vga, 0, 0, m_doc.MainPicture());
  // Esc before any press keeps the block and the selection as they were.
  if (dragged) {
    const auto [first, last] = *dragged;
    BlockSelection& s = *m_selection;
    // A drag may run in any direction: (200, 150) to (40, 30) gives left 40, top 30, right 200,
    // bottom 150, a block of 161 x 121 pixels.
    s.left = static_cast<uint16_t>(std::min(first.x, last.x));
    s.top = static_cast<uint16_t>(std::min(first.y, last.y));
    s.right = static_cast<uint16_t>(std::max(first.x, last.x));
    s.bottom = static_cast<uint16_t>(std::max(first.y, last.y));
    GetDacPalette(m_dev.vga, m_doc.BlockPalette());
    GetImage(m_dev.vga, Coord(s.left), Coord(s.top), Coord(s.right), Coord(s.bottom),
             m_doc.BlockBuffer());
    s.origin = {s.left, s.top};
    s.centre = s.origin;
  }
  m_dev.mouse.MouseShow();
  return EndTool();
}

void BlocksWindow::DrawSelectionFrame(PaintPoint from, PaintPoint to) {
  m_dev.mouse.MouseHide();
  PutImage(m_dev.vga, 0, 0, m_doc.MainPicture());
  Frame(m_dev.vga, Coord(from.x), Coord(from.y), Coord(to.x), Coord(to.y), m_doc.ForeColour);
  m_dev.mouse.MouseShow();
  m_commands.CoordinateReadout();
}

// Each new press first fixes the paste before it. After pastes at A, B and C the snapshot holds A
// and B, so Undo removes C alone.
uint16_t BlocksWindow::PasteBlock(Paste paste) {
  const uint32_t started = StartTool();
  for (KeyCode event = m_dev.events.GetEvent(); event != KeyEsc; event = m_dev.events.GetEvent()) {
    if (!m_dev.events.ClickAfter(started)) continue;
    // The snapshot now holds every earlier paste.
    StoreScreen();
    const PaintPoint at = PointerPosition(m_dev.mouse);
    // Drawn once before the pointer is followed, so that a click without a drag pastes too.
    DrawPasted(paste, at);
    // While the button is held the block's top-left corner follows the pointer.
    FollowHeldPointer(m_dev, true, at, [&](PaintPoint to) { DrawPasted(paste, to); });
  }
  return EndTool();
}

void BlocksWindow::DrawPasted(Paste paste, PaintPoint at) {
  m_dev.mouse.MouseHide();
  PutImage(m_dev.vga, 0, 0, m_doc.MainPicture());
  const Picture& block = m_doc.BlockBuffer();
  if (paste == Paste::kSprite) {
    PutSprite(m_dev.vga, at.x, at.y, block, m_doc.ForeColour);
  } else {
    PutImage(m_dev.vga, Coord(at.x), Coord(at.y), block);
  }
  m_dev.mouse.MouseShow();
}

uint16_t BlocksWindow::ResizeBlock() {
  const uint32_t started = StartTool();
  for (KeyCode event = m_dev.events.GetEvent(); event != KeyEsc; event = m_dev.events.GetEvent()) {
    if (!m_dev.events.ClickAfter(started)) continue;
    StoreScreen();
    const PaintPoint anchor = PointerPosition(m_dev.mouse);
    FollowHeldPointer(m_dev, true, std::nullopt, [&](PaintPoint to) { DrawStretched(anchor, to); });
  }
  return EndTool();
}

// The corners are sorted, so dragging up or left does not mirror the block. From anchor (100, 80)
// to (60, 120) it fills columns 60..99 and rows 80..119.
void BlocksWindow::DrawStretched(PaintPoint anchor, PaintPoint to) {
  m_dev.mouse.MouseHide();
  PutImage(m_dev.vga, 0, 0, m_doc.MainPicture());
  // The right and bottom edges of the dragged rectangle are exclusive: a drag that ends in its
  // starting column or row shows nothing.
  StretchPut(m_dev.vga, Coord(std::min(anchor.x, to.x)), Coord(std::min(anchor.y, to.y)),
             Coord(std::max(anchor.x, to.x)), Coord(std::max(anchor.y, to.y)), m_doc.BlockBuffer());
  m_dev.mouse.MouseShow();
}

uint16_t BlocksWindow::Undo() {
  return UndoToMainPicture(m_tk, m_commands, m_window);
}

}  // namespace px
