#pragma once
// A whole toolkit over the headless host, as the program builds it: the devices, the font table,
// the Toolkit, the graphics mode and the shipped interface font px.fnt (6 x 8).

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "fonts/fonts.h"
#include "host/headless_host.h"
#include "screen/keyboard.h"
#include "screen/mouse.h"
#include "screen/primitives.h"
#include "screen/timer.h"
#include "screen/vga.h"
#include "toolkit/events.h"
#include "toolkit/toolkit.h"

#ifndef PX_ASSETS_DIR
#error "PX_ASSETS_DIR names the folder of the generated data files (tests/CMakeLists.txt sets it)"
#endif

namespace px::test {

inline std::string UiFontPath() {
  return std::string(PX_ASSETS_DIR) + "/px.fnt";
}

struct ToolkitRig {
  ToolkitRig() {
    mouse.MouseInit();
    SetGraphicsMode(vga);
    tk.DataDirectories = {PX_ASSETS_DIR};
    EXPECT_EQ(InitToolkit(tk, "px.fnt"), kStartupOk);
  }

  uint8_t Pixel(int x, int y) const { return vga.Memory()[y * kScreenWidth + x]; }
  // A picture under the windows in which every pixel differs from its neighbours, so that a
  // background put back one pixel off, or not at all, shows.
  void FillPattern() {
    for (int i = 0; i < kScreenBytes; ++i)
      vga.Memory()[i] = static_cast<uint8_t>((i * 7 + i / 320) % 251 + 3);
  }

  HeadlessHost host;
  Vga vga{&host};
  Mouse mouse{host};
  Keyboard keyboard{host};
  Timer timer{host};
  Events events{keyboard, mouse};
  Fonts fonts;
  Toolkit tk{vga, mouse, keyboard, timer, events, fonts, host};
};

}  // namespace px::test
