#pragma once
// The Rotate Block window (" Rotate Block", opened by the Blocks manipulator's "Rotate"): "+" and
// "-" turn the block by the step and draw it at once on the picture as it was when the window
// opened, the step's own "+" and "-" change the step (1..10), "Centre" picks the point the block
// turns about, and "Undo" takes the turned block away. The angle and the step keep their values
// for the whole run.

#include <cstdint>
#include <memory>

#include "editing/block_state.h"
#include "shell/editing_commands.h"
#include "toolkit/records.h"

namespace px {

class Toolkit;

class RotateWindow : public EditingModule {
 public:
  // Adds the thirteen controls to `window`, which the shell has set up.
  RotateWindow(const EditingContext& context, Window& window,
               std::shared_ptr<BlockSelection> selection);

  // The Rotate command, run from the Blocks manipulator: takes the Blocks window off the screen,
  // stores the screen as the picture every turn is drawn on, runs the window, and leaves the
  // Blocks window to be drawn again over the result. Returns the window's result.
  uint16_t Run() override;

  int32_t Angle() const { return m_angle; }
  uint8_t Step() const { return m_step; }

 private:
  uint16_t TurnTo(int32_t angle);
  uint16_t PickCentre();
  uint16_t Undo();
  void DrawRotatedBlock();
  void DrawAngleDisplay(int32_t wx, int32_t wy);
  void DrawStepDisplay(int32_t wx, int32_t wy);

  Document& m_doc;
  EditingCommands& m_commands;
  Toolkit& m_tk;
  Window& m_window;
  std::shared_ptr<BlockSelection> m_selection;
  int32_t m_angle = 0;
  uint8_t m_step = 10;
};

}  // namespace px
