#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "host/pc/cp866.h"
#include "shell/disk_names.h"
#include "shell/file_table.h"
#include "support/temp_dir.h"

namespace px {
namespace {

using test::TempDir;
using test::WriteBytes;

std::vector<std::string> Listed(const FileNameTable& table) {
  std::vector<std::string> names;
  for (int n = 1; n <= table.Count(); ++n) names.push_back(table.Entry(n));
  return names;
}

TEST(FillFileTable, ListsOnlyFilesThatLoadAsTheMasksKindSorted) {
  TempDir dir;
  for (const char* name : {"a.bmp", "B.BMP", "c.Bmp", "d.fnt.bmp", "e.vga.bmp", ".hidden.bmp",
                           "a_name_longer_than_twelve.bmp", "f.blk"}) {
    WriteBytes(dir.File(name), {0});
  }
  std::filesystem::create_directory(dir.Path() / "folder.bmp");
  FileNameTable table;
  const std::string path = dir.Path().string() + "/";
  EXPECT_EQ(table.FillFileTable(path + "*.bmp"), 4);
  // By the lower-case form: "." (2Eh) before "_" (5Fh), "a..." before "b.bmp".
  EXPECT_EQ(Listed(table), (std::vector<std::string>{"a.bmp", "a_name_longer_than_twelve.bmp",
                                                     "B.BMP", "e.vga.bmp"}));
  EXPECT_EQ(table.ItemText(2), "a_name_longe");
  EXPECT_EQ(table.Entry(5), "");
  EXPECT_EQ(table.Entry(0), "");
  EXPECT_EQ(table.FillFileTable(path + "*.blk"), 1);
  EXPECT_EQ(table.Entry(1), "f.blk");
  EXPECT_EQ(table.Entry(2), "") << "a refill empties the entries it does not use";
  EXPECT_EQ(table.FillFileTable(path + "*.pal"), 0);
  EXPECT_EQ(table.Entry(1), "");
}

TEST(FillFileTable, ASecondMaskListsItsKindFromTheSameSearch) {
  TempDir dir;
  for (const char* name : {"a.bmp", "b.png", "C.PNG", "d.Png", "e.fnt.png", "f.blk", "g.pngx"}) {
    WriteBytes(dir.File(name), {0});
  }
  FileNameTable table;
  const std::string path = dir.Path().string() + "/";
  // "g.pngx" loads as a PNG (the extension is a substring test) and matches neither mask.
  EXPECT_EQ(table.FillFileTable(path + "*.bmp", "*.png"), 3);
  EXPECT_EQ(Listed(table), (std::vector<std::string>{"a.bmp", "b.png", "C.PNG"}));
  EXPECT_EQ(table.FillFileTable(path + "*.bmp"), 1);
}

TEST(FillFileTable, ListsADirectoryOf150FilesWholeAndInOrder) {
  TempDir dir;
  std::vector<std::string> expected;
  for (int i = 0; i < 150; ++i) {
    // Mixed case, so the order is by the lower-case form and not by the bytes.
    char name[16];
    std::snprintf(name, sizeof name, i % 2 == 0 ? "p%03d.vga" : "P%03d.VGA", i);
    WriteBytes(dir.File(name), {0});
    expected.emplace_back(name);
  }
  FileNameTable table;
  EXPECT_EQ(table.FillFileTable(dir.Path().string() + "/*.vga"), 150);
  EXPECT_EQ(Listed(table), expected);
  EXPECT_EQ(table.Entry(150), "P149.VGA");
  EXPECT_EQ(table.Entry(151), "");
}

TEST(FillFileTable, TakesAsManyNamesAsAListCounts) {
  // One name more than a signed 16-bit count holds: the last in the order is left out, and
  // the count never wraps negative.
  TempDir dir;
  for (int i = 0; i <= INT16_MAX; ++i) {
    char name[16];
    std::snprintf(name, sizeof name, "%05d.pal", i);
    std::FILE* f = std::fopen(dir.File(name).c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fclose(f);
  }
  FileNameTable table;
  EXPECT_EQ(table.FillFileTable(dir.Path().string() + "/*.pal"), INT16_MAX);
  EXPECT_EQ(table.Entry(1), "00000.pal");
  EXPECT_EQ(table.Entry(INT16_MAX), "32766.pal");
}

TEST(FillFileTable, ShowsUtf8NamesInCodePage866AndKeepsTheirBytes) {
  TempDir dir;
  // UTF-8 on the disk: Cyrillic, a character code page 866 lacks, and bytes that are no UTF-8.
  const std::vector<std::string> disk = {"привет.bmp", "Ёлка.bmp",   "日本.bmp",
                                         "a\xff.bmp",  "Яблоко.bmp", "zebra.bmp"};
  for (const std::string& name : disk) WriteBytes(dir.File(name), {0});
  // A directory with a Cyrillic name is searched through its UTF-8 form.
  const std::string cyrillic_dir = (dir.Path() / "Картинки").string();
  std::filesystem::create_directory(cyrillic_dir);
  WriteBytes(cyrillic_dir + "/кот.bmp", {0});

  FileNameTable table;
  ASSERT_EQ(table.FillFileTable(dir.Path().string() + "/*.bmp"), 6);
  const std::string unshown(1, kUnshownCharacter);
  // Latin before Cyrillic; ё (F1h) after я (EFh), as in code page 866's byte order; "Ёлка" and
  // "Яблоко" sort with their small letters.
  EXPECT_EQ(Listed(table),
            (std::vector<std::string>{"a" + unshown + ".bmp", "zebra.bmp",
                                      Cp866FromUtf8("привет.bmp"), Cp866FromUtf8("Яблоко.bmp"),
                                      Cp866FromUtf8("Ёлка.bmp"), unshown + unshown + ".bmp"}));
  EXPECT_EQ(table.DiskEntry(1), "a\xff.bmp");
  EXPECT_EQ(table.DiskEntry(6), "日本.bmp");
  EXPECT_EQ(table.DiskEntry(3), "привет.bmp");
  EXPECT_EQ(table.DiskEntry(7), "");

  ASSERT_EQ(table.FillFileTable(Cp866FromUtf8(cyrillic_dir + "/*.bmp")), 1);
  EXPECT_EQ(table.Entry(1), Cp866FromUtf8("кот.bmp"));
}

TEST(DiskNames, KeepTheBytesOfANameCodePage866CannotShowWhileItIsUnchanged) {
  DiskNames names;
  const std::string unshown(1, kUnshownCharacter);
  EXPECT_NE(kUnshownCharacter, '?');
  EXPECT_NE(kUnshownCharacter, '*');
  // A name code page 866 shows whole needs nothing remembered: typed or chosen, it is UTF-8.
  EXPECT_EQ(names.FromDisk("привет.bmp"), Cp866FromUtf8("привет.bmp"));
  EXPECT_EQ(names.ToDisk(Cp866FromUtf8("привет.bmp")), "привет.bmp");
  EXPECT_EQ(names.ToDisk(Cp866FromUtf8("новый.bmp")), "новый.bmp");

  const std::string shown = names.FromDisk("日本.bmp");
  EXPECT_EQ(shown, unshown + unshown + ".bmp");
  EXPECT_EQ(names.ToDisk(shown), "日本.bmp");
  EXPECT_EQ(names.ToDisk("x" + shown), "x" + Utf8FromCp866(shown)) << "edited: as typed";
  // The last name chosen of those shown alike is the one that opens.
  EXPECT_EQ(names.FromDisk("中国.bmp"), shown);
  EXPECT_EQ(names.ToDisk(shown), "中国.bmp");
  EXPECT_EQ(names.FromDisk("a\xff\xfe.bmp"), "a" + unshown + unshown + ".bmp");
  EXPECT_EQ(names.ToDisk("a" + unshown + unshown + ".bmp"), "a\xff\xfe.bmp");
}

}  // namespace
}  // namespace px
