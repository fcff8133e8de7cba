#pragma once
// Where the 320 x 200 screen lies in a desktop window, and the one mapping between window pixels
// and screen pixels. The screen is drawn at the largest integer scale that fits, centred, with
// black bars around it; with the 4:3 aspect each screen pixel is 1.2 times taller than wide, as
// on a VGA monitor, so 200 rows fill 240 units per scale step.

namespace px {

struct Viewport {
  int x = 0;  // left edge of the picture inside the window
  int y = 0;  // top edge
  int width = 0;
  int height = 0;
};

struct PixelPoint {
  int x = 0;
  int y = 0;
};

struct WindowSize {
  int width = 0;
  int height = 0;
};

// The window size of an integer scale (1 gives 320 x 200, or 320 x 240 with the 4:3 aspect).
WindowSize WindowSizeForScale(int scale, bool aspect);

// The largest integer scale whose picture fits the window; 0 when even scale 1 does not fit.
int IntegerScaleThatFits(int window_width, int window_height, bool aspect);

// The picture's place in a window: the largest integer scale that fits, centred. A window smaller
// than scale 1 shows the whole picture shrunk to fit, keeping its shape.
Viewport ComputeViewport(int window_width, int window_height, bool aspect);

// The screen pixel under a window pixel. Points in the black bars or outside the window (the
// desktop reports those while a button is held) are clamped to the nearest edge of the screen.
PixelPoint ScreenFromWindow(const Viewport& viewport, int window_x, int window_y);

// The window pixel at the middle of the window pixels showing a screen pixel: mapped back by
// ScreenFromWindow it gives that screen pixel again. Screen coordinates are clamped first.
PixelPoint WindowFromScreen(const Viewport& viewport, int screen_x, int screen_y);

}  // namespace px
