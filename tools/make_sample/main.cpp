// Writes a sample picture of the project's own making: a 320 x 200 8-bit bitmap with a smooth
// palette, a diagonal rainbow gradient, rings and a shaded disc, and the word VIEWCON drawn from
// thick strokes with a shadow.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "files/picture.h"
#include "files/picture_files.h"

namespace {

constexpr int kWidth = 320;
constexpr int kHeight = 200;
// Entries 0..191 are a hue wheel; 192..255 a grey ramp from black to white.
constexpr int kHues = 192;
constexpr int kBlack = 192;
constexpr int kWhite = 255;

// How each channel behaves in the six segments of the hue wheel: full, rising, falling or off.
enum Channel { kOff, kFull, kRise, kFall };
constexpr Channel kHueShape[6][3] = {
    {kFull, kRise, kOff}, {kFall, kFull, kOff}, {kOff, kFull, kRise},
    {kOff, kFall, kFull}, {kRise, kOff, kFull}, {kFull, kOff, kFall},
};

px::Palette MakePalette() {
  px::Palette palette{};
  for (int i = 0; i < kHues; ++i) {
    const int rise = (i % 32) * 63 / 31;
    for (int c = 0; c < 3; ++c) {
      int value = 0;
      switch (kHueShape[i / 32][c]) {
        case kFull:
          value = 63;
          break;
        case kRise:
          value = rise;
          break;
        case kFall:
          value = 63 - rise;
          break;
        case kOff:
          break;
      }
      palette[static_cast<std::size_t>(i) * 3 + static_cast<std::size_t>(c)] =
          static_cast<uint8_t>(value);
    }
  }
  for (int i = 0; i < 64; ++i) {
    for (int c = 0; c < 3; ++c) {
      palette[static_cast<std::size_t>(kBlack + i) * 3 + static_cast<std::size_t>(c)] =
          static_cast<uint8_t>(i);
    }
  }
  return palette;
}

class Canvas {
 public:
  Canvas() : m_picture(px::MakePicture()) {
    m_picture.width = kWidth;
    m_picture.height = kHeight;
  }

  void Set(int x, int y, int colour) {
    if (x < 0 || y < 0 || x >= kWidth || y >= kHeight) return;
    m_picture.pixels[static_cast<std::size_t>(y * kWidth + x)] = static_cast<uint8_t>(colour);
  }

  // A stroke of the given radius from (x1, y1) to (x2, y2): every pixel whose centre lies within
  // the radius of the segment.
  void Stroke(double x1, double y1, double x2, double y2, double radius, int colour) {
    const int left = static_cast<int>(std::floor(std::min(x1, x2) - radius));
    const int right = static_cast<int>(std::ceil(std::max(x1, x2) + radius));
    const int top = static_cast<int>(std::floor(std::min(y1, y2) - radius));
    const int bottom = static_cast<int>(std::ceil(std::max(y1, y2) + radius));
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    const double length2 = dx * dx + dy * dy;
    for (int y = top; y <= bottom; ++y) {
      for (int x = left; x <= right; ++x) {
        double t = length2 > 0 ? ((x - x1) * dx + (y - y1) * dy) / length2 : 0.0;
        t = std::clamp(t, 0.0, 1.0);
        const double ex = x - (x1 + t * dx);
        const double ey = y - (y1 + t * dy);
        if (ex * ex + ey * ey <= radius * radius) Set(x, y, colour);
      }
    }
  }

  const px::Picture& Picture() const { return m_picture; }

 private:
  px::Picture m_picture;
};

struct Segment {
  double x1, y1, x2, y2;
};

// The letters on a grid 4 units wide and 6 high.
const std::vector<std::vector<Segment>>& Letters() {
  static const std::vector<std::vector<Segment>> letters = {
      {{0, 0, 2, 6}, {2, 6, 4, 0}},                              // V
      {{2, 0, 2, 6}, {1, 0, 3, 0}, {1, 6, 3, 6}},                // I
      {{0, 0, 0, 6}, {0, 0, 4, 0}, {0, 3, 3, 3}, {0, 6, 4, 6}},  // E
      {{0, 0, 1, 6}, {1, 6, 2, 2}, {2, 2, 3, 6}, {3, 6, 4, 0}},  // W
      {{4, 0, 0, 0}, {0, 0, 0, 6}, {0, 6, 4, 6}},                // C
      {{0, 0, 4, 0}, {4, 0, 4, 6}, {4, 6, 0, 6}, {0, 6, 0, 0}},  // O
      {{0, 6, 0, 0}, {0, 0, 4, 6}, {4, 6, 4, 0}},                // N
  };
  return letters;
}

void DrawWord(Canvas& canvas, int left, int top, int shadow, int colour) {
  constexpr double kUnitX = 7.0;
  constexpr double kUnitY = 6.0;
  constexpr double kAdvance = 36.0;
  constexpr double kRadius = 2.5;
  for (int pass = 0; pass < 2; ++pass) {
    const double offset = pass == 0 ? 2.0 : 0.0;
    const int ink = pass == 0 ? shadow : colour;
    double x0 = left + offset;
    for (const auto& letter : Letters()) {
      for (const Segment& s : letter) {
        canvas.Stroke(x0 + s.x1 * kUnitX, top + offset + s.y1 * kUnitY, x0 + s.x2 * kUnitX,
                      top + offset + s.y2 * kUnitY, kRadius, ink);
      }
      x0 += kAdvance;
    }
  }
}

px::Picture MakePicture() {
  Canvas canvas;
  // A diagonal rainbow over the whole picture.
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) canvas.Set(x, y, (x * kHues / kWidth + y / 2) % kHues);
  }
  // Rings in the grey ramp around the left centre.
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const double d = std::hypot(x - 70.0, y - 70.0);
      if (d <= 55.0 && static_cast<int>(d) / 6 % 2 == 0) {
        canvas.Set(x, y, kBlack + 20 + static_cast<int>(d * 43.0 / 55.0));
      }
    }
  }
  // A disc shaded from a highlight at its upper left.
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      if (std::hypot(x - 250.0, y - 65.0) > 45.0) continue;
      const double light = std::hypot(x - 235.0, y - 50.0);
      canvas.Set(x, y, kWhite - std::min(63, static_cast<int>(light * 63.0 / 75.0)));
    }
  }
  DrawWord(canvas, 34, 132, kBlack, kWhite);
  return canvas.Picture();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "Usage: make_sample OUT.bmp\n");
    return 2;
  }
  const std::string name = argv[1];
  px::PictureFiles files;
  files.SaveBmp(name, MakePalette(), MakePicture());
  const px::PictureFileCode code = files.TakePictureFileError();
  if (code != px::PictureFileCode::kOk) {
    std::fprintf(stderr, "make_sample: %s: %s\n", name.c_str(),
                 std::string(px::PictureFileErrorText(code)).c_str());
    return 1;
  }
  return 0;
}
