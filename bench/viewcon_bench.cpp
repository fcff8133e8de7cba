// Viewcon converting a directory of 1000 full-screen pictures with one pattern each way: BMP to
// BLK, then BLK back to BMP.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "converter/viewcon.h"
#include "files/picture.h"
#include "files/picture_files.h"
#include "host/headless_host.h"

namespace px {
namespace {

constexpr int kPictures = 1000;
// Banner, "Create" line, banner, thanks: six lines per converted file.
constexpr std::size_t kLinesPerFile = 6;

static void BM_ViewconPatternRoundTrip(benchmark::State& state) {
  std::string templ = (std::filesystem::temp_directory_path() / "viewcon-bench-XXXXXX").string();
  if (mkdtemp(templ.data()) == nullptr) {
    state.SkipWithError("mkdtemp failed");
    return;
  }
  const std::string dir = templ + "/";
  Palette palette{};
  for (std::size_t i = 0; i < palette.size(); ++i) palette[i] = static_cast<uint8_t>(i % 64);
  Picture picture = MakePicture();
  picture.width = 320;
  picture.height = 200;
  PictureFiles files;
  for (int n = 0; n < kPictures; ++n) {
    for (std::size_t i = 0; i < kMaxPicturePixels; ++i) {
      picture.pixels[i] = static_cast<uint8_t>(i * 7 + static_cast<std::size_t>(n));
    }
    char name[32];
    std::snprintf(name, sizeof name, "p%04d.bmp", n);
    files.SaveBmp(dir + name, palette, picture);
  }
  if (files.TakePictureFileError() != PictureFileCode::kOk)
    state.SkipWithError("could not write the pictures");

  // The patterns name their directory, where they are searched and their outputs written.
  const std::string program = "viewcon";
  for (auto _ : state) {
    HeadlessHost host;
    RunViewcon(host, {program, dir + "*.bmp", "-b"});
    RunViewcon(host, {program, dir + "*.blk", "-w"});
    if (host.ConsoleLines().size() != 2 * kPictures * kLinesPerFile) {
      state.SkipWithError("not every picture was converted");
      break;
    }
  }
  state.counters["files_per_second"] =
      benchmark::Counter(2.0 * kPictures, benchmark::Counter::kIsIterationInvariantRate);
  std::error_code ec;
  std::filesystem::remove_all(templ, ec);
}

BENCHMARK(BM_ViewconPatternRoundTrip)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace px
