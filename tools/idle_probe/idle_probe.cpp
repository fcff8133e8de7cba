// idle_probe [seconds] [--echo]
//
// Shows a test picture (the 256 colours in a 16 x 16 grid, the arrow pointer following the mouse)
// in the SDL window and polls it the way an idle window loop does: a key, the left button, the
// right button, over and over. At the end it prints the CPU time it used against the wall time.
// With --echo it prints every key byte and button change, and stops at Alt-X (the close button).
#include <sys/resource.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "host/sdl_host.h"

namespace {

double CpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
         static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// A DAC of 16 hues in 16 brightness steps: entry 16 * row + column.
void FillTestPalette(std::array<uint8_t, px::kDacBytes>& dac) {
  static constexpr int kHues[16][3] = {{63, 63, 63}, {63, 0, 0},   {63, 32, 0},  {63, 63, 0},
                                       {32, 63, 0},  {0, 63, 0},   {0, 63, 32},  {0, 63, 63},
                                       {0, 32, 63},  {0, 0, 63},   {32, 0, 63},  {63, 0, 63},
                                       {63, 0, 32},  {48, 32, 16}, {16, 48, 48}, {40, 40, 40}};
  for (int row = 0; row < 16; ++row) {
    for (int column = 0; column < 16; ++column) {
      const int entry = 16 * row + column;
      for (int channel = 0; channel < 3; ++channel) {
        dac[3 * entry + channel] = static_cast<uint8_t>(kHues[column][channel] * (row + 1) / 16);
      }
    }
  }
}

void FillTestPicture(std::array<uint8_t, px::kScreenBytes>& screen) {
  for (int y = 0; y < px::kScreenHeight; ++y) {
    for (int x = 0; x < px::kScreenWidth; ++x) {
      const int column = x / 20;             // 16 columns of 20 pixels
      const int row = std::min(y / 12, 15);  // 16 rows of 12 pixels, the last one taller
      screen[y * px::kScreenWidth + x] = static_cast<uint8_t>(16 * row + column);
    }
  }
  // A white frame round the edge shows that no pixel row or column is cut off.
  for (int x = 0; x < px::kScreenWidth; ++x) {
    screen[x] = 15;
    screen[(px::kScreenHeight - 1) * px::kScreenWidth + x] = 15;
  }
  for (int y = 0; y < px::kScreenHeight; ++y) {
    screen[y * px::kScreenWidth] = 15;
    screen[y * px::kScreenWidth + px::kScreenWidth - 1] = 15;
  }
}

}  // namespace

int main(int argc, char** argv) {
  double seconds = 10;
  bool echo = false;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--echo") == 0) {
      echo = true;
    } else {
      seconds = std::atof(argv[i]);
    }
  }
  std::array<uint8_t, px::kScreenBytes> screen{};
  std::array<uint8_t, px::kDacBytes> dac{};
  FillTestPalette(dac);
  FillTestPicture(screen);

  px::SdlHost host(px::WindowOptionsFromEnvironment("Pixtor"));
  host.AttachScreen(screen, dac);
  const std::string reason = host.EnterGraphicsMode();
  if (!reason.empty()) {
    host.WriteLine(reason);
    return 0;
  }
  host.SetPointerShape(
      px::CursorShape{{0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF,
                       0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF},
                      {0x8000, 0xC000, 0xA000, 0x9000, 0x8800, 0xBC00, 0xF000, 0x9800, 0x1800,
                       0x0800, 0, 0, 0, 0, 0, 0}});
  host.SetPointerVisible(true);

  const auto wall_start = std::chrono::steady_clock::now();
  const double cpu_start = CpuSeconds();
  uint64_t polls = 0;
  uint16_t last_buttons = 0;
  bool extended = false;
  for (;;) {
    const double elapsed =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - wall_start).count();
    if (elapsed >= seconds) break;
    ++polls;
    const int byte = host.ReadKeyByte();
    if (byte >= 0) {
      if (echo) host.WriteLine("key byte " + std::to_string(byte));
      if (extended && byte == 45) break;  // Alt-X
      extended = byte == 0;
      continue;
    }
    const px::MouseState left = host.ReadMouse();
    const px::MouseState right = host.ReadMouse();
    const uint16_t buttons = static_cast<uint16_t>(left.buttons | right.buttons);
    if (echo && buttons != last_buttons) {
      host.WriteLine("buttons " + std::to_string(buttons) + " at " + std::to_string(left.x / 2) +
                     "," + std::to_string(left.y));
    }
    last_buttons = buttons;
  }
  const double wall =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - wall_start).count();
  const double cpu = CpuSeconds() - cpu_start;
  char line[200];
  std::snprintf(line, sizeof line,
                "cpu %.3f s in %.3f s wall: %.2f %% of one core (%llu polls, %llu frames)", cpu,
                wall, wall > 0 ? 100.0 * cpu / wall : 0.0, static_cast<unsigned long long>(polls),
                static_cast<unsigned long long>(host.PresentCount()));
  host.WriteLine(line);
  host.LeaveGraphicsMode();
  return 0;
}
