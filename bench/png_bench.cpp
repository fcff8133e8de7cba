// LoadPng and PngFileBytes of a 320 x 200 picture in memory, beside LoadBmp: the work a PNG
// conversion adds to a BMP one, without the program's start-up. The picture is diagonal bands
// with a little noise, so that deflate has work of the usual kind.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "files/byte_source.h"
#include "files/picture.h"
#include "files/picture_files.h"

namespace px {
namespace {

Picture BenchPicture() {
  Picture picture = MakePicture();
  picture.width = 320;
  picture.height = 200;
  uint32_t noise = 1;
  for (std::size_t y = 0; y < 200; ++y) {
    for (std::size_t x = 0; x < 320; ++x) {
      noise = noise * 1103515245u + 12345u;
      picture.pixels[y * 320 + x] = static_cast<uint8_t>((x + y) / 3 + (noise >> 30));
    }
  }
  return picture;
}

Palette BenchPalette() {
  Palette palette{};
  for (std::size_t i = 0; i < palette.size(); ++i) palette[i] = static_cast<uint8_t>(i * 7 % 64);
  return palette;
}

void BM_PngFileBytes(benchmark::State& state) {
  const Picture picture = BenchPicture();
  const Palette palette = BenchPalette();
  std::size_t size = 0;
  for (auto _ : state) {
    const std::optional<std::vector<uint8_t>> bytes = PngFileBytes(palette, picture);
    size = bytes ? bytes->size() : 0;
    benchmark::DoNotOptimize(size);
  }
  state.counters["file_bytes"] = static_cast<double>(size);
}
BENCHMARK(BM_PngFileBytes);

void BM_LoadPng(benchmark::State& state) {
  const std::vector<uint8_t> bytes = PngFileBytes(BenchPalette(), BenchPicture()).value();
  Picture picture = MakePicture();
  Palette palette{};
  PictureFiles files;
  for (auto _ : state) {
    MemorySource source(bytes);
    files.LoadPng(source, palette, picture);
    benchmark::DoNotOptimize(files.TakePictureFileError());
  }
}
BENCHMARK(BM_LoadPng);

void BM_LoadBmp(benchmark::State& state) {
  const std::vector<uint8_t> bytes = BmpFileBytes(BenchPalette(), BenchPicture()).value();
  Picture picture = MakePicture();
  Palette palette{};
  PictureFiles files;
  for (auto _ : state) {
    MemorySource source(bytes);
    files.LoadBmp(source, palette, picture);
    benchmark::DoNotOptimize(files.TakePictureFileError());
  }
}
BENCHMARK(BM_LoadBmp);

}  // namespace
}  // namespace px
