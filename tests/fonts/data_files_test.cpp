/*
 * Checks the search for a data file by bare name: the current directory wins, then the given
 * directories in order, and the name comes back unchanged when nothing is found. The search
 * depends on the process's working directory, so the fixture moves into a temporary one and back.
 * The last test checks the default list of directories.
 */
#include "fonts/data_files.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/temp_dir.h"

namespace px {
namespace {

namespace fs = std::filesystem;

class FindDataFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_saved_cwd = fs::current_path();
    fs::create_directory(m_dir.Path() / "cwd");
    fs::create_directory(m_dir.Path() / "exe");
    fs::create_directory(m_dir.Path() / "share");
    fs::current_path(m_dir.Path() / "cwd");
  }
  // Runs before `m_dir` is destroyed, so the process has left the temporary tree by the time it is
  // removed, and later tests do not inherit a vanished working directory.
  void TearDown() override { fs::current_path(m_saved_cwd); }

  std::string Dir(const char* name) const { return (m_dir.Path() / name).string(); }
  void Put(const char* dir, const char* name) const {
    test::WriteBytes((m_dir.Path() / dir / name).string(), {1});
  }

  test::TempDir m_dir;
  fs::path m_saved_cwd;
};

TEST_F(FindDataFileTest, CurrentDirectoryThenEachDirectoryInTurn) {
  // One directory ends in a slash and one does not; the results must contain exactly one slash
  // either way. The files are then added from the last place searched to the first, each new one
  // taking over from the one before.
  const std::vector<std::string> dirs = {Dir("exe"), Dir("share") + "/"};
  EXPECT_EQ(FindDataFile("px.fnt", dirs), "px.fnt") << "found nowhere: unchanged";
  Put("share", "px.fnt");
  EXPECT_EQ(FindDataFile("px.fnt", dirs), Dir("share") + "/px.fnt");
  Put("exe", "px.fnt");
  EXPECT_EQ(FindDataFile("px.fnt", dirs), Dir("exe") + "/px.fnt");
  Put("cwd", "px.fnt");
  EXPECT_EQ(FindDataFile("px.fnt", dirs), "px.fnt");
}

TEST_F(FindDataFileTest, OnlyRegularFilesCount) {
  // Directories with the wanted name stand in both earlier places, and the search must pass over
  // them to the file in "share".
  fs::create_directory(m_dir.Path() / "cwd" / "px.hlp");
  fs::create_directory(m_dir.Path() / "exe" / "px.hlp");
  Put("share", "px.hlp");
  EXPECT_EQ(FindDataFile("px.hlp", {Dir("exe"), Dir("share")}), Dir("share") + "/px.hlp");
}

TEST_F(FindDataFileTest, NamesWithADirectoryAreLeftAlone) {
  // The file is there to be found, so an unchanged result shows that no search by its last part
  // took place.
  Put("exe", "px.fnt");
  EXPECT_EQ(FindDataFile("fonts/px.fnt", {Dir("exe")}), "fonts/px.fnt");
  EXPECT_EQ(FindDataFile("/nowhere/px.fnt", {Dir("exe")}), "/nowhere/px.fnt");
  EXPECT_EQ(FindDataFile("", {Dir("exe")}), "");
}

TEST(DataDirectoriesTest, ExecutableDirectoryFirstThenTheInstalledOne) {
  const std::vector<std::string> dirs = DataDirectories();
  ASSERT_EQ(dirs.size(), 2u);
  // On Linux this link names the running program, here the test itself.
  EXPECT_EQ(fs::path(dirs[0]), fs::read_symlink("/proc/self/exe").parent_path());
  EXPECT_EQ(fs::path(dirs[1]).filename(), "pixtor");
}

}  // namespace
}  // namespace px
