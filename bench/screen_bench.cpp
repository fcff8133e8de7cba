// The screen kernels that run on every mouse poll: the File window's thumbnail, and saving and
// restoring a full-screen background (flood fill is in flood_fill_bench.cpp).

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>

#include "files/picture.h"
#include "screen/primitives.h"
#include "screen/stretch_put.h"
#include "screen/vga.h"

namespace px {
namespace {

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
