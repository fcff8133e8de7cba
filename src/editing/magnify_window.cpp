/*
 * Lets the user paint a 50 x 30 piece of the screen pixel by pixel on an enlarged grid. Painting
 * changes a working picture held by the document; the pixels at m_origin receive it when Run ends
 * or when another area is to be chosen. A second picture of the document holds the state Undo goes
 * back to. The screen is both source and target, so windows, pointer and choosing frame must be
 * off it before an area is read.
 */
#include "editing/magnify_window.h"

#include <algorithm>
#include <cstddef>
#include <optional>

#include "editing/colour_selector.h"
#include "editing/frame_pacer.h"
#include "editing/magnify_area.h"
#include "screen/key_codes.h"
#include "screen/primitives.h"
#include "settings/editor_settings.h"
#include "shell/document.h"
#include "toolkit/toolkit.h"
#include "toolkit/ui_drawing.h"
#include "toolkit/window_loop.h"

namespace px {
namespace {

constexpr uint32_t kChooseWait = 5;

// Neither pixel buffer is resized here, so the count is limited by both sizes as well as by 1500.
void CopyArea(const Picture& from, Picture& to) {
  to.width = from.width;
  to.height = from.height;
  const std::size_t count =
      std::min({from.pixels.size(), to.pixels.size(), static_cast<std::size_t>(kMagnifyPixels)});
  std::copy_n(from.pixels.begin(), count, to.pixels.begin());
}

}  // namespace

// The control callbacks capture this object's address, so it must stay in place for as long as the
// window can run them.
MagnifyWindow::MagnifyWindow(const EditingContext& context, Window& window)
    : m_doc(context.document), m_commands(context.commands), m_tk(context.tk), m_window(window) {
  const DrawingColours colours{m_doc.ForeColour, m_doc.BackColour};
  AddArea(
      1, 3, 14, 52, 32,
      [this](uint16_t mode, uint16_t wx, uint16_t wy) -> uint16_t {
        if (mode == kAreaDraw) {
          DrawPreview(wx, wy);
          return kResultStay;
        }
        return ChooseArea();
      },
      window);
  AddArea(
      2, 58, 14, 252, 150,
      [this](uint16_t mode, uint16_t wx, uint16_t wy) -> uint16_t {
        if (mode == kAreaDraw) {
          DrawGrid(wx, wy);
          return kResultStay;
        }
        GridEditInstance grid;
        grid.columns = kMagnifyColumns;
        grid.rows = kMagnifyRows;
        // The limits keep arrow steps inside: a step right starts at x0 + 246 at most and lands on
        // x0 + 251, below 252; a step down ends at y0 + 148 at most, below 150. Larger limits
        // would let an arrow key leave the grid and end the loop.
        grid.inside_width = 252;
        grid.inside_height = 150;
        grid.right_limit = 247;
        grid.down_limit = 144;
        // The loop's y0 is one pixel above the grid's top line.
        grid.row_shift = 1;
        // Space does not run this, so one Undo takes back all cells painted with it since the last
        // press.
        grid.on_entry = [this] { CopyArea(m_doc.MagnifyPicture(), m_doc.MagnifyUndo()); };
        grid.cell_action = [this](int32_t column, int32_t row) {
          // GridEdit passes only cells of the grid, so the index ends at 29 * 50 + 49 = 1499;
          // column 3 of row 2 is pixel 103.
          m_doc.MagnifyPicture().pixels[static_cast<std::size_t>(row * kMagnifyColumns + column)] =
              m_doc.ForeColour;
        };
        grid.after_action = [this, wx, wy] {
          DrawCells(wx, wy);
          DrawPreview(wx, wy);
        };
        return GridEdit(DevicesOf(m_tk), grid, int32_t{wx} + 59, int32_t{wy} + 14);
      },
      window);
  AddArea(3, 3, 169, kColourStripWidth, kColourStripHeight,
          ColourStripArea(m_tk, colours, 3, 169, context.settings.Magsetbox), window);
  AddArea(4, 264, 169, 46, 18, ForeColourBoxArea(m_tk, colours, 264, 169, 46, 18), window);
  AddButton(
      5, 699, 3, 49, 53, "Undo", [this] { return Undo(); }, window);
}

uint16_t MagnifyWindow::Run() {
  Window& editor = m_commands.EditingWindowRecord(EditingWindow::kEditor);
  // The Editor goes first, or its own pixels would be stored and magnified.
  RestoreBackground(m_tk, editor);
  m_tk.mouse.MouseHide();
  m_commands.StoreScreen();
  TakeArea();
  m_tk.mouse.MouseShow();
  const uint16_t result = RunWindow(m_tk, m_window);
  m_tk.mouse.MouseHide();
  // ChooseArea may have moved m_origin since the start; the area goes to the current one, before
  // the Editor is drawn over it.
  PutMagnifyArea(m_tk.vga, m_origin, m_doc.MagnifyPicture());
  m_tk.mouse.MouseShow();
  OpenWindow(m_tk, editor);
  return result;
}

void MagnifyWindow::TakeArea() {
  TakeMagnifyArea(m_tk.vga, m_origin, m_tk.TextColour, m_doc.MagnifyPicture());
  CopyArea(m_doc.MagnifyPicture(), m_doc.MagnifyUndo());
}

uint16_t MagnifyWindow::ChooseArea() {
  Mouse& mouse = m_tk.mouse;
  RestoreBackground(m_tk, m_window);
  mouse.MouseHide();
  // Edits to the old area go into the stored picture now, so they survive both a new choice and
  // Esc.
  PutMagnifyArea(m_tk.vga, m_origin, m_doc.MagnifyPicture());
  m_commands.StoreScreen();
  mouse.MouseShow();
  // The window loop called us with the pointer hidden; the user places the area with it.
  mouse.MouseShow();
  // The click on the preview is not the one that places the area.
  const uint32_t started = m_tk.events.PressMark();
  m_tk.timer.WaitTicks(kChooseWait);
  // The frame follows the pointer; a poll that finds the pointer where the frame is drawn has
  // nothing new to show.
  std::optional<PaintPoint> framed;
  FramePacer pacer(m_tk.vga.GetHost());
  for (KeyCode event = m_tk.events.GetEvent(); event != KeyEsc; event = m_tk.events.GetEvent()) {
    // Read before the picture goes back, so that a frame shown by the read has the frame in it.
    const PaintPoint pointer = PointerPosition(mouse);
    if (m_tk.events.TakeClick(started)) {
      mouse.MouseHide();
      // Removes the frame, which would otherwise be taken as part of the new area.
      m_commands.ShowMainPicture();
      m_origin = pointer;
      TakeMagnifyArea(m_tk.vga, m_origin, m_tk.TextColour, m_doc.MagnifyPicture());
      mouse.MouseShow();
      CopyArea(m_doc.MagnifyPicture(), m_doc.MagnifyUndo());
      m_tk.timer.WaitTicks(kChooseWait);
      OpenWindow(m_tk, m_window);
      return kResultStay;
    }
    // A position skipped by the pacer is not recorded in `framed`, so a later poll still draws it.
    if (framed == pointer || !pacer.Due()) continue;
    mouse.MouseHide();
    m_commands.ShowMainPicture();
    Frame(m_tk.vga, Coord(pointer.x), Coord(pointer.y), Coord(pointer.x + kMagnifyColumns - 1),
          Coord(pointer.y + kMagnifyRows - 1), m_doc.ForeColour);
    mouse.MouseShow();
    framed = pointer;
    pacer.Drawn();
  }
  mouse.MouseHide();
  m_commands.ShowMainPicture();
  mouse.MouseShow();
  OpenWindow(m_tk, m_window);
  return kResultStay;
}

// The undo copy is kept, so a second Undo in a row changes nothing more.
uint16_t MagnifyWindow::Undo() {
  CopyArea(m_doc.MagnifyUndo(), m_doc.MagnifyPicture());
  return kResultStay;
}

void MagnifyWindow::DrawPreview(int32_t wx, int32_t wy) {
  SunkenBox(m_tk, Coord(wx + 3), Coord(wy + 14), Coord(wx + 55), Coord(wy + 46));
  PutImage(m_tk.vga, Coord(wx + 5), Coord(wy + 16), m_doc.MagnifyPicture());
}

void MagnifyWindow::DrawCells(int32_t wx, int32_t wy) {
  const Picture& area = m_doc.MagnifyPicture();
  for (int32_t r = 0; r < kMagnifyRows; ++r) {
    for (int32_t c = 0; c < kMagnifyColumns; ++c) {
      // Column 2 fills wx + 70 to wx + 73, between the lines at wx + 69 and wx + 74, so repainting
      // cells leaves the lines intact.
      const int32_t left = wx + 60 + kGridCellPitch * c;
      const int32_t top = wy + 16 + kGridCellPitch * r;
      Bar(m_tk.vga, Coord(left), Coord(top), Coord(left + 3), Coord(top + 3),
          area.pixels[static_cast<std::size_t>(r * kMagnifyColumns + c)]);
    }
  }
}

void MagnifyWindow::DrawGrid(int32_t wx, int32_t wy) {
  const uint8_t lines = m_tk.TextColour;
  SunkenBox(m_tk, Coord(wx + 58), Coord(wy + 14), Coord(wx + 310), Coord(wy + 166));
  // The frame supplies the closing lines, which the loops below stop short of: 59 + 5 * 50 = 309
  // and 15 + 5 * 30 = 165.
  Frame(m_tk.vga, Coord(wx + 59), Coord(wy + 15), Coord(wx + 309), Coord(wy + 165), lines);
  for (int32_t i = 0; i < kMagnifyColumns; ++i) {
    const int32_t x = wx + 59 + kGridCellPitch * i;
    Line(m_tk.vga, Coord(x), Coord(wy + 15), Coord(x), Coord(wy + 165), lines);
  }
  for (int32_t j = 0; j < kMagnifyRows; ++j) {
    const int32_t y = wy + 15 + kGridCellPitch * j;
    Line(m_tk.vga, Coord(wx + 59), Coord(y), Coord(wx + 309), Coord(y), lines);
  }
  DrawCells(wx, wy);
}

}  // namespace px
