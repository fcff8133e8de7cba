// SaveFileSafely: the bytes arrive whole, and every failure leaves the old file as it was.

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#include "files/file_services.h"
#include "files/safe_save.h"
#include "support/temp_dir.h"

namespace px {
namespace {

using test::ReadBytes;
using test::TempDir;
using test::WriteBytes;

const std::vector<uint8_t> kOld = {'o', 'l', 'd'};
const std::vector<uint8_t> kNew = {'n', 'e', 'w', '\r', '\n', 0};

std::size_t EntriesIn(const std::filesystem::path& dir) {
  return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(dir),
                                                std::filesystem::directory_iterator()));
}

TEST(SaveFileSafely, CreatesAndReplacesFiles) {
  TempDir dir;
  const std::string name = dir.File("a.bin");
  ASSERT_EQ(SaveFileSafely(name, kOld), kErrorNone);
  EXPECT_EQ(ReadBytes(name), kOld);
  ASSERT_EQ(SaveFileSafely(name, kNew), kErrorNone);
  EXPECT_EQ(ReadBytes(name), kNew);
  ASSERT_EQ(SaveFileSafely(name, {}), kErrorNone);
  EXPECT_TRUE(ReadBytes(name).empty());
  EXPECT_EQ(EntriesIn(dir.Path()), 1u);
}

TEST(SaveFileSafely, SavesInTheCurrentDirectoryByABareName) {
  TempDir dir;
  const std::filesystem::path was = std::filesystem::current_path();
  std::filesystem::current_path(dir.Path());
  const uint16_t code = SaveFileSafely("bare.ini", kNew);
  std::filesystem::current_path(was);
  EXPECT_EQ(code, kErrorNone);
  EXPECT_EQ(ReadBytes(dir.File("bare.ini")), kNew);
}

TEST(SaveFileSafely, KeepsTheOldFilesPermissions) {
  TempDir dir;
  const std::string name = dir.File("a.bin");
  WriteBytes(name, kOld);
  ASSERT_EQ(chmod(name.c_str(), 0640), 0);
  ASSERT_EQ(SaveFileSafely(name, kNew), kErrorNone);
  struct stat st {};
  ASSERT_EQ(stat(name.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
}

TEST(SaveFileSafely, FollowsASymbolicLinkToItsFile) {
  TempDir dir;
  std::filesystem::create_directory(dir.Path() / "real");
  const std::string target = dir.File("real/a.bin");
  WriteBytes(target, kOld);
  const std::string link = dir.File("link.bin");
  std::filesystem::create_symlink("real/a.bin", link);
  ASSERT_EQ(SaveFileSafely(link, kNew), kErrorNone);
  EXPECT_TRUE(std::filesystem::is_symlink(link));
  EXPECT_EQ(ReadBytes(target), kNew);
  // A link to a file not there yet creates that file.
  const std::string dangling = dir.File("dangling.bin");
  std::filesystem::create_symlink("real/b.bin", dangling);
  ASSERT_EQ(SaveFileSafely(dangling, kNew), kErrorNone);
  EXPECT_EQ(ReadBytes(dir.File("real/b.bin")), kNew);
  // A loop of links is refused.
  std::filesystem::create_symlink("loop2", dir.File("loop1"));
  std::filesystem::create_symlink("loop1", dir.File("loop2"));
  EXPECT_NE(SaveFileSafely(dir.File("loop1"), kNew), kErrorNone);
}

TEST(SaveFileSafely, RefusesWhatMayNotBeReplaced) {
  TempDir dir;
  std::filesystem::create_directory(dir.Path() / "sub");
  EXPECT_EQ(SaveFileSafely(dir.File("sub"), kNew), kErrorAccessDenied);
  EXPECT_TRUE(std::filesystem::is_directory(dir.Path() / "sub"));
  EXPECT_EQ(SaveFileSafely(dir.File("missing/a.bin"), kNew), kErrorPathNotFound);
  WriteBytes(dir.File("file"), kOld);
  EXPECT_EQ(SaveFileSafely(dir.File("file/a.bin"), kNew), kErrorPathNotFound);
  EXPECT_EQ(SaveFileSafely(dir.File("sub/"), kNew), kErrorAccessDenied);
  EXPECT_EQ(ReadBytes(dir.File("file")), kOld);
}

TEST(SaveFileSafely, RefusesAReadOnlyFileAndAReadOnlyDirectory) {
  if (geteuid() == 0) GTEST_SKIP() << "root may write every file";
  TempDir dir;
  const std::string name = dir.File("a.bin");
  WriteBytes(name, kOld);
  ASSERT_EQ(chmod(name.c_str(), 0444), 0);
  EXPECT_EQ(SaveFileSafely(name, kNew), kErrorAccessDenied);
  EXPECT_EQ(ReadBytes(name), kOld);
  ASSERT_EQ(chmod(name.c_str(), 0644), 0);
  ASSERT_EQ(chmod(dir.Path().c_str(), 0555), 0);
  EXPECT_EQ(SaveFileSafely(name, kNew), kErrorAccessDenied);
  ASSERT_EQ(chmod(dir.Path().c_str(), 0755), 0);
  EXPECT_EQ(ReadBytes(name), kOld);
  EXPECT_EQ(EntriesIn(dir.Path()), 1u);
}

TEST(SaveFileSafely, AWriteThatFailsLeavesTheOldFile) {
  TempDir dir;
  const std::string name = dir.File("a.bin");
  WriteBytes(name, kOld);
  // A file-size limit makes the write fail after the temporary file exists, as a full disk would.
  struct rlimit was {};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &was), 0);
  struct rlimit small = was;
  small.rlim_cur = 4;
  void (*old_handler)(int) = std::signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  const uint16_t code = SaveFileSafely(name, std::vector<uint8_t>(100, 'x'));
  setrlimit(RLIMIT_FSIZE, &was);
  std::signal(SIGXFSZ, old_handler);
  EXPECT_EQ(code, kErrorWriteFault);
  EXPECT_EQ(ReadBytes(name), kOld);
  EXPECT_EQ(EntriesIn(dir.Path()), 1u);
}

}  // namespace
}  // namespace px
