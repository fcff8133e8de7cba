#pragma once
// Golden images for whole windows: the screen as shown (through the DAC, pointer composited) is
// compared with a small reference PNG under tests/golden/. A missing reference is written when
// PIXTOR_WRITE_GOLDEN=1 is set; a mismatch (or a reference still missing) writes the actual
// picture beside the reference as NAME.actual.png, so both can be looked at. tests/golden/README.md
// says how to regenerate.

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "host/headless_host.h"
#include "host/png_file.h"

namespace px::test {

// A part of the screen in screen pixels: the window to compare, frame and shadow included.
struct ScreenArea {
  int x = 0;
  int y = 0;
  int width = kScreenWidth;
  int height = kScreenHeight;
};

struct GoldenOptions {
  std::string directory;       // where NAME.png lives
  bool write_missing = false;  // write a missing reference instead of failing
};

// tests/golden of the source tree, and write_missing from PIXTOR_WRITE_GOLDEN ("1" turns it on).
GoldenOptions DefaultGoldenOptions();

// `area` of `image` (an image of the whole screen at scale 1). Empty when the area does not lie
// on the image.
RgbImage Crop(const RgbImage& image, ScreenArea area);

// Compares `actual` with NAME.png. NAME is letters, digits, '_' and '-' only.
::testing::AssertionResult MatchesGolden(const RgbImage& actual, std::string_view name,
                                         const GoldenOptions& options = DefaultGoldenOptions());

// The area of what the host shows now, or of what a Snapshot step saw.
::testing::AssertionResult ShowsGolden(const HeadlessHost& host, ScreenArea area,
                                       std::string_view name,
                                       const GoldenOptions& options = DefaultGoldenOptions());
::testing::AssertionResult ShowsGolden(const ScreenSnapshot& shot, ScreenArea area,
                                       std::string_view name,
                                       const GoldenOptions& options = DefaultGoldenOptions());

}  // namespace px::test
