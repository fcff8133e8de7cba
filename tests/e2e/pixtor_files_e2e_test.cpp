// The File window in whole Pixtor runs: loading and saving each format, the refusals and
// failures, and the file list.

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "files/palette_files.h"
#include "files/picture_files.h"
#include "host/pc/cp866.h"
#include "pixtor_script.h"
#include "settings/editor_settings.h"
#include "support/file_fixtures.h"
#include "support/golden_image.h"
#include "toolkit/toolkit.h"

namespace px::test {
namespace {

// The i / 320 term keeps the rows apart. Since 320 * 7 = 2240 is 192 modulo 256, i * 7 alone would
// repeat every fourth full-width row; with the term, pixel 1280 becomes 8964, stored as 4, while
// pixel 0 is 0. Pixels lie packed without a 320 stride, so a 100 x 50 picture fills only the first
// 5000 entries and leaves the rest as MakePicture gave them.
Picture PatternPicture(uint16_t width, uint16_t height) {
  Picture picture = MakePicture();
  picture.width = width;
  picture.height = height;
  for (std::size_t i = 0; i < std::size_t{width} * height; ++i) {
    picture.pixels[i] = static_cast<uint8_t>(i * 7 + i / 320);
  }
  return picture;
}

// The remainder keeps each value within 0 to 63, the range of a VGA colour component: entry 21 is
// 63, entry 22 wraps from 66 to 2.
Palette PatternPalette() {
  Palette palette{};
  for (std::size_t i = 0; i < palette.size(); ++i) palette[i] = static_cast<uint8_t>(i * 3 % 64);
  return palette;
}

// Two leading bytes of 12 and 16, then 8192 patterned bytes. The test of New relies on this split:
// it expects the first two to survive and the rest to become zero.
std::vector<uint8_t> FontFile() {
  std::vector<uint8_t> font(8194);
  font[0] = 12;
  font[1] = 16;
  for (std::size_t i = 2; i < font.size(); ++i) font[i] = static_cast<uint8_t>(i * 13);
  return font;
}

// Opens the File window, types the path, loads `from`, saves it as `to` and quits.
void LoadAndSave(HeadlessHost& host, const std::string& path, const std::string& from,
                 const std::string& to) {
  // These calls only queue steps, which are played once the caller runs Pixtor, so the function
  // has to be called before Run. The path goes in before the first name because both the load and
  // the save use it.
  host.ClickAt(kFileButton);
  TypeInField(host, kPathField, path);
  TypeInField(host, kNameField, from);
  host.ClickAt(kLoadButton);
  TypeInField(host, kNameField, to);
  host.ClickAt(kSaveButton);
  host.ClickAt(kQuitButton);
}

TEST(PixtorFiles, EveryFormatLoadsAndSavesThroughTheFileWindowByteForByte) {
  const struct {
    const char* from;
    const char* to;
  } cases[] = {{"in.bmp", "out.bmp"}, {"in.vga", "out.vga"}, {"in.blk", "out.blk"},
               {"in.pal", "out.pal"}, {"in.fnt", "out.fnt"}, {"IN.BLK", "OUT.BMP"},
               {"in.png", "out.png"}};
  for (const auto& c : cases) {
    TempDir dir;
    PictureFiles pictures;
    PaletteFiles palettes;
    const Palette palette = PatternPalette();
    pictures.SaveBmp(dir.File("in.bmp"), palette, PatternPicture(320, 200));
    pictures.SaveVga(dir.File("in.vga"), palette, PatternPicture(320, 200));
    pictures.SaveBlk(dir.File("in.blk"), palette, PatternPicture(320, 200));
    pictures.SaveBlk(dir.File("IN.BLK"), palette, PatternPicture(320, 200));
    pictures.SavePng(dir.File("in.png"), palette, PatternPicture(320, 200));
    pictures.SaveBmp(dir.File("expected.bmp"), palette, PatternPicture(320, 200));
    palettes.SavePal(dir.File("in.pal"), palette);
    WriteBytes(dir.File("in.fnt"), FontFile());

    HeadlessHost host;
    PixtorOptions options;
    options.settings_file = dir.File("kelvo.ini");
    options.data_directories = std::vector<std::string>{PX_ASSETS_DIR};
    Pixtor pixtor(host, options);
    host.KeyNamed("Esc");
    LoadAndSave(host, dir.Path().string() + "/", c.from, c.to);
    EXPECT_EQ(pixtor.Run({"pixtor"}), kExitOk) << c.from;
    const std::string original = std::string(c.to) == "OUT.BMP" ? "expected.bmp" : c.from;
    EXPECT_EQ(ReadBytes(dir.File(c.to)), ReadBytes(dir.File(original))) << c.from;
    EXPECT_EQ(pixtor.Settings().BLKPath, dir.Path().string() + "/")
        << "a path typed for BLK becomes the BLK directory";
  }
}

TEST_F(PixtorRun, APngListedWithTheBitmapsLoadsAndSavesAsBlk) {
  // A PNG as ImageMagick writes it (4 bits a pixel): the list of the BMP item shows it, a click
  // names it, Load reads it with its palette, and Save writes it as a BLK file.
  const std::string png = std::string(PIXTOR_TOOL_PNGS) + "/im_depth4.png";
  std::filesystem::create_directory(dir.Path() / "pics");
  std::filesystem::copy_file(png, dir.File("pics/photo.png"));
  WriteBytes(dir.File("pics/notes.txt"), {0});
  PictureFiles pictures;
  Palette palette{};
  Picture picture = MakePicture();
  pictures.LoadPng(png, palette, picture);
  ASSERT_EQ(pictures.TakePictureFileError(), PictureFileCode::kOk);
  EditorSettings settings;
  settings.BMPPath = Path() + "pics/";
  ASSERT_EQ(WriteSettings(settings, Settings()), 0);
  host.KeyNamed("Esc");
  host.ClickAt(kFileButton);
  host.ClickAt(FormatItem(0));
  LeaveControl(host);
  host.Idle(20);
  host.ClickAt(ListRow(1));
  LeaveControl(host);
  host.Idle(20);
  host.Call([this] { EXPECT_EQ(pixtor->Doc().FileName(), "photo.png"); });
  host.ClickAt(kLoadButton);
  host.Idle(5);
  // The screen shows the picture's palette after the load.
  host.Call([this, &palette] {
    EXPECT_TRUE(std::equal(palette.begin(), palette.end(), host.DacRegisters()));
  });
  TypeInField(host, kNameField, "photo.blk");
  host.ClickAt(kSaveButton);
  host.ClickAt(kQuitButton);
  EXPECT_EQ(Run(), kExitOk);
  EXPECT_EQ(ReadBytes(dir.File("pics/photo.blk")), BlkFileBytes(palette, picture).value());
  EXPECT_EQ(picture.width, 29);
}

TEST_F(PixtorRun, AVgaSaveOfASmallPictureIsRefusedWithItsSize) {
  PictureFiles pictures;
  pictures.SaveBlk(dir.File("small.blk"), PatternPalette(), PatternPicture(100, 50));
  host.KeyNamed("Esc");
  host.Idle(20);
  host.Call([this] { pixtor->Path() = Path(); });
  host.ClickAt(kFileButton);
  TypeInField(host, kNameField, "small.blk");
  host.ClickAt(kLoadButton);
  TypeInField(host, kNameField, "small.vga");
  host.ClickAt(kSaveButton);
  host.MoveMouse(300, 190);
  host.Idle(20);
  host.Snapshot("refusal");
  host.KeyNamed("Enter");
  host.Idle(20);
  host.Call([this] {
    EXPECT_EQ(pixtor->Doc().MainPicture().width, 100);
    EXPECT_EQ(pixtor->Doc().SavedFlag(), kSaved);
  });
  host.ClickAt(kQuitButton);
  EXPECT_EQ(Run(), kExitOk);
  EXPECT_FALSE(std::filesystem::exists(dir.File("small.vga")));
  ASSERT_EQ(host.Snapshots().size(), 1u);
  const std::string text = Cp866FromUtf8("Эта картинка имеет размеры 100 x 50");
  EXPECT_TRUE(ShowsGolden(host.Snapshots()[0], MessageArea(7, text.size()), "pixtor_vga_size"));
}

// A limit on the size of the files this process may write makes a save fail as a full disk
// does, even for root.
class FileSizeLimit {
 public:
  // The limit covers every file the process writes, not just Pixtor's, so an object of this class
  // should live only around the save under test.
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &m_old);
    // By default SIGXFSZ ends the process when a write passes the limit. Ignored, the write fails
    // with an error instead, which is what the program has to handle; so this comes before the
    // limit drops.
    m_old_handler = std::signal(SIGXFSZ, SIG_IGN);
    // Only the soft limit changes. The hard limit keeps its old value, so the destructor may raise
    // the soft one again without privileges.
    rlimit limit = m_old;
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  // Undoes the constructor in reverse: the limit goes first, so the old signal handling never
  // meets the lowered limit.
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &m_old);
    std::signal(SIGXFSZ, m_old_handler);
  }

 private:
  rlimit m_old{};
  void (*m_old_handler)(int) = nullptr;
};

TEST_F(PixtorRun, AFailedPictureSaveLeavesTheOldFileAndTheWorkUnsaved) {
  const std::vector<uint8_t> old_file(3000, 0x5A);
  WriteBytes(dir.File("keep.vga"), old_file);
  std::unique_ptr<FileSizeLimit> limit;
  host.KeyNamed("Esc");
  host.Idle(20);
  host.Call([&] {
    pixtor->Path() = Path();
    pixtor->Doc().FileName() = "keep.vga";
    pixtor->Doc().MarkUnsaved();
    limit = std::make_unique<FileSizeLimit>(4096);
  });
  host.ClickAt(kFileButton);
  host.ClickAt(kSaveButton);
  host.MoveMouse(300, 190);
  host.Idle(20);
  host.Snapshot("write fault");
  host.KeyNamed("Enter");
  host.Idle(20);
  host.Call([&] {
    limit.reset();
    EXPECT_EQ(pixtor->Doc().SavedFlag(), kUnsaved);
  });
  host.ClickAt(kQuitButton);
  host.ClickAt(kNoButton);
  EXPECT_EQ(Run(), kExitOk);
  EXPECT_EQ(ReadBytes(dir.File("keep.vga")), old_file);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 2)
      << "keep.vga and kelvo.ini, no temporary file left";
  ASSERT_EQ(host.Snapshots().size(), 1u);
  EXPECT_TRUE(ShowsGolden(host.Snapshots()[0], MessageArea(7, 5), "pixtor_write_fault"));
}

TEST_F(PixtorRun, OnlyAPictureSavedWholeMarksTheWorkSaved) {
  PictureFiles pictures;
  pictures.SaveBlk(dir.File("small.blk"), PatternPalette(), PatternPicture(100, 50));
  std::filesystem::create_directory(dir.Path() / "taken.blk");
  const struct {
    const char* name;
    bool message;
    uint8_t saved;
  } cases[] = {
      {"small.vga", true, kUnsaved},  // refused: the picture is 100 x 50
      {"x.Bmp", true, kUnsaved},      // no known extension: said, and nothing written
      {"x.pal", false, kUnsaved},     // the palette alone
      {"x.fnt", false, kUnsaved},     // the font image
      {"taken.blk", true, kUnsaved},  // a directory in the way: "Access denied"
      {"good.blk", false, kSaved},
  };
  host.KeyNamed("Esc");
  host.Idle(20);
  host.Call([this] {
    pixtor->Path() = Path();
    pixtor->Doc().FileName() = "small.blk";
  });
  host.ClickAt(kFileButton);
  host.ClickAt(kLoadButton);
  for (const auto& c : cases) {
    host.Call([&] {
      pixtor->Doc().FileName() = c.name;
      pixtor->Doc().MarkUnsaved();
    });
    host.ClickAt(kSaveButton);
    if (c.message) host.KeyNamed("Enter");
    host.Idle(20);
    host.Call([&] { EXPECT_EQ(pixtor->Doc().SavedFlag(), c.saved) << c.name; });
  }
  host.ClickAt(kQuitButton);
  EXPECT_EQ(Run(), kExitOk);
  EXPECT_FALSE(std::filesystem::exists(dir.File("small.vga")));
  EXPECT_EQ(std::filesystem::file_size(dir.File("x.pal")), 768u);
  EXPECT_EQ(std::filesystem::file_size(dir.File("good.blk")), 768u + 4 + 5000);
}

TEST_F(PixtorRun, NewClearsWhatTheNameNames) {
  PictureFiles pictures;
  pictures.SaveBlk(dir.File("small.blk"), PatternPalette(), PatternPicture(100, 50));
  const std::vector<uint8_t> font_file = FontFile();
  WriteBytes(dir.File("font.fnt"), font_file);
  host.KeyNamed("Esc");
  host.Idle(20);
  host.Call([this] {
    pixtor->Path() = Path();
    pixtor->Doc().FileName() = "small.blk";
  });
  host.ClickAt(kFileButton);
  host.ClickAt(kLoadButton);
  host.Call([this] { pixtor->Doc().FileName() = "font.fnt"; });
  host.ClickAt(kLoadButton);
  const auto font_is_blank = [this] {
    const std::span<uint8_t> font = pixtor->Doc().FontImage();
    return std::all_of(font.begin() + 2, font.end(), [](uint8_t b) { return b == 0; });
  };
  const auto picture_is_blank = [this] {
    const Picture& main = pixtor->Doc().MainPicture();
    const uint8_t text = pixtor->Tk().TextColour;
    return std::all_of(main.pixels.begin(), main.pixels.begin() + 64000,
                       [text](uint8_t p) { return p == text; });
  };

  // An FNT name: the font image loses its glyphs and keeps its sizes; the picture stays.
  host.ClickAt(kNewButton);
  host.Idle(20);
  host.Call([&] {
    const std::span<uint8_t> font = pixtor->Doc().FontImage();
    EXPECT_EQ(font[0], 12);
    EXPECT_EQ(font[1], 16);
    EXPECT_TRUE(font_is_blank());
    EXPECT_FALSE(picture_is_blank());
    pixtor->Doc().FileName() = "font.fnt";
  });
  // A picture name: the picture is cleared in its own size; the font image stays.
  host.ClickAt(kLoadButton);
  host.Call([this] { pixtor->Doc().FileName() = "small.blk"; });
  host.ClickAt(kNewButton);
  host.Idle(20);
  host.Call([&] {
    const Picture& main = pixtor->Doc().MainPicture();
    EXPECT_EQ(main.width, 100);
    EXPECT_EQ(main.height, 50);
    EXPECT_TRUE(picture_is_blank());
    const std::span<uint8_t> font = pixtor->Doc().FontImage();
    EXPECT_TRUE(std::equal(font_file.begin(), font_file.end(), font.begin()));
    EXPECT_TRUE(pixtor->Doc().IsAllSaved());
  });
  host.ClickAt(kQuitButton);
  EXPECT_EQ(Run(), kExitOk);
}

TEST_F(PixtorRun, OnlyAChosenRowNamesTheFile) {
  for (int i = 0; i < 20; ++i) WriteBytes(dir.File("p" + std::to_string(i) + ".blk"), {0});
  std::filesystem::create_directory(dir.Path() / "empty");
  host.KeyNamed("Esc");
  host.ClickAt(kFileButton);
  TypeInField(host, kPathField, Path());
  host.ClickAt(kListDownArrow);
  host.ClickAt(86, 150);  // the track below the thumb
  host.ClickAt(kListUpArrow);
  LeaveControl(host);
  host.Idle(20);
  host.Call([this] {
    EXPECT_EQ(pixtor->Doc().FileName(), "newpage.blk");
    EXPECT_EQ(pixtor->Files().List().Top, 7) << "down 1, a page down to the last (8), up 1";
  });
  host.ClickAt(ListRow(2));
  LeaveControl(host);
  host.Idle(20);
  host.Call([this] {
    EXPECT_EQ(pixtor->Doc().FileName(), pixtor->FileTable().Entry(8));
    pixtor->Doc().FileName() = "newpage.blk";
  });
  TypeInField(host, kPathField, Path() + "empty/");
  host.ClickAt(ListRow(1));
  LeaveControl(host);
  host.Idle(20);
  host.Call([this] {
    EXPECT_EQ(pixtor->Files().List().ItemCount, 0);
    EXPECT_EQ(pixtor->Files().List().Top, 1) << "the remembered row is clamped";
    EXPECT_EQ(pixtor->Doc().FileName(), "newpage.blk") << "an empty list names nothing";
  });
  host.ClickAt(kQuitButton);
  EXPECT_EQ(Run(), kExitOk);
}

TEST_F(PixtorRun, ATypedPathIsListedBeforeTheRowsAreDrawn) {
  std::filesystem::create_directory(dir.Path() / "one");
  std::filesystem::create_directory(dir.Path() / "two");
  WriteBytes(dir.File("one/first.blk"), {0});
  WriteBytes(dir.File("two/second.blk"), {0});
  WriteBytes(dir.File("two/other.Blk"), {0});
  WriteBytes(dir.File("two/bitmap.bmp"), {0});
  EditorSettings settings;
  settings.BLKPath = Path() + "one/";
  ASSERT_EQ(WriteSettings(settings, Settings()), 0);
  host.KeyNamed("Esc");
  host.ClickAt(kFileButton);
  TypeInField(host, kPathField, Path() + "two/");
  host.MoveMouse(300, 20);
  host.Idle(20);
  host.Snapshot("list");
  host.ClickAt(ListRow(1));
  LeaveControl(host);
  host.Idle(20);
  host.Call([this] { EXPECT_EQ(pixtor->Doc().FileName(), "second.blk"); });
  host.ClickAt(FormatItem(0));  // BMP: its own directory, still empty
  LeaveControl(host);
  host.Idle(20);
  host.Call([this] { EXPECT_EQ(pixtor->Path(), ""); });
  host.ClickAt(FormatItem(2));  // back to BLK and the typed path
  LeaveControl(host);
  host.Idle(20);
  host.Call([this] { EXPECT_EQ(pixtor->Path(), Path() + "two/"); });
  host.ClickAt(kQuitButton);
  EXPECT_EQ(Run(), kExitOk);
  ASSERT_EQ(host.Snapshots().size(), 1u);
  EXPECT_TRUE(ShowsGolden(host.Snapshots()[0], {3, 64, 90, 132}, "pixtor_file_list"));
}

// Within `area` the screen has pixels of both colour indices, and the DAC shows them apart.
::testing::AssertionResult ShowsApart(const HeadlessHost& host, ScreenArea area, uint8_t fore,
                                      uint8_t back) {
  bool has_fore = false;
  bool has_back = false;
  for (int y = area.y; y < area.y + area.height; ++y) {
    for (int x = area.x; x < area.x + area.width; ++x) {
      const uint8_t pixel = host.ScreenMemory()[y * 320 + x];
      has_fore = has_fore || pixel == fore;
      has_back = has_back || pixel == back;
    }
  }
  const uint8_t* dac = host.DacRegisters();
  if (!has_fore || !has_back) {
    return ::testing::AssertionFailure()
           << "colour " << int{fore} << (has_fore ? "" : " missing") << ", colour " << int{back}
           << (has_back ? "" : " missing");
  }
  if (std::equal(dac + fore * 3, dac + fore * 3 + 3, dac + back * 3)) {
    return ::testing::AssertionFailure()
           << "colours " << int{fore} << " and " << int{back} << " look the same";
  }
  return ::testing::AssertionSuccess();
}

// A 1-bit bitmap loads as black, white and black for every other entry: no greys for the faces
// and shadows, and the interface's old indices are black now.
TEST_F(PixtorRun, TheWindowsStayReadableOverABlackAndWhitePicture) {
  Palette black_and_white{};
  std::fill_n(black_and_white.begin() + 3, 3, uint8_t{63});
  WriteBytes(
      dir.File("bw.bmp"),
      BuildBmp({.width = 320, .height = 200, .bits_per_pixel = 1, .palette = black_and_white},
               [](std::size_t x, std::size_t) { return x < 160 ? 1 : 0; }));
  host.KeyNamed("Esc");
  host.ClickAt(kFileButton);
  TypeInField(host, kPathField, Path());
  TypeInField(host, kNameField, "bw.bmp");
  host.ClickAt(kLoadButton);
  host.MoveMouse(300, 190);
  host.Idle(20);
  host.Call([this] {
    const Toolkit& tk = pixtor->Tk();
    EXPECT_NE(tk.TextColour, tk.LightColour);
    // The label "File name:" over the window's face, and the name in its white field.
    EXPECT_TRUE(ShowsApart(host, {4, 37, 60, 8}, tk.TextColour, tk.FaceColour));
    EXPECT_TRUE(ShowsApart(host, {5, 47, 36, 8}, tk.TextColour, tk.LightColour));
  });
  host.ClickAt(kQuitButton);
  EXPECT_EQ(Run(), kExitOk);
  EXPECT_EQ(host.StepsLeft(), 0);
}

TEST_F(PixtorRun, ANameLeftWithTabIsTheNameSaveWrites) {
  host.KeyNamed("Esc");
  host.ClickAt(kFileButton);
  TypeInField(host, kPathField, Path());
  host.ClickAt(kNameField);
  host.KeyNamed("End");
  for (int i = 0; i < 11; ++i) host.KeyNamed("Backspace");
  host.Text("tabbed.blk");
  host.KeyNamed("Tab");
  host.Idle(20);
  host.Call([this] { EXPECT_EQ(pixtor->Doc().FileName(), "tabbed.blk"); });
  host.ClickAt(kSaveButton);
  host.ClickAt(kQuitButton);
  EXPECT_EQ(Run(), kExitOk);
  EXPECT_EQ(host.StepsLeft(), 0);
  EXPECT_EQ(ReadBytes(dir.File("tabbed.blk")).size(), 768u + 4 + 64000);
  EXPECT_FALSE(std::filesystem::exists(dir.File("newpage.blk")));
}

// A row shows the first 12 characters of a name, so that a longer name stays clear of the
// scroll bar; choosing the row still takes the whole name.
// Names on the disk are UTF-8 (here made by this test, as by any other program); Pixtor shows
// and types them in code page 866.
TEST_F(PixtorRun, NamesTravelBetweenTheDiskInUtf8AndPixtorInCodePage866) {
  PictureFiles pictures;
  pictures.SaveBlk(dir.File("привет.blk"), PatternPalette(), PatternPicture(320, 200));
  pictures.SaveBlk(dir.File("日本.blk"), PatternPalette(), PatternPicture(100, 50));
  const std::string unshown(1, '\xFE');  // ■, for a character code page 866 lacks
  host.KeyNamed("Esc");
  host.ClickAt(kFileButton);
  TypeInField(host, kPathField, Path());
  host.MoveMouse(300, 20);
  host.Idle(20);
  host.Call([&] {
    EXPECT_EQ(pixtor->FileTable().Entry(1), Cp866FromUtf8("привет.blk"));
    EXPECT_EQ(pixtor->FileTable().Entry(2), unshown + unshown + ".blk");
  });
  // Chosen unchanged from the list, a name with characters code page 866 lacks still loads.
  host.ClickAt(ListRow(2));
  LeaveControl(host);
  host.ClickAt(kLoadButton);
  host.Idle(20);
  host.Call([&] {
    EXPECT_EQ(pixtor->Doc().FileName(), unshown + unshown + ".blk");
    EXPECT_EQ(pixtor->Doc().MainPicture().width, 100);
  });
  // A typed Cyrillic name is created in UTF-8.
  TypeInField(host, kNameField, "новый.blk");
  host.ClickAt(kSaveButton);
  // The list now runs новый, привет, ■■; the Cyrillic name loads from the list.
  host.ClickAt(ListRow(2));
  LeaveControl(host);
  host.ClickAt(kLoadButton);
  host.Idle(20);
  host.Call([&] {
    EXPECT_EQ(pixtor->Doc().FileName(), Cp866FromUtf8("привет.blk"));
    EXPECT_EQ(pixtor->Doc().MainPicture().width, 320);
  });
  // Once edited, a name is taken as typed: ■ is written as the character it shows.
  TypeInField(host, kNameField, "■■2.blk");
  host.ClickAt(kSaveButton);
  host.ClickAt(kQuitButton);
  EXPECT_EQ(Run(), kExitOk);

  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir.Path())) {
    names.insert(entry.path().filename().string());
  }
  EXPECT_EQ(names,
            (std::set<std::string>{"kelvo.ini", "привет.blk", "日本.blk", "новый.blk", "■■2.blk"}));
  EXPECT_EQ(ReadBytes(dir.File("новый.blk")).size(), 768u + 4 + 100 * 50);
  EXPECT_EQ(ReadBytes(dir.File("■■2.blk")).size(), 768u + 4 + 64000);
}

TEST(PixtorCommandLine, AUtf8NameOnTheCommandLineLoads) {
  struct Case {
    const char* where;
    std::string relative;
  };
  const std::vector<Case> cases = {
      {"Cyrillic", "привет.bmp"},
      {"a folder code page 866 cannot show", "日本/привет.bmp"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    TempDir dir;
    std::filesystem::create_directories(dir.Path() / "日本");
    const std::string file = dir.File(c.relative);
    PictureFiles pictures;
    pictures.SaveBmp(file, PatternPalette(), PatternPicture(64, 32));
    ASSERT_EQ(pictures.TakePictureFileError(), PictureFileCode::kOk);
    HeadlessHost host;
    PixtorOptions options;
    options.settings_file = dir.File("kelvo.ini");
    options.data_directories = std::vector<std::string>{PX_ASSETS_DIR};
    Pixtor pixtor(host, options);
    host.Idle(5);
    host.Call([&] {
      EXPECT_EQ(pixtor.Doc().MainPicture().width, 64);
      EXPECT_EQ(pixtor.Doc().MainPicture().height, 32);
      EXPECT_EQ(Utf8FromCp866(pixtor.Doc().FileName()), "привет.bmp");
      // The path is the picture's directory, shown in code page 866 and opened by its own
      // bytes.
      EXPECT_EQ(pixtor.NameOnDisk(pixtor.Path()) + pixtor.NameOnDisk(pixtor.Doc().FileName()),
                file);
    });
    host.KeyNamed("Alt-X");
    EXPECT_EQ(pixtor.Run({"pixtor", file}), kExitOk);
    EXPECT_EQ(host.StepsLeft(), 0);
  }
}

TEST_F(PixtorRun, ALongNameIsListedByItsFirstTwelveCharactersAndChosenWhole) {
  std::filesystem::create_directory(dir.Path() / "long");
  std::filesystem::create_directory(dir.Path() / "empty");
  // The thirteenth character, "W", has pixels in its left columns.
  for (const char* name : {"twelve_charsW1.blk", "twelve_charsW2.blk", "twelve_charsW3.blk"}) {
    WriteBytes(dir.File(std::string("long/") + name), {0});
  }
  host.KeyNamed("Esc");
  host.ClickAt(kFileButton);
  TypeInField(host, kPathField, Path() + "long/");
  host.MoveMouse(300, 20);
  host.Idle(20);
  host.Snapshot("long names");
  host.ClickAt(ListRow(1));
  LeaveControl(host);
  host.Idle(20);
  host.Call([this] {
    EXPECT_EQ(pixtor->Files().List().ItemCount, 3);
    EXPECT_EQ(pixtor->Doc().FileName(), pixtor->FileTable().Entry(1));
    EXPECT_EQ(pixtor->Doc().FileName().size(), 18u);
  });
  TypeInField(host, kPathField, Path() + "empty/");
  host.MoveMouse(300, 20);
  host.Idle(20);
  host.Snapshot("no names");
  host.ClickAt(kQuitButton);
  EXPECT_EQ(Run(), kExitOk);

  ASSERT_EQ(host.Snapshots().size(), 2u);
  const auto& with_names = host.Snapshots()[0].screen;
  const auto& without = host.Snapshots()[1].screen;
  // The list is at (3, 64), 90 x 132; its scroll bar takes the right 13 columns, and the column
  // of the text area before it (right of the selection bar) stays blank either way.
  for (int y = 64; y < 64 + 132; ++y) {
    for (int x = 3 + 90 - 14; x < 3 + 90; ++x) {
      ASSERT_EQ(with_names[y * 320 + x], without[y * 320 + x]) << x << "," << y;
    }
  }
}

}  // namespace
}  // namespace px::test
