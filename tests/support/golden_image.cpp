/*
 * Cuts a rectangle out of a screen image and compares it byte for byte with a stored PNG. Both
 * ShowsGolden overloads go through Crop into MatchesGolden, which checks in a fixed order: name,
 * empty picture, reference present, reference readable, equal size, pixels. Later checks rely on
 * the earlier ones, and the first that fails decides the message. A mismatch leaves the actual
 * picture on disk for viewing, and a success removes it.
 */
#include "support/golden_image.h"

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <sstream>
#include <system_error>

#ifndef PX_GOLDEN_DIR
#error "PX_GOLDEN_DIR names tests/golden of the source tree (tests/CMakeLists.txt sets it)"
#endif

namespace px::test {
namespace {

bool ValidName(std::string_view name) {
  // The loop below would accept an empty name, which would make the reference plain ".png".
  if (name.empty()) return false;
  for (const char c : name) {
    // Without slashes a name stays inside the golden directory. Without dots no reference can be
    // called "x.actual" and collide with the picture saved for "x".
    const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                    c == '_' || c == '-';
    if (!ok) return false;
  }
  return true;
}

// Writes the actual picture beside the reference and says where, or why it could not.
std::string SaveActual(const RgbImage& actual, const std::string& path) {
  if (WritePng(path, actual)) return "; the actual picture is in " + path;
  return "; the actual picture could not be written to " + path;
}

std::string Describe(const RgbImage& image) {
  return std::to_string(image.width) + " x " + std::to_string(image.height);
}

// The number of differing pixels and the first few of them.
std::string Differences(const RgbImage& expected, const RgbImage& actual) {
  std::ostringstream out;
  int count = 0;
  for (int y = 0; y < actual.height; ++y) {
    for (int x = 0; x < actual.width; ++x) {
      // Three bytes per pixel, rows without padding: at width 10, pixel (2,1) starts at (1 * 10 +
      // 2) * 3 = 36. The same offset serves both images, so the caller must have made sure that
      // their sizes are equal.
      const size_t at = (static_cast<size_t>(y) * actual.width + x) * 3;
      if (expected.rgb[at] == actual.rgb[at] && expected.rgb[at + 1] == actual.rgb[at + 1] &&
          expected.rgb[at + 2] == actual.rgb[at + 2]) {
        continue;
      }
      // Only the first eight are listed to keep the message short; counting goes on, so the total
      // stays exact.
      if (count < 8) {
        out << " (" << x << "," << y << ") expected " << int{expected.rgb[at]} << "/"
            << int{expected.rgb[at + 1]} << "/" << int{expected.rgb[at + 2]} << " got "
            << int{actual.rgb[at]} << "/" << int{actual.rgb[at + 1]} << "/"
            << int{actual.rgb[at + 2]} << ";";
      }
      ++count;
    }
  }
  if (count == 0) return {};
  return std::to_string(count) + " pixels differ:" + out.str();
}

}  // namespace

GoldenOptions DefaultGoldenOptions() {
  GoldenOptions options;
  options.directory = PX_GOLDEN_DIR;
  // getenv gives null for an unset variable, and a string_view must not be built from null, hence
  // the test before the comparison.
  const char* write = std::getenv("PIXTOR_WRITE_GOLDEN");
  options.write_missing = write != nullptr && std::string_view(write) == "1";
  return options;
}

RgbImage Crop(const RgbImage& image, ScreenArea area) {
  RgbImage out;
  // An area reaching even one pixel outside is refused, not clipped: x 10 with width 311 ends at
  // 321, too far for an image 320 wide.
  if (area.width <= 0 || area.height <= 0 || area.x < 0 || area.y < 0 ||
      area.x + area.width > image.width || area.y + area.height > image.height) {
    return out;
  }
  out.width = area.width;
  out.height = area.height;
  out.rgb.reserve(static_cast<size_t>(area.width) * area.height * 3);
  for (int y = area.y; y < area.y + area.height; ++y) {
    // On an image 320 wide, an area at (10,8) starts at byte (8 * 320 + 10) * 3 = 7710; a width of
    // 300 then copies 900 bytes per row.
    const auto row = image.rgb.begin() + (static_cast<ptrdiff_t>(y) * image.width + area.x) * 3;
    out.rgb.insert(out.rgb.end(), row, row + static_cast<ptrdiff_t>(area.width) * 3);
  }
  return out;
}

::testing::AssertionResult MatchesGolden(const RgbImage& actual, std::string_view name,
                                         const GoldenOptions& options) {
  if (!ValidName(name)) {
    return ::testing::AssertionFailure()
           << "golden image name \"" << name << "\" must be letters, digits, '_' and '-' only";
  }
  if (actual.width <= 0 || actual.height <= 0) {
    return ::testing::AssertionFailure() << "no picture to compare with " << name << ".png";
  }
  const std::string reference = options.directory + "/" + std::string(name) + ".png";
  const std::string actual_path = options.directory + "/" + std::string(name) + ".actual.png";
  std::error_code ec;
  // With ec the lookup does not throw; if it fails it returns false, and the reference counts as
  // missing.
  if (!std::filesystem::exists(reference, ec)) {
    if (options.write_missing) {
      if (!WritePng(reference, actual)) {
        return ::testing::AssertionFailure() << "could not write the reference " << reference;
      }
      std::cout << "wrote the missing reference " << reference << "\n";
      std::filesystem::remove(actual_path, ec);
      return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "no reference " << reference
                                         << " (run the test with PIXTOR_WRITE_GOLDEN=1 to write it)"
                                         << SaveActual(actual, actual_path);
  }
  RgbImage expected;
  if (!ReadPng(reference, expected)) {
    return ::testing::AssertionFailure()
           << "the reference " << reference << " is not a PNG" << SaveActual(actual, actual_path);
  }
  // Must come before Differences, which walks both buffers by the actual picture's width and
  // height.
  if (expected.width != actual.width || expected.height != actual.height) {
    return ::testing::AssertionFailure()
           << "the reference " << reference << " is " << Describe(expected) << ", the picture "
           << Describe(actual) << SaveActual(actual, actual_path);
  }
  const std::string differences = Differences(expected, actual);
  if (!differences.empty()) {
    return ::testing::AssertionFailure()
           << "against " << reference << ": " << differences << SaveActual(actual, actual_path);
  }
  // A picture left from an earlier failure no longer tells anything.
  std::filesystem::remove(actual_path, ec);
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult ShowsGolden(const HeadlessHost& host, ScreenArea area,
                                       std::string_view name, const GoldenOptions& options) {
  return MatchesGolden(Crop(host.ShownImage(), area), name, options);
}

::testing::AssertionResult ShowsGolden(const ScreenSnapshot& shot, ScreenArea area,
                                       std::string_view name, const GoldenOptions& options) {
  return MatchesGolden(Crop(shot.Image(), area), name, options);
}

}  // namespace px::test
