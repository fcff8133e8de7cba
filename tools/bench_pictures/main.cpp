// Writes the pictures that bench/compare.sh converts: DIR/small.bmp (320 x 200), DIR/large.bmp
// (4000 x 3000) and DIR/pattern/p0000.bmp .. p0999.bmp (320 x 200 each, all different), every
// one an uncompressed 8-bit bitmap with a full colour table, as the converters read them.

#include <sys/stat.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int kPatternFiles = 1000;

void PutLe(std::vector<uint8_t>& bytes, std::size_t at, uint32_t value, int size) {
  for (int i = 0; i < size; ++i)
    bytes[at + static_cast<std::size_t>(i)] = (value >> (8 * i)) & 0xFF;
}

// A bitmap whose pixels and colours depend on `seed`, so no two files of the pattern are alike.
std::vector<uint8_t> Bitmap(int width, int height, int seed) {
  const std::size_t row = (static_cast<std::size_t>(width) + 3) / 4 * 4;
  constexpr std::size_t kHeader = 14 + 40 + 256 * 4;
  std::vector<uint8_t> bytes(kHeader + row * static_cast<std::size_t>(height), 0);
  bytes[0] = 'B';
  bytes[1] = 'M';
  PutLe(bytes, 2, static_cast<uint32_t>(bytes.size()), 4);
  PutLe(bytes, 10, kHeader, 4);
  PutLe(bytes, 14, 40, 4);
  PutLe(bytes, 18, static_cast<uint32_t>(width), 4);
  PutLe(bytes, 22, static_cast<uint32_t>(height), 4);
  PutLe(bytes, 26, 1, 2);
  PutLe(bytes, 28, 8, 2);
  PutLe(bytes, 34, static_cast<uint32_t>(row * static_cast<std::size_t>(height)), 4);
  PutLe(bytes, 46, 256, 4);
  for (int i = 0; i < 256; ++i) {
    const std::size_t at = 54 + static_cast<std::size_t>(i) * 4;
    bytes[at] = static_cast<uint8_t>(i * 4 + seed);
    bytes[at + 1] = static_cast<uint8_t>(255 - i);
    bytes[at + 2] = static_cast<uint8_t>(i * 7 + seed * 3);
  }
  for (int y = 0; y < height; ++y) {
    uint8_t* line = bytes.data() + kHeader + static_cast<std::size_t>(y) * row;
    for (int x = 0; x < width; ++x) line[x] = static_cast<uint8_t>((x ^ y) + x / 5 + seed);
  }
  return bytes;
}

bool Write(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return false;
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  return std::fclose(file) == 0 && written;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: bench_pictures DIR\n");
    return 2;
  }
  const std::string dir = std::string(argv[1]) + "/";
  if (mkdir((dir + "pattern").c_str(), 0755) != 0 && errno != EEXIST) {
    std::perror((dir + "pattern").c_str());
    return 1;
  }
  bool ok = Write(dir + "small.bmp", Bitmap(320, 200, 0));
  ok = ok && Write(dir + "large.bmp", Bitmap(4000, 3000, 1));
  for (int n = 0; ok && n < kPatternFiles; ++n) {
    char name[32];
    std::snprintf(name, sizeof name, "pattern/p%04d.bmp", n);
    ok = Write(dir + name, Bitmap(320, 200, n));
  }
  if (!ok) {
    std::perror(dir.c_str());
    return 1;
  }
  return 0;
}
