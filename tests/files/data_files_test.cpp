#include "files/data_files.h"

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
  void TearDown() override { fs::current_path(m_saved_cwd); }

  std::string Dir(const char* name) const { return (m_dir.Path() / name).string(); }
  void Put(const char* dir, const char* name) const {
    test::WriteBytes((m_dir.Path() / dir / name).string(), {1});
  }

  test::TempDir m_dir;
  fs::path m_saved_cwd;
};

TEST_F(FindDataFileTest, CurrentDirectoryThenEachDirectoryInTurn) {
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
  fs::create_directory(m_dir.Path() / "cwd" / "px.hlp");
  fs::create_directory(m_dir.Path() / "exe" / "px.hlp");
  Put("share", "px.hlp");
  EXPECT_EQ(FindDataFile("px.hlp", {Dir("exe"), Dir("share")}), Dir("share") + "/px.hlp");
}

TEST_F(FindDataFileTest, NamesWithADirectoryAreLeftAlone) {
  Put("exe", "px.fnt");
  EXPECT_EQ(FindDataFile("fonts/px.fnt", {Dir("exe")}), "fonts/px.fnt");
  EXPECT_EQ(FindDataFile("/nowhere/px.fnt", {Dir("exe")}), "/nowhere/px.fnt");
  EXPECT_EQ(FindDataFile("", {Dir("exe")}), "");
}

// An installation under any prefix finds its data beside its programs: <prefix>/bin/pixtor looks
// in <prefix>/share/pixtor before the prefix the build was configured for.
TEST(DataDirectoriesTest, ProgramDirectoryThenItsInstallationThenTheConfiguredOne) {
  const fs::path from_programs(DataDirectoryFromPrograms());
  EXPECT_TRUE(from_programs.is_relative()) << from_programs;
  EXPECT_EQ(from_programs.filename(), "pixtor");
  const std::string configured(ConfiguredDataDirectory());
  EXPECT_TRUE(fs::path(configured).is_absolute()) << configured;

  // With the usual layout (bin and share side by side) this is /opt/px/share/pixtor.
  const std::string installed = (fs::path("/opt/px/bin") / from_programs).lexically_normal();
  EXPECT_EQ(installed.rfind("/opt/px/", 0), 0u) << installed;
  EXPECT_EQ(DataDirectoriesFor("/opt/px/bin/pixtor"),
            (std::vector<std::string>{"/opt/px/bin", installed, configured}));
  // Installed where the build was configured for: that directory comes once.
  const fs::path configured_bin = fs::path(configured).parent_path().parent_path() / "bin";
  if ((configured_bin / from_programs).lexically_normal() == fs::path(configured)) {
    EXPECT_EQ(DataDirectoriesFor((configured_bin / "pixtor").string()),
              (std::vector<std::string>{configured_bin.string(), configured}));
  }
  // No program path (it could not be read): the configured directory alone.
  EXPECT_EQ(DataDirectoriesFor(""), (std::vector<std::string>{configured}));
}

TEST(DataDirectoriesTest, TheRunningProgramsRealDirectoryComesFirst) {
  const std::vector<std::string> dirs = DataDirectories();
  ASSERT_GE(dirs.size(), 2u);
  EXPECT_EQ(fs::path(dirs[0]), fs::read_symlink("/proc/self/exe").parent_path());
  EXPECT_EQ(dirs, DataDirectoriesFor(fs::read_symlink("/proc/self/exe").string()));
}

// The lookup through an installed tree: px.hlp and the fonts are found from the program's
// place, whatever the current directory.
TEST_F(FindDataFileTest, FindsEveryShippedFileInAnInstalledTree) {
  fs::create_directories(m_dir.Path() / "prefix/bin");
  fs::create_directories(m_dir.Path() / "prefix/share/pixtor");
  for (const char* name : {"px.fnt", "latrus3.fnt", "px.hlp"}) Put("prefix/share/pixtor", name);
  const std::vector<std::string> dirs = DataDirectoriesFor(Dir("prefix/bin/pixtor"));
  for (const char* name : {"px.fnt", "latrus3.fnt", "px.hlp"}) {
    EXPECT_EQ(FindDataFile(name, dirs), Dir("prefix/share/pixtor") + "/" + name);
  }
}

}  // namespace
}  // namespace px
