#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>

#include "shell/file_table.h"
#include "support/temp_dir.h"

namespace px {
namespace {

using test::TempDir;
using test::WriteBytes;

std::set<std::string> Listed(const FileNameTable& table) {
  std::set<std::string> names;
  for (int n = 1; n <= table.Count(); ++n) names.insert(table.Entry(n));
  return names;
}

TEST(FillFileTable, ListsOnlyFilesThatLoadAsTheMasksKind) {
  TempDir dir;
  for (const char* name : {"a.bmp", "B.BMP", "c.Bmp", "d.fnt.bmp", "e.vga.bmp", ".hidden.bmp",
                           "a_name_longer_than_twelve.bmp", "f.blk"}) {
    WriteBytes(dir.File(name), {0});
  }
  std::filesystem::create_directory(dir.Path() / "folder.bmp");
  FileNameTable table;
  const std::string path = dir.Path().string() + "/";
  EXPECT_EQ(table.FillFileTable(path + "*.bmp"), 4);
  EXPECT_EQ(Listed(table), (std::set<std::string>{"a.bmp", "B.BMP", "e.vga.bmp",
                                                  "a_name_longer_than_twelve.bmp"}));
  EXPECT_EQ(table.Entry(5), "");
  EXPECT_EQ(table.Entry(0), "");
  EXPECT_EQ(table.Entry(101), "");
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
  EXPECT_EQ(Listed(table), (std::set<std::string>{"a.bmp", "b.png", "C.PNG"}));
  EXPECT_EQ(table.FillFileTable(path + "*.bmp"), 1);
}

TEST(FillFileTable, TakesAtMostOneHundredNames) {
  TempDir dir;
  for (int i = 0; i < 150; ++i) WriteBytes(dir.File("p" + std::to_string(i) + ".vga"), {0});
  FileNameTable table;
  EXPECT_EQ(table.FillFileTable(dir.Path().string() + "/*.vga"), 100);
  EXPECT_EQ(Listed(table).size(), 100u);
  EXPECT_EQ(table.Entry(100).substr(0, 1), "p");
}

}  // namespace
}  // namespace px
