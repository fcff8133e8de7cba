#pragma once
// One run of a drawing tool of the Editor window. The run takes the window off the screen,
// stores the screen into the main picture as the undo snapshot, draws on the screen until Esc or
// a right click, and puts the window back.

#include <cstdint>
#include <functional>
#include <utility>

#include "editing/paint_devices.h"
#include "editing/tool_shapes.h"
#include "files/picture.h"

namespace px {

// How a tool run takes its window off the screen and puts it back (the toolkit's
// RestoreBackground and OpenWindow of the window that runs the tool).
struct ToolWindow {
  std::function<void()> restore_background;
  std::function<void()> open_window;
};

class DrawingTools {
 public:
  // `store_screen` stores the screen into `main_picture` as the shell does, which is where the
  // work becomes unsaved when the picture really changed: a run that draws nothing leaves it
  // saved.
  DrawingTools(PaintDevices devices, Picture& main_picture, std::function<void()> store_screen,
               DrawingColours colours)
      : m_dev(devices),
        m_main(main_picture),
        m_store_screen(std::move(store_screen)),
        m_colours(colours) {}

  // Runs `tool` once and returns 283, which keeps the window open.
  uint16_t RunTool(Tool tool, const ToolWindow& window);

 private:
  // Each acts only on presses numbered above `started` (and on the Enter key).
  void RunStamps(Tool tool, uint32_t started);
  void RunRubberBand(Tool tool, uint32_t started);
  void RunPolyline(uint32_t started);
  void StoreScreen();
  void ShowMainPicture();

  PaintDevices m_dev;
  Picture& m_main;
  std::function<void()> m_store_screen;
  DrawingColours m_colours;
};

}  // namespace px
