/*
 * Checks how DOS-style patterns select names, first on plain strings and then through searches of
 * real directories. The pattern cases call WildcardMatch alone; the search cases build a temporary
 * tree holding files, directories, links and pipes, then compare what FindFiles returns with a
 * list made from the same directory by the standard library. Because both lists come from the
 * directory's own order, the comparisons check order as well as content. Results are bare names,
 * even when the pattern carries a directory.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "files/file_services.h"
#include "support/temp_dir.h"

namespace px {
namespace {

using test::TempDir;
using test::WriteBytes;

// A question mark takes exactly one character, so "pic?.vga" accepts "pic1.vga" but neither
// "pic.vga" nor "pic12.vga". The pattern must cover the whole name: "*a*b" fails on "ab_a_b_c"
// because the name goes on to "_c" after its last b.
TEST(WildcardMatch, DosWildcardsIgnoringCase) {
  const struct {
    const char* pattern;
    const char* name;
    bool expected;
  } cases[] = {
      {"*.bmp", "pic.bmp", true},
      {"*.bmp", "PIC.BMP", true},
      {"*.BMP", "pic.bmp", true},
      {"*.bmp", "pic.bmp.old", false},
      {"*.bmp", "picbmp", false},
      {"s*.bmp", "sky.bmp", true},
      {"s*.bmp", "Sea.Bmp", true},
      {"s*.bmp", "ash.bmp", false},
      {"pic?.vga", "pic1.vga", true},
      {"pic?.vga", "pic.vga", false},
      {"pic?.vga", "pic12.vga", false},
      {"*", "anything", true},
      {"*.*", "pic.bmp", true},
      {"*.*", "README", true},  // DOS: "*.*" lists names without an extension too
      {"pic.*", "pic", true},
      {"*a*b*", "xxaYYbzz", true},
      {"*a*b", "ab_a_b_c", false},
      {"a_very_long_name*.bmp", "a_very_long_name_of_a_picture.bmp", true},
      {"[1].bmp", "[1].bmp", true},  // brackets are plain characters
      {"[1].bmp", "1.bmp", false},
      {"", "x", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(WildcardMatch(c.pattern, c.name), c.expected) << c.pattern << " vs " << c.name;
  }
}

// One directory holds an example of each kind of entry, nearly all ending in .bmp, so that the
// kind or the leading dot, not the pattern, decides what is left out.
class FindFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"PIC1.BMP", "pic2.bmp", "other.vga", ".hidden.bmp",
                             "a_very_long_name_of_a_picture.bmp", "readonly.bmp", "noext"}) {
      WriteBytes(m_dir.File(name), {1});
    }
    // Lacking write permission must not keep a file off the list.
    chmod(m_dir.File("readonly.bmp").c_str(), 0444);
    std::filesystem::create_directory(m_dir.Path() / "folder.bmp");
    std::filesystem::create_directory(m_dir.Path() / ".hiddendir");
    std::filesystem::create_symlink(m_dir.Path() / "pic2.bmp", m_dir.Path() / "link.bmp");
    std::filesystem::create_symlink(m_dir.Path() / "folder.bmp", m_dir.Path() / "dirlink.bmp");
    // The target is never created, so this name can be read from the directory but leads to
    // nothing.
    std::filesystem::create_symlink(m_dir.Path() / "gone.bmp", m_dir.Path() / "dangling.bmp");
    mkfifo(m_dir.File("pipe.bmp").c_str(), 0600);
  }

  // The order readdir gives, which the search must keep.
  std::vector<std::string> DirectoryOrder() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(m_dir.Path())) {
      names.push_back(entry.path().filename().string());
    }
    return names;
  }

  // Puts the wanted names into directory order, so tests may write them in any order. A wanted
  // name that is not in the directory is dropped silently, and the comparison is case-sensitive:
  // "PIC1.BMP" must be spelled as it was created.
  std::vector<std::string> Expected(const std::vector<std::string>& matching) const {
    std::vector<std::string> names;
    for (const std::string& name : DirectoryOrder()) {
      if (std::find(matching.begin(), matching.end(), name) != matching.end()) {
        names.push_back(name);
      }
    }
    return names;
  }

  TempDir m_dir;
};

TEST_F(FindFilesTest, ListsOrdinaryVisibleFilesInDirectoryOrder) {
  const std::string dir = m_dir.Path().string() + "/";
  // A link counts as what it leads to: link.bmp is listed, while dirlink.bmp and dangling.bmp are
  // not.
  EXPECT_EQ(FindFiles(dir + "*.bmp"),
            Expected({"PIC1.BMP", "pic2.bmp", "a_very_long_name_of_a_picture.bmp", "readonly.bmp",
                      "link.bmp"}));
  EXPECT_EQ(FindFiles(dir + "*.BMP"), FindFiles(dir + "*.bmp"));
  EXPECT_EQ(FindFiles(dir + "PIC?.bmp"), Expected({"PIC1.BMP", "pic2.bmp"}));
  EXPECT_EQ(FindFiles(dir + "*.vga"), Expected({"other.vga"}));
  EXPECT_EQ(FindFiles(dir + "*.*"),
            Expected({"PIC1.BMP", "pic2.bmp", "other.vga", "a_very_long_name_of_a_picture.bmp",
                      "readonly.bmp", "noext", "link.bmp"}));
  EXPECT_TRUE(FindFiles(dir + "*.pal").empty());
}

TEST_F(FindFilesTest, RelativePatternsAndMissingDirectories) {
  const std::string relative =
      std::filesystem::relative(m_dir.Path(), std::filesystem::current_path()).string() + "/";
  EXPECT_EQ(FindFiles(relative + "*.vga"), Expected({"other.vga"}));
  EXPECT_TRUE(FindFiles(m_dir.File("nodir") + "/*.bmp").empty());
  // A file standing where the directory should be gives an empty list, just as a missing directory
  // does.
  EXPECT_TRUE(FindFiles(m_dir.File("PIC1.BMP") + "/*").empty());
}

// Only the first file of a directory is looked at for sure; after it the directory's own note of
// each entry's kind decides, and links and anything not marked a regular file are still looked
// at. Whatever order the directory gives, the list must be exactly its ordinary files.
TEST(FindFiles, ListsExactlyTheOrdinaryFilesOfALargeMixedDirectory) {
  namespace fs = std::filesystem;
  TempDir dir;
  for (int i = 0; i < 300; ++i) {
    const std::string stem = "f" + std::to_string(i);
    // Each run of six numbers makes one entry of each kind, so 300 entries hold 50 of each.
    switch (i % 6) {
      case 0:
        fs::create_directory(dir.Path() / (stem + ".bmp"));
        break;
      case 1:
        fs::create_symlink(dir.Path() / ("f" + std::to_string(i - 1) + ".bmp"),
                           dir.Path() / (stem + ".bmp"));  // a link to a directory
        break;
      case 2:
        fs::create_symlink(dir.Path() / "missing", dir.Path() / (stem + ".bmp"));
        break;
      case 3:
        mkfifo(dir.File(stem + ".bmp").c_str(), 0600);
        break;
      case 4:
        // The target does not exist yet when the link is made; the next pass creates it. The last
        // such link, f298.bmp, gets its target from f299.bmp.
        fs::create_symlink(dir.Path() / ("f" + std::to_string(i + 1) + ".bmp"),
                           dir.Path() / (stem + ".bmp"));  // a link to the next, a file
        break;
      default:
        WriteBytes(dir.File(stem + ".bmp"), {1});
        break;
    }
  }
  std::vector<std::string> expected;
  for (const auto& entry : fs::directory_iterator(dir.Path())) {
    // is_regular_file follows links, so links to files are expected and links to directories or to
    // nothing are not.
    if (fs::is_regular_file(entry.path())) expected.push_back(entry.path().filename().string());
  }
  // 50 files and 50 links to files; this guards against a badly built tree making the comparison
  // below meaningless.
  ASSERT_EQ(expected.size(), 100u);
  EXPECT_EQ(FindFiles(dir.Path().string() + "/*.bmp"), expected);
}

TEST(FindFiles, ADirectoryThatMayBeReadButNotSearchedListsNothing) {
  if (geteuid() == 0) GTEST_SKIP() << "root may search any directory";
  TempDir dir;
  std::filesystem::create_directory(dir.Path() / "shut");
  for (const char* name : {"a.bmp", "b.bmp", "c.bmp"}) WriteBytes(dir.File("shut/") + name, {1});
  // Its names can be read, but none of its files can be looked at or opened.
  std::filesystem::permissions(dir.Path() / "shut", std::filesystem::perms(0644));
  const std::vector<std::string> found = FindFiles(dir.File("shut/*.bmp"));
  // Opened again before the check, since files in a directory without search permission cannot be
  // removed.
  std::filesystem::permissions(dir.Path() / "shut", std::filesystem::perms(0755));
  EXPECT_TRUE(found.empty());
}

}  // namespace
}  // namespace px
