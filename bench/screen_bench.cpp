// The screen kernels that run on every mouse poll or once per fill: flood fill over the whole
// screen, the File window's thumbnail, and saving and restoring a full-screen background.

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>

#include "files/picture.h"
#include "screen/flood_fill.h"
#include "screen/primitives.h"
#include "screen/stretch_put.h"
#include "screen/vga.h"

namespace px {
namespace {

constexpr uint8_t kBorder = 1;
constexpr uint8_t kPaper = 5;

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
BENCHMARK(FillPlainScreen);

void FillComb(benchmark::State& state) {
  // Border teeth in every odd column, open along the bottom row: 160 gaps of one pixel.
  Vga vga;
  vga.Memory().fill(kPaper);
  for (int16_t x = 1; x < kScreenWidth; x += 2) Line(vga, x, 0, x, 198, kBorder);
  uint8_t fill = 2;
  for (auto _ : state) {
    fill = fill == 2 ? 3 : 2;
    FloodFill(vga, 0, 0, kBorder, fill);
    benchmark::DoNotOptimize(vga.Memory().data());
  }
  state.SetItemsProcessed(state.iterations() * kScreenBytes);
}
BENCHMARK(FillComb);

void ThumbnailStretchPut(benchmark::State& state) {
  // The File window's preview: the 320 x 200 picture into 174 x 109.
  Vga vga;
  Picture picture = MakePicture();
  picture.width = kScreenWidth;
  picture.height = kScreenHeight;
  for (std::size_t i = 0; i < kMaxPicturePixels; ++i) picture.pixels[i] = static_cast<uint8_t>(i);
  for (auto _ : state) {
    StretchPut(vga, 73, 45, 247, 154, picture);
    benchmark::DoNotOptimize(vga.Memory().data());
  }
  state.SetItemsProcessed(state.iterations() * 174 * 109);
}
BENCHMARK(ThumbnailStretchPut);

void FullScreenGetAndPutImage(benchmark::State& state) {
  Vga vga;
  for (std::size_t i = 0; i < vga.Memory().size(); ++i) vga.Memory()[i] = static_cast<uint8_t>(i);
  Picture picture = MakePicture();
  for (auto _ : state) {
    GetImage(vga, 0, 0, vga.ClipRect().right, vga.ClipRect().bottom, picture);
    PutImage(vga, 0, 0, picture);
    benchmark::DoNotOptimize(vga.Memory().data());
  }
  state.SetBytesProcessed(state.iterations() * 2 * kScreenBytes);
}
BENCHMARK(FullScreenGetAndPutImage);

}  // namespace
}  // namespace px
