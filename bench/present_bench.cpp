// One frame of the SDL backend: the screen memory through the DAC with the pointer composited,
// then the texture update and the copy to the window.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "host/frame.h"
#include "host/sdl_host.h"

namespace px {
namespace {

struct FrameFixture {
  FrameFixture() {
    for (int i = 0; i < kScreenBytes; ++i) screen[i] = static_cast<uint8_t>(i * 7 + i / 320);
    for (int i = 0; i < kDacBytes; ++i) dac[i] = static_cast<uint8_t>((i * 5) % 64);
    pointer.visible = true;
    pointer.shape.screen_mask.fill(0xFFFF);
    pointer.shape.cursor_mask = {0x8000, 0xC000, 0xA000, 0x9000, 0x8800, 0xBC00, 0xF000, 0x9800,
                                 0x1800, 0x0800, 0,      0,      0,      0,      0,      0};
    pointer.x = 150;
    pointer.y = 90;
  }
  std::array<uint8_t, kScreenBytes> screen;
  std::array<uint8_t, kDacBytes> dac;
  PointerImage pointer;
};

// The conversion of 64000 indices through the DAC plus the pointer, the pure part of a present.
void BM_ConvertFrame(benchmark::State& state) {
  FrameFixture f;
  std::vector<uint32_t> out(kScreenBytes);
  for (auto _ : state) {
    ConvertFrame(f.screen, f.dac, f.pointer, out, kScreenWidth);
    benchmark::DoNotOptimize(out.data());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kScreenBytes);
}
BENCHMARK(BM_ConvertFrame);

// The check made before each possible frame: has the screen memory or the DAC changed?
void BM_ChangeCheck(benchmark::State& state) {
  FrameFixture f;
  FrameFixture shown;
  for (auto _ : state) {
    const bool changed = std::memcmp(f.screen.data(), shown.screen.data(), kScreenBytes) != 0 ||
                         std::memcmp(f.dac.data(), shown.dac.data(), kDacBytes) != 0;
    benchmark::DoNotOptimize(changed);
  }
}
BENCHMARK(BM_ChangeCheck);

// A whole present through SDL: conversion into the locked streaming texture, the copy to the
// window and the page flip. Uses SDL's dummy video driver unless SDL_VIDEODRIVER says otherwise,
// so the number is the CPU side of a present (a software renderer).
void BM_SdlPresent(benchmark::State& state) {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  FrameFixture f;
  SdlHost host(SdlWindowOptions{"Pixtor bench", 3, false});
  host.AttachScreen(f.screen, f.dac);
  if (!host.EnterGraphicsMode().empty()) {
    state.SkipWithError("no SDL video driver");
    return;
  }
  host.SetPointerVisible(true);
  int i = 0;
  for (auto _ : state) {
    f.screen[i++ % kScreenBytes] ^= 1;
    host.Present();
  }
  host.LeaveGraphicsMode();
}
BENCHMARK(BM_SdlPresent)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace px
