#pragma once
// The devices an editing test paints with, over the scripted headless host: a screen filled with
// a pattern of colours above 15, so that the colours the tests draw with stand out.

#include <cstdint>

#include "editing/paint_devices.h"
#include "files/picture.h"
#include "host/headless_host.h"
#include "screen/keyboard.h"
#include "screen/mouse.h"
#include "screen/timer.h"
#include "screen/vga.h"
#include "support/screen_probe.h"
#include "toolkit/events.h"

namespace px::test {

template <typename HostType = HeadlessHost>
struct PaintRig {
  PaintRig() {
    mouse.MouseInit();
    FillPattern(vga.Memory(), 11);
  }

  PaintDevices Devices() { return {vga, mouse, timer, events}; }
  DrawingColours Colours() { return {fore_colour, back_colour}; }

  HostType host;
  Vga vga{&host};
  Keyboard keyboard{host};
  Mouse mouse{host};
  Timer timer{host};
  Events events{keyboard, mouse};
  Picture main_picture = MakePicture();
  uint8_t fore_colour = 10;
  uint8_t back_colour = 9;
};

// A left-button drag through `points`: press at the first, one step to each of the others with
// the button held, release at the last.
inline void ScriptDrag(HeadlessHost& host, std::initializer_list<Point> points) {
  bool first = true;
  for (const auto& [x, y] : points) {
    host.MoveMouse(x, y);
    if (first) host.PressButton(MouseButton::kLeft);
    first = false;
  }
  host.ReleaseButton(MouseButton::kLeft);
}

// A click of the left button at (x, y) that one poll sees held.
inline void ScriptClick(HeadlessHost& host, int x, int y) {
  host.MoveMouse(x, y);
  host.Click(MouseButton::kLeft);
}

inline void ScriptRightClick(HeadlessHost& host) {
  host.Click(MouseButton::kRight);
}

}  // namespace px::test
