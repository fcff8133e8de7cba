/*
 * Checks how a file name chooses a format and how saves and loads of pictures, palettes and fonts
 * behave, using real files in a temporary directory. The fixture gives the operations object a
 * callback that records its messages, so a test can compare the returned kind, the bytes on the
 * disk, the targets in memory and the messages shown. The fixture's tests of failed loads put
 * recognisable values in the targets first, because a refused load must leave them as they were.
 * The font reader is also driven on its own, once through a byte source that fails partway.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "files/byte_source.h"
#include "files/file_services.h"
#include "files/palette_files.h"
#include "files/picture_files.h"
#include "host/pc/cp866.h"
#include "shell/file_kind.h"
#include "shell/file_operations.h"
#include "shell/font_image.h"
#include "support/png_fixtures.h"
#include "support/temp_dir.h"

namespace px {
namespace {

using test::ReadBytes;
using test::TempDir;
using test::WriteBytes;

// The order in which the extensions are tested decides, not their place in the name: x.bmp.vga is
// a BMP although .vga stands last. The extension need not end the name, so x.blkx is a BLK, and
// its letters must be all small or all capital, so x.Bmp has no kind.
TEST(FileKindOfName, ChoosesByTheLastKnownExtensionInTheName) {
  const struct {
    const char* name;
    FileKind kind;
  } cases[] = {
      {"newpage.blk", FileKind::kBlk},
      {"PIC.VGA", FileKind::kVga},
      {"pic.vga", FileKind::kVga},
      {"girl.bmp", FileKind::kBmp},
      {"girl.png", FileKind::kPng},
      {"GIRL.PNG", FileKind::kPng},
      {"x.Png", FileKind::kNone},
      {"x.png.bmp", FileKind::kPng},  // PNG is tested after BMP
      {"a.fnt.png", FileKind::kFnt},  // and FNT still last
      {"x.pal", FileKind::kPal},
      {"latrus3.fnt", FileKind::kFnt},
      {"x.Bmp", FileKind::kNone},
      {"x.vga.bmp", FileKind::kBmp},
      {"x.bmp.vga", FileKind::kBmp},
      {"a.fnt.bmp", FileKind::kFnt},
      {"noextension", FileKind::kNone},
      {"x.blkx", FileKind::kBlk},
      {"", FileKind::kNone},
      // A save's temporary file left by a crash.
      {".girl.bmp.0a1b2c3d.tmp", FileKind::kNone},
  };
  for (const auto& c : cases) EXPECT_EQ(FileKindOfName(c.name), c.kind) << c.name;
}

struct Message {
  std::string title;
  std::string text;
};

class FileOperationsTest : public ::testing::Test {
 protected:
  // The callback captures this and appends to messages. GoogleTest builds a new fixture for each
  // test, so the list starts empty and its size counts the messages of that test alone.
  FileOperationsTest()
      : operations(pictures, palettes, [this](const std::string& title, const std::string& text) {
          messages.push_back({title, text});
        }) {}

  // The closing slash is needed because the tests join path and name directly, as in Path() +
  // "small.vga".
  std::string Path() const { return dir.Path().string() + "/"; }

  // Fills the first width * height pixels and leaves the rest of the storage as MakePicture made
  // it. The i / 320 term keeps the fill from repeating every 256 bytes: pixel 0 is 0, while pixel
  // 256 is 0 and pixel 512 is 1.
  static Picture Pattern(uint16_t width, uint16_t height) {
    Picture picture = MakePicture();
    picture.width = width;
    picture.height = height;
    for (std::size_t i = 0; i < std::size_t{width} * height; ++i) {
      picture.pixels[i] = static_cast<uint8_t>(i * 7 + i / 320);
    }
    return picture;
  }
  // Values run from 0 to 60, so they fit the six bits of a VGA colour component. As 61 is not a
  // multiple of 3, the run starts at a different component each time it repeats.
  static Palette PatternPalette() {
    Palette palette{};
    for (std::size_t i = 0; i < palette.size(); ++i) palette[i] = static_cast<uint8_t>(i % 61);
    return palette;
  }

  TempDir dir;
  PictureFiles pictures;
  PaletteFiles palettes;
  std::vector<Message> messages;
  // Members are built in the order declared, so this one stands after the pictures, palettes and
  // messages it works with.
  FileOperations operations;
  FontImage font{};
};

TEST_F(FileOperationsTest, SavesAndLoadsEveryKindByItsExtension) {
  const Picture picture = Pattern(320, 200);
  const Palette palette = PatternPalette();
  // An 8 x 8 font is the small form: 2 header bytes and 256 glyphs of 8 bytes, 2050 in all. The
  // image past that stays zero, as it does in the zeroed font loaded below, so whole images can be
  // compared.
  font[0] = 8;
  font[1] = 8;
  for (std::size_t i = 2; i < 2050; ++i) font[i] = static_cast<uint8_t>(i);
  // The BMP's 1078 bytes before the pixels are 14 + 40 bytes of headers and 256 colour entries of
  // 4 bytes. A BLK has 4 bytes more than a VGA file, for the width and height.
  const struct {
    const char* name;
    FileKind kind;
    std::size_t bytes;
  } cases[] = {
      {"p.vga", FileKind::kVga, 768 + 64000},
      {"p.blk", FileKind::kBlk, 768 + 4 + 64000},
      {"p.bmp", FileKind::kBmp, 1078 + 64000},
      {"p.pal", FileKind::kPal, 768},
      {"p.fnt", FileKind::kFnt, 2050},
      {"p.png", FileKind::kPng, 0},  // compressed: no fixed size
  };
  for (const auto& c : cases) {
    EXPECT_EQ(operations.SaveByExtension(Path(), c.name, palette, picture, font), c.kind) << c.name;
    if (c.bytes != 0) {
      EXPECT_EQ(std::filesystem::file_size(Path() + c.name), c.bytes) << c.name;
    }
    // Fresh targets for each kind, so that nothing loaded by the case before can make this one
    // pass.
    Picture loaded = MakePicture();
    Palette loaded_palette{};
    FontImage loaded_font{};
    operations.LoadByExtension(Path(), c.name, loaded_palette, loaded, loaded_font);
    // Each kind but FNT carries the palette. After an FNT load the target must still be all zero
    // and so differ from the pattern.
    EXPECT_EQ(loaded_palette == palette, c.kind != FileKind::kFnt) << c.name;
    if (IsPictureKind(c.kind)) {
      EXPECT_EQ(loaded.width, 320);
      EXPECT_EQ(loaded.height, 200);
      // Only the 320 * 200 = 64000 pixels of the picture are compared, not the storage behind
      // them.
      EXPECT_TRUE(
          std::equal(picture.pixels.begin(), picture.pixels.begin() + 64000, loaded.pixels.begin()))
          << c.name;
    } else {
      EXPECT_EQ(loaded.width, 0) << c.name << ": the picture is not touched";
    }
    EXPECT_EQ(loaded_font == font, c.kind == FileKind::kFnt) << c.name;
  }
  EXPECT_TRUE(messages.empty());
}

TEST_F(FileOperationsTest, RefusesAVgaSaveOfAPictureThatIsNot320By200) {
  const Picture picture = Pattern(100, 50);
  // The 100 x 50 picture must be turned down before a file is created, and the message must give
  // its real size.
  EXPECT_EQ(operations.SaveByExtension(Path(), "small.vga", PatternPalette(), picture, font),
            FileKind::kNone);
  EXPECT_FALSE(std::filesystem::exists(Path() + "small.vga"));
  // An ASSERT, because the lines below index the list and must not run when it is empty.
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].title, Cp866FromUtf8(" Ошибка"));
  EXPECT_EQ(messages[0].text, Cp866FromUtf8("Эта картинка имеет размеры 100 x 50"));
}

TEST_F(FileOperationsTest, AnUnknownExtensionReadsAndWritesNothingAndSaysWhy) {
  Picture picture = Pattern(320, 200);
  Palette palette = PatternPalette();
  EXPECT_EQ(operations.SaveByExtension(Path(), "p.Bmp", palette, picture, font), FileKind::kNone);
  EXPECT_EQ(operations.SaveByExtension(Path(), "notes", palette, picture, font), FileKind::kNone);
  EXPECT_TRUE(std::filesystem::is_empty(dir.Path()));
  // 800 bytes cover a BLK file's palette and size fields, so a load that did read this file would
  // have bytes to put in the palette.
  WriteBytes(Path() + "q.Blk", std::vector<uint8_t>(800, 9));
  const Picture before = picture;
  EXPECT_EQ(operations.LoadByExtension(Path(), "q.Blk", palette, picture, font), FileKind::kNone);
  EXPECT_EQ(picture.pixels, before.pixels);
  EXPECT_EQ(palette, PatternPalette());
  // Two refused saves and one refused load, with one message each.
  ASSERT_EQ(messages.size(), 3u);
  for (const auto& message : messages) {
    EXPECT_EQ(message.title, Cp866FromUtf8(" Ошибка"));
    EXPECT_EQ(message.text, "Name must end in .bmp .png .vga .blk .pal or .fnt");
  }
}

TEST_F(FileOperationsTest, AMissingFileIsReportedAndLeavesTheTargets) {
  Picture picture = Pattern(20, 10);
  Palette palette = PatternPalette();
  const Picture before = picture;
  // The first load has a directory but no file, the second not even the directory; the two are
  // told apart by their texts.
  operations.LoadByExtension(Path(), "missing.bmp", palette, picture, font);
  operations.LoadByExtension(Path() + "nodir/", "missing.pal", palette, picture, font);
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[0].title, Cp866FromUtf8(" Ошибка"));
  EXPECT_EQ(messages[0].text, "File not found");
  EXPECT_EQ(messages[1].text, "Path not found");
  EXPECT_EQ(picture.width, before.width);
  EXPECT_EQ(picture.pixels, before.pixels);
  EXPECT_EQ(palette, PatternPalette());
}

TEST_F(FileOperationsTest, AFailedSaveReturnsNoKindAndIsReported) {
  // A directory already holds the name, so no file can be opened for writing there.
  std::filesystem::create_directory(Path() + "taken.blk");
  EXPECT_EQ(
      operations.SaveByExtension(Path(), "taken.blk", PatternPalette(), Pattern(320, 200), font),
      FileKind::kNone);
  // A plain file stands where the path needs a directory, which is reported as a missing path and
  // not as a refused access.
  WriteBytes(Path() + "plain", {1});
  EXPECT_EQ(
      operations.SaveByExtension(Path() + "plain/", "x.pal", PatternPalette(), Pattern(1, 1), font),
      FileKind::kNone);
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[0].text, "Access denied");
  EXPECT_EQ(messages[1].text, "Path not found");
}

TEST_F(FileOperationsTest, AReaderRefusalShowsTheReadersText) {
  // A 24-bit bitmap: the BMP reader refuses it with its own text.
  std::vector<uint8_t> bmp(1078 + 100, 0);
  bmp[0] = 'B';
  bmp[1] = 'M';
  // The header is otherwise consistent, so the depth is what gets refused: pixel data at 0x0436 =
  // 1078, a 40-byte info header, 10 x 10 pixels and one plane.
  bmp[10] = 0x36;
  bmp[11] = 0x04;
  bmp[14] = 40;
  bmp[18] = 10;
  bmp[22] = 10;
  bmp[26] = 1;
  bmp[28] = 24;
  WriteBytes(Path() + "rgb.bmp", bmp);
  Picture picture = Pattern(2, 2);
  Palette palette{};
  operations.LoadByExtension(Path(), "rgb.bmp", palette, picture, font);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].text, "Need .bmp file with 8 bits per color");
  // Still the 2 of the pattern and not the 10 in the file's header.
  EXPECT_EQ(picture.width, 2);

  // A true-colour PNG: the PNG reader's own text, and the picture and palette stay.
  messages.clear();
  // The single row is a filter byte 0 and two pixels of three bytes, 1 + 2 * 3 = 7 bytes.
  WriteBytes(
      Path() + "photo.png",
      test::BuildPng({.width = 2, .height = 1, .colour_type = 2, .raw = {0, 1, 2, 3, 4, 5, 6}}));
  // The palette was all zero until now; a value other than zero shows that the refused load
  // neither fills nor clears it.
  palette[5] = 33;
  operations.LoadByExtension(Path(), "photo.png", palette, picture, font);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].text, "Need .png file with palette or grey");
  EXPECT_EQ(picture.width, 2);
  EXPECT_EQ(palette[5], 33);
}

TEST_F(FileOperationsTest, AnFntSaveOfAPictureRecordStartsWithItsWidthBytes) {
  // F3 with a .fnt name writes the block buffer's record as a font image: the width's low and
  // high bytes become the font's width and height.
  const Picture block = Pattern(20, 20);
  EXPECT_EQ(operations.SaveByExtension(Path(), "block.fnt", PatternPalette(), block,
                                       FontImageOfRecord(block)),
            FileKind::kFnt);
  const std::vector<uint8_t> bytes = ReadBytes(Path() + "block.fnt");
  // The large form is 2 + 256 * 32 = 8194 bytes.
  ASSERT_EQ(bytes.size(), 8194u) << "width 20 makes a large-form font";
  EXPECT_EQ(bytes[0], 20);
  EXPECT_EQ(bytes[1], 0);
  EXPECT_EQ(bytes[2], 20);
  EXPECT_EQ(bytes[3], 0);
  EXPECT_EQ(bytes[4], block.pixels[0]);
  // The record's pixels begin after 4 bytes of width and height, so file byte 8193 is pixel 8193 -
  // 4 = 8189. That lies past the 400 pixels of the picture: the save takes the record's storage,
  // not just the visible part.
  EXPECT_EQ(bytes[8193], block.pixels[8189]);
}

TEST(LoadFntImage, ReadsTheGlyphDataItsHeaderCallsForAndKeepsTheRest) {
  TempDir dir;
  PaletteFiles layer;
  const struct {
    std::vector<uint8_t> file;
    std::size_t read;  // bytes of the image the file replaces
  } cases[] = {
      {std::vector<uint8_t>(2050 + 40, 0x11), 2050},  // small form, surplus ignored
      {std::vector<uint8_t>(300, 0x22), 300},         // short: the front only
      {std::vector<uint8_t>(8194, 0x33), 8194},       // large form
  };
  for (const auto& c : cases) {
    std::vector<uint8_t> file = c.file;
    // The width byte selects the form: 16 calls for 8194 bytes, 8 for 2050.
    file[0] = c.read == 8194 ? 16 : 8;
    file[1] = 8;
    WriteBytes(dir.File("f.fnt"), file);
    FontImage image;
    // A fill that none of the files contains, so each byte the load did not write can be
    // recognised.
    image.fill(0xEE);
    LoadFntImage(layer, dir.File("f.fnt"), image);
    // A file that ends early is no error; the 300-byte case must also give kOk.
    EXPECT_EQ(layer.TakePaletteFileError(), PaletteFileCode::kOk);
    for (std::size_t i = 0; i < image.size(); ++i) {
      ASSERT_EQ(image[i], i < c.read ? file[i] : 0xEE) << "byte " << i << " of " << c.read;
    }
  }
  FontImage image{};
  WriteBytes(dir.File("f.bin"), std::vector<uint8_t>(10, 1));
  LoadFntImage(layer, dir.File("f.bin"), image);
  EXPECT_EQ(layer.TakePaletteFileError(), PaletteFileCode::kNeedFntFile);
  // The refused file holds ones, so an image that is still all zero took nothing from it.
  EXPECT_EQ(image, FontImage{});
}

// A font file whose reads fail with an I/O error after its first 100 bytes.
class FailingFontSource final : public ByteSource {
 public:
  // Gives what is left of the first 100 bytes and sets the fault when that is less than was asked.
  // A 2-byte read at the start succeeds; an 8192-byte read after it returns 98 bytes and fails.
  std::size_t Read(void* buffer, std::size_t n) override {
    const std::size_t count = std::min(n, m_position < 100 ? 100 - m_position : 0);
    std::fill_n(static_cast<uint8_t*>(buffer), count, uint8_t{0x55});
    m_position += count;
    if (count < n) m_fault = kErrorReadFault;
    return count;
  }
  // Announces a whole large-form font, so the size gives no hint that the reads will fail.
  int64_t Size() override { return 8194; }
  // Moving the position does not clear a fault already set.
  void Seek(int64_t position) override { m_position = static_cast<std::size_t>(position); }
  uint16_t Fault() const override { return m_fault; }

 private:
  std::size_t m_position = 0;
  uint16_t m_fault = 0;
};

TEST(LoadFntImage, AReadFailingHalfwayLeavesTheImageAsItWas) {
  FontImage image;
  image.fill(0xEE);
  FailingFontSource source;
  EXPECT_EQ(ReadFntImage(source, image), kErrorReadFault);
  // Unlike a short file, whose front is kept, a read error must discard even the 100 bytes that
  // did arrive; one 0x55 in the image would show a partial copy.
  EXPECT_TRUE(std::all_of(image.begin(), image.end(), [](uint8_t b) { return b == 0xEE; }));
}

}  // namespace
}  // namespace px
