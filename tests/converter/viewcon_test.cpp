#include "converter/viewcon.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "converter/viewcon_texts.h"
#include "host/headless_host.h"
#include "support/file_fixtures.h"
#include "support/temp_dir.h"

namespace px {
namespace {

using test::BlkBytes;
using test::BmpBytes;
using test::Bytes;
using test::ReadBlk;
using test::ReadBytes;
using test::TestPalette;
using test::TestPixels;
using test::WriteBytes;
using Lines = std::vector<std::string>;

// The screen and the DAC of a Snapshot step taken as the program first waits for a key while
// viewing: what the user sees.
struct Shown {
  Bytes screen;
  Bytes dac;
};

std::vector<Shown> ShownPictures(const HeadlessHost& host) {
  std::vector<Shown> shown;
  for (const ScreenSnapshot& shot : host.Snapshots()) {
    shown.push_back(
        {Bytes(shot.screen.begin(), shot.screen.end()), Bytes(shot.dac.begin(), shot.dac.end())});
  }
  return shown;
}

Lines Banner() {
  return {"", std::string(kViewconBanner)};
}

Lines Usage() {
  return Lines(kViewconUsage.begin(), kViewconUsage.end());
}

Lines Join(std::initializer_list<Lines> parts) {
  Lines all;
  for (const Lines& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

Lines Converted(const std::string& output_name) {
  return Join(
      {Banner(), {"Create " + output_name + " file"}, Banner(), {std::string(kViewconThanks)}});
}

Lines LoadFailure(const std::string& text) {
  return Join({Banner(), {text, ""}, Usage()});
}

// The screen a picture leaves when put at (0, 0) on a cleared screen.
Bytes ScreenWith(int width, int height, const Bytes& pixels) {
  Bytes screen(kScreenBytes, 0);
  for (int y = 0; y < std::min(height, kScreenHeight); ++y) {
    for (int x = 0; x < std::min(width, kScreenWidth); ++x) {
      screen[static_cast<std::size_t>(y * kScreenWidth + x)] =
          pixels[static_cast<std::size_t>(y * width + x)];
    }
  }
  return screen;
}

class ViewconTest : public ::testing::Test {
 protected:
  // Each test runs in its temporary directory, where patterns are searched.
  ViewconTest() : m_previous_directory(std::filesystem::current_path()) {
    std::filesystem::current_path(dir.Path());
  }
  ~ViewconTest() override { std::filesystem::current_path(m_previous_directory); }

  // Runs Viewcon as if it were installed in the temporary directory.
  int Run(std::initializer_list<std::string> args) {
    std::vector<std::string> argv = {dir.File("viewcon")};
    argv.insert(argv.end(), args.begin(), args.end());
    return RunViewcon(host, argv);
  }

  // A 320 x 200 bitmap and its contents.
  void MakeFullBmp(const std::string& name, int seed = 0) {
    WriteBytes(dir.File(name), BmpBytes(320, 200, TestPalette(seed), TestPixels(320, 200, seed)));
  }

  bool Exists(const std::string& name) const { return std::filesystem::exists(dir.Path() / name); }

  test::TempDir dir;
  std::filesystem::path m_previous_directory;
  HeadlessHost host;
};

TEST_F(ViewconTest, WithoutArgumentsWritesBannerAndUsage) {
  EXPECT_EQ(Run({}), 0);
  EXPECT_EQ(host.ConsoleLines(), Join({Banner(), Usage()}));
  EXPECT_EQ(kViewconUsage.size(), 20u);

  HeadlessHost bare;
  EXPECT_EQ(RunViewcon(bare, {}), 0);
  EXPECT_EQ(bare.ConsoleLines(), Join({Banner(), Usage()}));
}

TEST_F(ViewconTest, ViewShowsThePictureWithItsPaletteUntilEnter) {
  MakeFullBmp("girl256.bmp", 3);
  host.Snapshot();
  std::string title;
  host.Call([&] { title = host.WindowTitle(); });
  host.KeyNamed("Enter");
  EXPECT_EQ(Run({dir.File("girl256.bmp")}), 0);

  const std::vector<Shown> shown = ShownPictures(host);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].screen, TestPixels(320, 200, 3));
  EXPECT_EQ(shown[0].dac, TestPalette(3));
  // The window names the file as it was typed and says how to go on.
  EXPECT_EQ(title, dir.File("girl256.bmp") + " \u2014 Enter to continue");
  EXPECT_TRUE(host.ScriptDone());
  EXPECT_FALSE(host.InGraphicsMode());
  EXPECT_EQ(host.ConsoleLines(), Join({Banner(), {"Thank for your co-operation!"}}));
}

TEST_F(ViewconTest, ViewOfASmallPictureLeavesTheRestOfTheScreenCleared) {
  const Bytes pixels = TestPixels(10, 3, 9);
  WriteBytes(dir.File("small.blk"), BlkBytes(10, 3, TestPalette(1), pixels));
  host.Snapshot();
  host.KeyNamed("Enter");
  Run({dir.File("small.blk")});
  const std::vector<Shown> shown = ShownPictures(host);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].screen, ScreenWith(10, 3, pixels));
  EXPECT_EQ(shown[0].dac, TestPalette(1));
}

TEST_F(ViewconTest, ViewOfAPictureWiderThanTheScreenShowsItsTopLeftPart) {
  const Bytes pixels = TestPixels(400, 100, 2);
  WriteBytes(dir.File("wide.blk"), BlkBytes(400, 100, TestPalette(), pixels));
  host.Snapshot();
  host.KeyNamed("Enter");
  Run({dir.File("wide.blk")});
  ASSERT_EQ(host.Snapshots().size(), 1u);
  EXPECT_EQ(ShownPictures(host)[0].screen, ScreenWith(400, 100, pixels));
}

TEST_F(ViewconTest, ViewEndsOnEnterALineOnStandardInputOrTheWindowsCloseButton) {
  struct EndCase {
    const char* name;
    void (*end)(HeadlessHost&);
  };
  const EndCase cases[] = {
      {"Enter", [](HeadlessHost& h) { h.KeyNamed("Enter"); }},
      {"console line", [](HeadlessHost& h) { h.ConsoleLine(); }},
      {"close button (Alt-X)", [](HeadlessHost& h) { h.KeyNamed("Alt-X"); }},
  };
  MakeFullBmp("a.bmp");
  for (const EndCase& c : cases) {
    SCOPED_TRACE(c.name);
    HeadlessHost view_host;
    // Other keys do not end the view.
    view_host.Snapshot();
    view_host.Text("q");
    view_host.KeyNamed("Esc");
    view_host.KeyNamed("F1");
    view_host.KeyNamed("Alt-Q");
    view_host.Idle(5);
    c.end(view_host);
    EXPECT_EQ(RunViewcon(view_host, {"viewcon", dir.File("a.bmp")}), 0);
    EXPECT_TRUE(view_host.ScriptDone());
    EXPECT_EQ(view_host.Snapshots().size(), 1u);
    EXPECT_EQ(view_host.GraphicsModeEntries(), 1);
    EXPECT_EQ(view_host.ConsoleLines(), Join({Banner(), {"Thank for your co-operation!"}}));
  }
}

TEST_F(ViewconTest, ViewOfAPatternWaitsForEnterOncePerFile) {
  MakeFullBmp("one.bmp", 1);
  MakeFullBmp("TWO.BMP", 2);
  MakeFullBmp("three.vga", 3);  // not matched
  std::vector<std::string> titles;
  for (int i = 0; i < 2; ++i) {
    host.Snapshot();
    host.Call([&] { titles.push_back(host.WindowTitle()); });
    host.KeyNamed("Enter");
  }
  EXPECT_EQ(Run({"*.bmp"}), 0);

  EXPECT_TRUE(host.ScriptDone());
  const std::vector<Shown> shown = ShownPictures(host);
  ASSERT_EQ(shown.size(), 2u);
  ASSERT_EQ(titles.size(), 2u);
  // Each window is titled with the bare name of the file it shows.
  std::vector<std::pair<std::string, Bytes>> seen = {{titles[0], shown[0].screen},
                                                     {titles[1], shown[1].screen}};
  std::sort(seen.begin(), seen.end());
  const std::vector<std::pair<std::string, Bytes>> expected = {
      {"TWO.BMP \u2014 Enter to continue", TestPixels(320, 200, 2)},
      {"one.bmp \u2014 Enter to continue", TestPixels(320, 200, 1)},
  };
  EXPECT_EQ(seen, expected);
  const Lines once = Join({Banner(), {"Thank for your co-operation!"}});
  EXPECT_EQ(host.ConsoleLines(), Join({once, once}));
}

TEST_F(ViewconTest, ViewWithoutADisplayNamesTheCauseAndGoesOnWithTheNextFile) {
  MakeFullBmp("one.bmp", 1);
  MakeFullBmp("two.bmp", 2);
  host.SimulateNoDisplay("No display to open a window on");
  // The script is empty: a poll for a key would end the test with ScriptExhausted.
  EXPECT_EQ(Run({"*.bmp"}), 1);
  const Lines once = Join({Banner(), {"Error: No display to open a window on"}});
  EXPECT_EQ(host.ConsoleLines(), Join({once, once}));
  EXPECT_EQ(host.GraphicsModeEntries(), 0);
  EXPECT_FALSE(host.InGraphicsMode());
}

TEST_F(ViewconTest, ViewReportsALoadFailureWithTheCodesText) {
  Bytes true_colour = BmpBytes(8, 2, TestPalette(), TestPixels(8, 2), 24);
  WriteBytes(dir.File("rgb.bmp"), true_colour);
  WriteBytes(dir.File("wrong.Vga.bmp"), BmpBytes(8, 2, TestPalette(), TestPixels(8, 2)));

  struct FailureCase {
    std::string argument;
    Lines lines;
  };
  const FailureCase cases[] = {
      {dir.File("missing.vga"), LoadFailure("File not found")},
      {dir.File("nodir/missing.vga"), LoadFailure("Path not found")},
      {dir.File("rgb.bmp"), LoadFailure("Need .bmp file with 8 bits per color")},
      // Input kind 0 (mixed case): the banner and the usage text only.
      {dir.File("girl.Bmp"), Join({Banner(), Usage()})},
  };
  for (const FailureCase& c : cases) {
    SCOPED_TRACE(c.argument);
    HeadlessHost failure_host;
    EXPECT_EQ(RunViewcon(failure_host, {"viewcon", c.argument}), 1);
    EXPECT_EQ(failure_host.ConsoleLines(), c.lines);
    EXPECT_EQ(failure_host.GraphicsModeEntries(), 0);
  }
}

TEST_F(ViewconTest, ConvertWritesTheNamedFormatBesideTheInput) {
  MakeFullBmp("girl256.bmp", 5);
  EXPECT_EQ(Run({dir.File("girl256.bmp"), "-b"}), 0);
  EXPECT_EQ(host.ConsoleLines(), Converted(dir.File("girl256.blk")));
  const test::BlkPicture blk = ReadBlk(dir.File("girl256.blk"));
  EXPECT_EQ(blk.palette, TestPalette(5));
  EXPECT_EQ(blk.width, 320u);
  EXPECT_EQ(blk.height, 200u);
  EXPECT_EQ(blk.pixels, TestPixels(320, 200, 5));
  // Converting never touches the screen the user sees.
  EXPECT_EQ(host.GraphicsModeEntries(), 0);
}

TEST_F(ViewconTest, ConvertOfAPictureThatFailedToLoadWritesNothing) {
  WriteBytes(dir.File("rgb.bmp"), BmpBytes(8, 2, TestPalette(), TestPixels(8, 2), 24));
  EXPECT_EQ(Run({dir.File("missing.bmp"), "-v", "-x10", "-y10"}), 1);
  EXPECT_EQ(Run({dir.File("rgb.bmp"), "-v"}), 1);
  EXPECT_EQ(host.ConsoleLines(), Join({LoadFailure("File not found"),
                                       LoadFailure("Need .bmp file with 8 bits per color")}));
  EXPECT_FALSE(Exists("missing.vga"));
  EXPECT_FALSE(Exists("rgb.vga"));
}

TEST_F(ViewconTest, ConvertReportsAFailedSaveWithTheCodesText) {
  MakeFullBmp("a.bmp");
  // A directory where the output file should go cannot be created as a file, even by root.
  std::filesystem::create_directory(dir.Path() / "a.vga");
  EXPECT_EQ(Run({dir.File("a.bmp"), "-v"}), 1);
  EXPECT_EQ(
      host.ConsoleLines(),
      Join({Banner(), {"Create " + dir.File("a.vga") + " file"}, Banner(), {"Access denied"}}));
}

TEST_F(ViewconTest, ResizeSamplesThePictureAsStretchedOnTheScreen) {
  const Bytes pixels = TestPixels(320, 200, 4);
  WriteBytes(dir.File("a.bmp"), BmpBytes(320, 200, TestPalette(4), pixels));
  Run({dir.File("a.bmp"), "-b", "-x160", "-y100"});
  EXPECT_EQ(host.ConsoleLines(), Converted(dir.File("a.blk")));

  const test::BlkPicture blk = ReadBlk(dir.File("a.blk"));
  EXPECT_EQ(blk.palette, TestPalette(4));
  ASSERT_EQ(blk.width, 160u);
  ASSERT_EQ(blk.height, 100u);
  ASSERT_EQ(blk.pixels.size(), 160u * 100u);
  // Halving steps by 2.0 and samples after the first step: column c takes source column 2c + 2,
  // row r source row 2r + 2. The last column and row would sample one past the picture, which
  // the screen layer keeps inside it; they are left out here.
  for (int r = 0; r < 99; ++r) {
    for (int c = 0; c < 159; ++c) {
      ASSERT_EQ(blk.pixels[static_cast<std::size_t>(r * 160 + c)],
                pixels[static_cast<std::size_t>((2 * r + 2) * 320 + 2 * c + 2)])
          << c << "," << r;
    }
  }
}

struct ResizeCase {
  std::vector<std::string> keys;
  uint32_t width;
  uint32_t height;
  Lines messages;  // written before the banner
};

TEST_F(ViewconTest, ResizeKeysSetTheTargetsAndShareOneFlag) {
  const std::string key_text = "Error: Invalid value in key ";
  const ResizeCase cases[] = {
      {{"-x64", "-y20"}, 64, 20, {}},
      {{"-ax2"}, 200, 50, {}},  // doubles the width, keeps the height
      {{"-ay2"}, 100, 100, {}},
      {{"-ax3", "-ay4"}, 300, 200, {}},
      {{"-x$40"}, 64, 50, {}},           // hexadecimal
      {{"-x 80"}, 80, 50, {}},           // leading blanks in the value
      {{"-z5", "-y10"}, 100, 10, {}},    // -z5 is ignored without a message
      {{"-x100", "-y50"}, 100, 50, {}},  // the same size still resizes
      {{"-y30", "-y40"}, 100, 40, {}},   // the later key wins
      // An invalid key alone leaves the flag clear: no resize.
      {{"-xabc"}, 100, 50, Join({{key_text + "-xabc"}, Usage()})},
      {{"-x12a", "-z1"}, 100, 50, Join({{key_text + "-x12a"}, Usage()})},
      // Later arguments are ignored.
      {{"-x20", "-y20", "-x30"}, 20, 20, {}},
  };
  WriteBytes(dir.File("a.blk"), BlkBytes(100, 50, TestPalette(), TestPixels(100, 50)));
  for (const ResizeCase& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.keys));
    HeadlessHost resize_host;
    std::vector<std::string> argv = {"viewcon", dir.File("a.blk"), "-b"};
    argv.insert(argv.end(), c.keys.begin(), c.keys.end());
    // A refused key fails the run even though the picture is converted without it.
    EXPECT_EQ(RunViewcon(resize_host, argv), c.messages.empty() ? 0 : 1);
    EXPECT_EQ(resize_host.ConsoleLines(), Join({c.messages, Converted(dir.File("a.blk"))}));
    const test::BlkPicture blk = ReadBlk(dir.File("a.blk"));
    EXPECT_EQ(blk.width, c.width);
    EXPECT_EQ(blk.height, c.height);
    EXPECT_EQ(blk.pixels.size(), c.width * c.height);
    // Put the original back for the next case.
    WriteBytes(dir.File("a.blk"), BlkBytes(100, 50, TestPalette(), TestPixels(100, 50)));
  }
}

TEST_F(ViewconTest, ResizeRefusesTargetsThatDoNotFitTheScreen) {
  const Lines too_many =
      Join({{"Error: Image resolution must be lower 64000 pixels(320x200)"}, Usage()});
  const Lines outside = Join({{"Error: Image resolution must be from 1x1 to 320x200"}, Usage()});
  const Lines invalid_x = Join({{"Error: Invalid value in key -xabc"}, Usage()});
  const ResizeCase cases[] = {
      {{"-x320", "-y201"}, 0, 0, too_many},
      {{"-ax4", "-ay4"}, 0, 0, too_many},
      {{"-x0", "-y10"}, 0, 0, outside},
      {{"-x-5", "-y10"}, 0, 0, outside},   // a negative product passes the pixel count test
      {{"-x-5", "-y-10"}, 0, 0, outside},  // a positive product of negative sides
      {{"-x321", "-y10"}, 0, 0, outside},
      {{"-x10", "-y201"}, 0, 0, outside},
      {{"-x65536", "-y65536"}, 0, 0, outside},  // the 32-bit product wraps to 0
      {{"-ax$FFFFFFFF"}, 0, 0, outside},        // the width times -1
      // The flag is shared: the valid -y sets it and the invalid -x left the width at 0.
      {{"-xabc", "-y25"}, 0, 0, Join({invalid_x, outside})},
  };
  const Bytes original = BlkBytes(100, 50, TestPalette(), TestPixels(100, 50));
  for (const ResizeCase& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.keys));
    test::TempDir run_dir;
    WriteBytes(run_dir.File("a.blk"), original);
    HeadlessHost resize_host;
    std::vector<std::string> argv = {"viewcon", run_dir.File("a.blk"), "-v"};
    argv.insert(argv.end(), c.keys.begin(), c.keys.end());
    EXPECT_EQ(RunViewcon(resize_host, argv), 1);
    EXPECT_EQ(resize_host.ConsoleLines(), c.messages);
    EXPECT_FALSE(std::filesystem::exists(run_dir.Path() / "a.vga"));
    EXPECT_EQ(ReadBytes(run_dir.File("a.blk")), original);
  }
}

TEST_F(ViewconTest, InvalidFormatKeyIsReportedAfterTheResizeAndWritesNothing) {
  MakeFullBmp("a.bmp");
  EXPECT_EQ(Run({dir.File("a.bmp"), "-V", "-x10", "-y10"}), 1);
  EXPECT_EQ(host.ConsoleLines(), Join({Banner(), {"Error: Invalid key -V"}, Usage()}));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()),
                          std::filesystem::directory_iterator()),
            1);
}

// Each file of a pattern writes its own block of lines; the directory gives them in no fixed
// order, so the blocks are compared as a sorted list.
std::vector<Lines> Blocks(const Lines& lines, std::size_t block_size) {
  std::vector<Lines> blocks;
  for (std::size_t i = 0; i < lines.size(); i += block_size) {
    blocks.emplace_back(
        lines.begin() + static_cast<std::ptrdiff_t>(i),
        lines.begin() + static_cast<std::ptrdiff_t>(std::min(lines.size(), i + block_size)));
  }
  std::sort(blocks.begin(), blocks.end());
  return blocks;
}

TEST_F(ViewconTest, PatternIsSearchedInItsOwnDirectoryAndOutputsWrittenWhereFilesWereFound) {
  // The program's own directory plays no part: the pattern's directory is taken from the current
  // one, as opening its files does.
  std::filesystem::create_directories(dir.Path() / "bin" / "pics");
  std::filesystem::create_directories(dir.Path() / "pics");
  const std::string pics = dir.File("pics/");
  WriteBytes(dir.File("bin/pics/other.bmp"), BmpBytes(2, 2, TestPalette(), TestPixels(2, 2)));
  WriteBytes(pics + "GIRL256.BMP", BmpBytes(20, 10, TestPalette(1), TestPixels(20, 10, 1)));
  WriteBytes(pics + "boy.bmp", BmpBytes(30, 5, TestPalette(2), TestPixels(30, 5, 2)));
  WriteBytes(pics + "note.txt", {1, 2, 3});
  std::filesystem::create_directory(dir.Path() / "pics" / "dir.bmp");
  WriteBytes(pics + ".hidden.bmp", BmpBytes(2, 2, TestPalette(), TestPixels(2, 2)));

  RunViewcon(host, {dir.File("bin/viewcon"), "pics/*.bmp", "-b"});

  // The lines name the output as formed from the bare name found.
  EXPECT_EQ(Blocks(host.ConsoleLines(), 6),
            (std::vector<Lines>{Converted("GIRL256.blk"), Converted("boy.blk")}));
  const test::BlkPicture girl = ReadBlk(pics + "GIRL256.blk");
  EXPECT_EQ(girl.width, 20u);
  EXPECT_EQ(girl.pixels, TestPixels(20, 10, 1));
  EXPECT_EQ(girl.palette, TestPalette(1));
  const test::BlkPicture boy = ReadBlk(pics + "boy.blk");
  EXPECT_EQ(boy.height, 5u);
  EXPECT_EQ(boy.pixels, TestPixels(30, 5, 2));
  EXPECT_FALSE(std::filesystem::exists(dir.Path() / "pics" / ".hidden.blk"));
  EXPECT_FALSE(std::filesystem::exists(dir.Path() / "bin" / "pics" / "other.blk"));
}

TEST_F(ViewconTest, AbsolutePatternIsSearchedWhereItPointsWhateverTheProgramDirectory) {
  std::filesystem::create_directories(dir.Path() / "pics");
  WriteBytes(dir.File("pics/a.bmp"), BmpBytes(6, 4, TestPalette(3), TestPixels(6, 4, 3)));

  RunViewcon(host, {dir.File("bin/viewcon"), dir.File("pics/*.bmp"), "-b"});

  EXPECT_EQ(host.ConsoleLines(), Converted("a.blk"));
  EXPECT_EQ(ReadBlk(dir.File("pics/a.blk")).pixels, TestPixels(6, 4, 3));
}

TEST_F(ViewconTest, ConvertOfAPatternReportsAFileThatFailedToLoadAndGoesOn) {
  WriteBytes(dir.File("bad.bmp"), BmpBytes(8, 2, TestPalette(), TestPixels(8, 2), 24));
  WriteBytes(dir.File("good.bmp"), BmpBytes(8, 2, TestPalette(1), TestPixels(8, 2, 1)));
  // One file failed, so the run did, though the other was converted.
  EXPECT_EQ(Run({"*.bmp", "-b", "-x4"}), 1);
  const Lines failure = LoadFailure("Need .bmp file with 8 bits per color");
  const Lines converted = Converted("good.blk");
  const Lines lines = host.ConsoleLines();
  // The directory gives the two files in either order.
  EXPECT_TRUE(lines == Join({failure, converted}) || lines == Join({converted, failure}))
      << testing::PrintToString(lines);
  EXPECT_FALSE(Exists("bad.blk"));
  const test::BlkPicture good = ReadBlk(dir.File("good.blk"));
  EXPECT_EQ(good.width, 4u);
  EXPECT_EQ(good.height, 2u);
  EXPECT_EQ(good.palette, TestPalette(1));
}

TEST_F(ViewconTest, PatternKindComesFromTheArgumentAndNoMatchSaysSo) {
  MakeFullBmp("a.bmp");
  MakeFullBmp("b.bmp");
  // Kind 0 (mixed case): the banner and the usage text for each file found, and a failure.
  EXPECT_EQ(Run({"*.Bmp", "-v"}), 1);
  EXPECT_EQ(host.ConsoleLines(), Join({Banner(), Usage(), Banner(), Usage()}));

  // A pattern that finds nothing says so in one line, and fails.
  HeadlessHost quiet;
  EXPECT_EQ(RunViewcon(quiet, {dir.File("viewcon"), "*.vga", "-b"}), 1);
  EXPECT_EQ(RunViewcon(quiet, {dir.File("viewcon"), "*.vga"}), 1);
  EXPECT_EQ(quiet.ConsoleLines(),
            (Lines{"Error: No file matches *.vga", "Error: No file matches *.vga"}));
}

TEST_F(ViewconTest, EachFileOfAPatternStartsWithItsOwnSizeAndACleanFlag) {
  WriteBytes(dir.File("a.blk"), BlkBytes(100, 50, TestPalette(), TestPixels(100, 50)));
  WriteBytes(dir.File("b.blk"), BlkBytes(40, 30, TestPalette(), TestPixels(40, 30)));
  Run({"*.blk", "-w", "-ax2"});
  const Bytes a = ReadBytes(dir.File("a.bmp"));
  const Bytes b = ReadBytes(dir.File("b.bmp"));
  ASSERT_GE(a.size(), 54u);
  ASSERT_GE(b.size(), 54u);
  EXPECT_EQ(test::GetLe32(a, 18), 200u);
  EXPECT_EQ(test::GetLe32(a, 22), 50u);
  EXPECT_EQ(test::GetLe32(b, 18), 80u);
  EXPECT_EQ(test::GetLe32(b, 22), 30u);
}

}  // namespace
}  // namespace px
