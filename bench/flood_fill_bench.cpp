// Flood fill over whole screens: a plain one and the hard ones (a comb of one-pixel teeth, a
// spiral corridor, noise with pixels of the fill colour, a screen already in the fill colour).
// FillHardScreensWorst fills each hard screen once per iteration and reports the slowest fill as
// the iteration's time, so one figure says how bad the worst case is.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "files/picture.h"
#include "screen/flood_fill.h"
#include "screen/primitives.h"
#include "screen/vga.h"

namespace px {
namespace {

constexpr uint8_t kBorder = 1;
constexpr uint8_t kFill = 2;
constexpr uint8_t kPaper = 5;

using Screen = std::array<uint8_t, kScreenBytes>;

struct HardScreen {
  std::string name;
  Screen pixels;
  int16_t seed_x;
  int16_t seed_y;
};

uint8_t& PixelAt(Screen& screen, int x, int y) {
  return screen[static_cast<std::size_t>(y * kScreenWidth + x)];
}

// Border teeth in every odd column, open along the bottom row: 160 gaps of one pixel.
HardScreen Comb() {
  HardScreen s{"comb", {}, 0, 0};
  s.pixels.fill(kPaper);
  for (int x = 1; x < kScreenWidth; x += 2) {
    for (int y = 0; y < kScreenHeight - 1; ++y) PixelAt(s.pixels, x, y) = kBorder;
  }
  return s;
}

// A corridor one pixel wide spiralling inwards from the top-left corner between walls one pixel
// thick: a turtle carves forward and turns right where the cell two ahead is off the screen or
// already carved.
HardScreen Spiral() {
  HardScreen s{"spiral", {}, 0, 0};
  s.pixels.fill(kBorder);
  constexpr int kDx[] = {1, 0, -1, 0};
  constexpr int kDy[] = {0, 1, 0, -1};
  const auto open = [&](int x, int y) {
    return x >= 0 && x < kScreenWidth && y >= 0 && y < kScreenHeight &&
           PixelAt(s.pixels, x, y) == kBorder;
  };
  const auto can_step = [&](int x, int y, int d) {
    const int nx = x + kDx[d];
    const int ny = y + kDy[d];
    const int ax = nx + kDx[d];
    const int ay = ny + kDy[d];
    const bool ahead_clear = ax < 0 || ax >= kScreenWidth || ay < 0 || ay >= kScreenHeight ||
                             PixelAt(s.pixels, ax, ay) == kBorder;
    return open(nx, ny) && ahead_clear;
  };
  int x = 0;
  int y = 0;
  int d = 0;
  PixelAt(s.pixels, x, y) = kPaper;
  for (;;) {
    if (!can_step(x, y, d)) {
      d = (d + 1) % 4;
      if (!can_step(x, y, d)) break;
    }
    x += kDx[d];
    y += kDy[d];
    PixelAt(s.pixels, x, y) = kPaper;
  }
  return s;
}

// Random pixels: a tenth of the border colour, a twentieth of the fill colour, the rest of three
// other colours. Stray pixels of the fill colour in a wide open area are what a fill that used
// the fill colour as its own mark found hardest.
HardScreen Noise() {
  HardScreen s{"noise", {}, 160, 100};
  uint32_t state = 12345;
  for (auto& pixel : s.pixels) {
    state = state * 1664525u + 1013904223u;
    const uint32_t roll = (state >> 16) % 100;
    pixel = roll < 10 ? kBorder : roll < 15 ? kFill : static_cast<uint8_t>(3 + roll % 3);
  }
  PixelAt(s.pixels, s.seed_x, s.seed_y) = kPaper;
  return s;
}

HardScreen AllFillColour() {
  HardScreen s{"all in the fill colour", {}, 160, 100};
  s.pixels.fill(kFill);
  return s;
}

std::vector<HardScreen> HardScreens() {
  return {Comb(), Spiral(), Noise(), AllFillColour()};
}

// Times one fill of the screen, laid fresh into the Vga first.
double SecondsToFill(Vga& vga, const HardScreen& screen) {
  vga.Memory() = screen.pixels;
  const auto start = std::chrono::steady_clock::now();
  FloodFill(vga, screen.seed_x, screen.seed_y, kBorder, kFill);
  const auto end = std::chrono::steady_clock::now();
  benchmark::DoNotOptimize(vga.Memory().data());
  return std::chrono::duration<double>(end - start).count();
}

void FillHardScreen(benchmark::State& state, const HardScreen& screen) {
  Vga vga;
  for (auto _ : state) state.SetIterationTime(SecondsToFill(vga, screen));
  state.SetItemsProcessed(state.iterations() * kScreenBytes);
}

void FillHardScreensWorst(benchmark::State& state) {
  const std::vector<HardScreen> screens = HardScreens();
  Vga vga;
  for (auto _ : state) {
    double worst = 0;
    for (const HardScreen& screen : screens) worst = std::max(worst, SecondsToFill(vga, screen));
    state.SetIterationTime(worst);
  }
}
BENCHMARK(FillHardScreensWorst)->UseManualTime()->Unit(benchmark::kMicrosecond);

void FillPlainScreen(benchmark::State& state) {
  Vga vga;
  uint8_t fill = 2;
  for (auto _ : state) {
    // Alternating fill colours refill the whole screen every time without resetting it.
    fill = fill == 2 ? 3 : 2;
    FloodFill(vga, 160, 100, kBorder, fill);
    benchmark::DoNotOptimize(vga.Memory().data());
  }
  state.SetItemsProcessed(state.iterations() * kScreenBytes);
}
BENCHMARK(FillPlainScreen)->Unit(benchmark::kMicrosecond);

// One benchmark per hard screen, registered at start-up so that each shows its own figure.
const bool kRegistered = [] {
  static const std::vector<HardScreen> screens = HardScreens();
  for (const HardScreen& screen : screens) {
    benchmark::RegisterBenchmark(("FillHardScreen/" + screen.name).c_str(), FillHardScreen, screen)
        ->UseManualTime()
        ->Unit(benchmark::kMicrosecond);
  }
  return true;
}();

}  // namespace
}  // namespace px
