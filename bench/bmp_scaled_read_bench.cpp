// LoadBmp of a 4000 x 3000 bitmap (12 MB of pixels) through the scaled read, which must seek to
// the 200 rows it samples instead of reading the whole file. The bytes the process reads are
// taken from the kernel's count (/proc/self/io, "rchar") around the timed loop.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "files/picture.h"
#include "files/picture_files.h"

namespace px {
namespace {

constexpr uint16_t kBenchWidth = 4000;
constexpr uint16_t kBenchHeight = 3000;

// The number of bytes this process has read through read() and its kind so far.
std::optional<uint64_t> BytesReadByProcess() {
  std::ifstream io("/proc/self/io");
  std::string key;
  uint64_t value = 0;
  while (io >> key >> value) {
    if (key == "rchar:") return value;
  }
  return std::nullopt;
}

// A temporary directory holding the bitmap, removed when the benchmark ends.
class BenchFile {
 public:
  BenchFile() {
    std::string templ = (std::filesystem::temp_directory_path() / "pixtor-bench-XXXXXX").string();
    if (mkdtemp(templ.data()) != nullptr) m_dir = templ;
  }
  ~BenchFile() {
    std::error_code ec;
    if (!m_dir.empty()) std::filesystem::remove_all(m_dir, ec);
  }
  BenchFile(const BenchFile&) = delete;
  BenchFile& operator=(const BenchFile&) = delete;

  bool Ok() const { return !m_dir.empty(); }
  std::string Name() const { return (m_dir / "big.bmp").string(); }

 private:
  std::filesystem::path m_dir;
};

void BM_LoadBmpScaled(benchmark::State& state) {
  BenchFile file;
  if (!file.Ok()) {
    state.SkipWithError("cannot make a temporary directory");
    return;
  }
  PictureFiles files;
  {
    // SaveBmp writes the big picture from a caller's buffer that holds it whole.
    Picture big;
    big.width = kBenchWidth;
    big.height = kBenchHeight;
    big.pixels.resize(std::size_t{kBenchWidth} * kBenchHeight);
    for (std::size_t i = 0; i < big.pixels.size(); ++i)
      big.pixels[i] = static_cast<uint8_t>(i % 251);
    Palette palette{};
    files.SaveBmp(file.Name(), palette, big);
    if (files.TakePictureFileError() != PictureFileCode::kOk) {
      state.SkipWithError("cannot write the bitmap");
      return;
    }
  }

  Palette palette{};
  Picture picture = MakePicture();
  const std::optional<uint64_t> before = BytesReadByProcess();
  if (!before) {
    state.SkipWithError("/proc/self/io is not available to count the bytes read");
    return;
  }
  for (auto _ : state) {
    files.LoadBmp(file.Name(), palette, picture);
    benchmark::DoNotOptimize(picture.pixels.data());
    if (files.TakePictureFileError() != PictureFileCode::kOk || picture.width != 320) {
      state.SkipWithError("LoadBmp failed");
      return;
    }
  }
  const std::optional<uint64_t> after = BytesReadByProcess();
  const double file_bytes = static_cast<double>(std::filesystem::file_size(file.Name()));
  const double read_bytes = static_cast<double>(after.value_or(*before) - *before);
  state.counters["bytes_read"] = benchmark::Counter(read_bytes, benchmark::Counter::kAvgIterations);
  state.counters["rows_read"] =
      benchmark::Counter(read_bytes / kBenchWidth, benchmark::Counter::kAvgIterations);
  state.counters["file_bytes"] = file_bytes;
}
BENCHMARK(BM_LoadBmpScaled)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace px
