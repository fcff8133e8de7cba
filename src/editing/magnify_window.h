#pragma once
// The Magnify window (" Magnify", opened by the Editor's "Magnify"): a 50 x 30 area of the
// picture at five times its size, painted cell by cell with the mouse or the keyboard, with a
// preview at real size that chooses another area, the colour strip and the ForeColour box. The
// area is taken from the screen when the window opens and written back when it closes.

#include <cstdint>

#include "editing/grid_edit.h"
#include "editing/paint_devices.h"
#include "shell/editing_commands.h"
#include "toolkit/records.h"

namespace px {

class Toolkit;

class MagnifyWindow : public EditingModule {
 public:
  // Adds the five controls to `window`, which the shell has set up.
  MagnifyWindow(const EditingContext& context, Window& window);

  // The Magnify command, run from the Editor window: takes the Editor off the screen, takes the
  // area, runs the window, writes the area back and shows the Editor again. Returns the window's
  // result (1 after Alt-X or Ctrl-A).
  uint16_t Run() override;

  // The screen position of the area's top-left corner; it stays for the whole run.
  PaintPoint AreaOrigin() const { return m_origin; }

 private:
  uint16_t ChooseArea();
  uint16_t Undo();
  void DrawPreview(int32_t wx, int32_t wy);
  void DrawCells(int32_t wx, int32_t wy);
  void DrawGrid(int32_t wx, int32_t wy);
  void TakeArea();

  Document& m_doc;
  EditingCommands& m_commands;
  Toolkit& m_tk;
  Window& m_window;
  PaintPoint m_origin{0, 0};
};

}  // namespace px
