/*
 * Checks the golden image support by comparing a small drawn screen with PNG references.
 * GoldenPicture draws the scene on a headless host, and the crop of its shown image is the picture
 * that most tests hand to MatchesGolden. The fixture tests point that function at a temporary
 * directory and then look at both the verdict and the files left there. The last test covers how
 * an environment variable sets the default options.
 */
#include "support/golden_image.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "host/headless_host.h"
#include "screen/cursor_shapes.h"
#include "screen/mouse.h"
#include "screen/primitives.h"
#include "screen/vga.h"
#include "support/temp_dir.h"

namespace px {
namespace {

using test::GoldenOptions;
using test::MatchesGolden;
using test::ScreenArea;

// A small picture of everything a shown window goes through: the default palette, bars in
// several colours and the arrow pointer inverting what lies under it.
class GoldenPicture {
 public:
  GoldenPicture() {
    mouse.MouseInit();
    SetGraphicsMode(vga);
    Bar(vga, 4, 4, 43, 27, 7);
    Bar(vga, 8, 8, 23, 19, 1);
    Bar(vga, 24, 8, 39, 19, 14);
    Frame(vga, 4, 4, 43, 27, 0);
    mouse.MouseSetCursor(ArrowCursor);
    mouse.MouseSetPos(20, 12);
    // The tip at (20, 12) lies in the bar of colour 1, four columns left of where the bar of
    // colour 14 starts at x = 24.
    mouse.MouseShow();
  }

  RgbImage Image() const { return test::Crop(host.ShownImage(), kArea); }

  // Left, top, width, height: counting both ends, columns 4 to 43 are 40 and rows 4 to 27 are 24,
  // so the area is exactly the outer bar.
  static constexpr ScreenArea kArea{4, 4, 40, 24};
  // Declared before vga and mouse, which are built on it: members are constructed in this order
  // and destroyed in reverse, so the host outlives both.
  HeadlessHost host;
  Vga vga{&host};
  Mouse mouse{host};
};

bool SameImage(const RgbImage& a, const RgbImage& b) {
  // The sizes are compared as well because equal bytes don't imply equal shape: 40 x 24 and 24 x
  // 40 hold the same number.
  return a.width == b.width && a.height == b.height && a.rgb == b.rgb;
}

RgbImage Read(const std::string& path) {
  RgbImage image;
  EXPECT_TRUE(ReadPng(path, image)) << path;
  return image;
}

TEST(GoldenImage, ShownScreenMatchesTheCommittedReference) {
  GoldenPicture picture;
  EXPECT_TRUE(test::ShowsGolden(picture.host, GoldenPicture::kArea, "arrow_over_bars"));
}

// GoogleTest builds a new fixture for each test, so no test sees another's files or pointer moves.
class GoldenImageFiles : public ::testing::Test {
 protected:
  GoldenOptions Options(bool write_missing) const { return {dir.Path().string(), write_missing}; }
  std::string PathOf(const std::string& file) const { return dir.File(file); }
  bool Exists(const std::string& file) const { return std::filesystem::exists(PathOf(file)); }

  test::TempDir dir;
  GoldenPicture picture;
};

TEST_F(GoldenImageFiles, MissingReferenceFailsUnlessAskedToWriteIt) {
  const RgbImage image = picture.Image();
  const ::testing::AssertionResult refused = MatchesGolden(image, "window", Options(false));
  EXPECT_FALSE(refused);
  EXPECT_NE(std::string(refused.message()).find("PIXTOR_WRITE_GOLDEN=1"), std::string::npos)
      << refused.message();
  EXPECT_FALSE(Exists("window.png"));
  EXPECT_TRUE(SameImage(Read(PathOf("window.actual.png")), image));

  EXPECT_TRUE(MatchesGolden(image, "window", Options(true)));
  EXPECT_TRUE(SameImage(Read(PathOf("window.png")), image));
  // Matching now, and the picture of the earlier failure is cleared away.
  EXPECT_TRUE(MatchesGolden(image, "window", Options(false)));
  EXPECT_FALSE(Exists("window.actual.png"));
}

TEST_F(GoldenImageFiles, MismatchWritesTheActualPictureBesideAndKeepsTheReference) {
  const RgbImage reference = picture.Image();
  ASSERT_TRUE(WritePng(PathOf("window.png"), reference));
  // One pixel of the window changes: the pointer moves away from it.
  picture.mouse.MouseSetPos(21, 12);
  const RgbImage moved = picture.Image();
  // Permission to write covers a missing reference only; an existing one that differs must survive
  // with either setting.
  for (bool write_missing : {false, true}) {
    const ::testing::AssertionResult result =
        MatchesGolden(moved, "window", Options(write_missing));
    EXPECT_FALSE(result);
    // Positions count from the crop's corner: the old tip at (20, 12) less (4, 4) gives (16, 8).
    EXPECT_NE(std::string(result.message()).find("pixels differ: (16,8)"), std::string::npos)
        << result.message();
    EXPECT_TRUE(SameImage(Read(PathOf("window.actual.png")), moved));
    EXPECT_TRUE(SameImage(Read(PathOf("window.png")), reference));
  }
}

TEST_F(GoldenImageFiles, OtherSizesNamesAndAreasAreRefused) {
  ASSERT_TRUE(WritePng(PathOf("window.png"), picture.Image()));
  const RgbImage smaller = test::Crop(picture.host.ShownImage(), {4, 4, 40, 23});
  const ::testing::AssertionResult result = MatchesGolden(smaller, "window", Options(true));
  EXPECT_FALSE(result);
  EXPECT_NE(std::string(result.message()).find("is 40 x 24, the picture 40 x 23"),
            std::string::npos)
      << result.message();

  for (const char* name : {"", "../window", "sub/window", "window.png", "a b"}) {
    EXPECT_FALSE(MatchesGolden(picture.Image(), name, Options(true))) << name;
  }
  // The two files are the reference and the actual picture from the size mismatch; the refused
  // names added none.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 2);

  // Each area fails by one limit: a negative left edge, 311 + 10 = 321 columns, 191 + 10 = 201
  // rows, and no width.
  for (const ScreenArea area : {ScreenArea{-1, 0, 10, 10}, ScreenArea{311, 0, 10, 10},
                                ScreenArea{0, 191, 10, 10}, ScreenArea{0, 0, 0, 10}}) {
    EXPECT_EQ(test::Crop(picture.host.ShownImage(), area).width, 0);
    EXPECT_FALSE(test::ShowsGolden(picture.host, area, "edge", Options(true)));
  }
  EXPECT_FALSE(Exists("edge.png"));
}

TEST(GoldenImage, WritingIsTurnedOnByTheEnvironment) {
  const char* saved = std::getenv("PIXTOR_WRITE_GOLDEN");
  // Copied because the setenv calls below may invalidate the pointer from getenv; afterwards saved
  // is only tested for null.
  const std::string before = saved != nullptr ? saved : "";
  for (const char* value : {"1", "0", "yes", ""}) {
    setenv("PIXTOR_WRITE_GOLDEN", value, 1);
    EXPECT_EQ(test::DefaultGoldenOptions().write_missing, std::string(value) == "1") << value;
  }
  unsetenv("PIXTOR_WRITE_GOLDEN");
  EXPECT_FALSE(test::DefaultGoldenOptions().write_missing);
  EXPECT_TRUE(test::DefaultGoldenOptions().directory.ends_with("tests/golden"));
  if (saved != nullptr) setenv("PIXTOR_WRITE_GOLDEN", before.c_str(), 1);
}

}  // namespace
}  // namespace px
