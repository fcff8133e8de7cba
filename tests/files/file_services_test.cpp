#include "files/file_services.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <vector>

#include "files/byte_source.h"
#include "files/palette_files.h"
#include "files/picture_files.h"
#include "support/temp_dir.h"

namespace px {
namespace {

using test::ReadBytes;
using test::TempDir;
using test::WriteBytes;

TEST(ErrorNumberFromErrno, MapsHostConditionsOntoDosNumbers) {
  const struct {
    int err;
    uint16_t expected;
  } cases[] = {
      {0, 0},      {ENOENT, 2}, {ENOTDIR, 3}, {EMFILE, 4}, {ENFILE, 4},
      {EACCES, 5}, {EPERM, 5},  {EROFS, 5},   {EISDIR, 5}, {EINVAL, 12},
  };
  for (const auto& c : cases) EXPECT_EQ(ErrorNumberFromErrno(c.err), c.expected) << c.err;
}

TEST(ErrorNumberFromErrno, OtherConditionsStayOutsideEveryTable) {
  // Errno values that equal a table's numbers (EIO is 5, ENOMEM 12, EBADE 52) must not borrow
  // their texts.
  for (int err : {EIO, ENOMEM, ESRCH, EINTR, ENAMETOOLONG, ELOOP, EBADE, ENOSPC}) {
    const uint16_t code = ErrorNumberFromErrno(err);
    EXPECT_EQ(PictureFileErrorText(FileCode<PictureFileCode>(code)), "Error") << err;
    EXPECT_EQ(PaletteFileErrorText(FileCode<PaletteFileCode>(code)), "Error") << err;
  }
}

class OpenErrors : public ::testing::Test {
 protected:
  void SetUp() override {
    WriteBytes(m_dir.File("plain.dat"), {1, 2, 3});
    std::filesystem::create_directory(m_dir.Path() / "sub");
  }
  TempDir m_dir;
};

TEST_F(OpenErrors, ReadingGivesDosNumbers) {
  const struct {
    const char* name;
    uint16_t expected;
  } cases[] = {
      {"plain.dat", kErrorNone},
      {"missing.dat", kErrorFileNotFound},
      {"nodir/missing.dat", kErrorPathNotFound},
      {"nodir/deeper/missing.dat", kErrorPathNotFound},
      {"plain.dat/inside.dat", kErrorPathNotFound},  // a file used as a directory
      {"sub", kErrorAccessDenied},                   // a directory opened as a file
      {"sub/", kErrorAccessDenied},
      {"sub/missing.dat", kErrorFileNotFound},
  };
  for (const auto& c : cases) {
    File file;
    EXPECT_EQ(file.OpenRead(m_dir.File(c.name)), c.expected) << c.name;
    EXPECT_EQ(file.IsOpen(), c.expected == kErrorNone) << c.name;
  }
}

TEST_F(OpenErrors, CreatingGivesDosNumbers) {
  const struct {
    const char* name;
    uint16_t expected;
  } cases[] = {
      {"new.dat", kErrorNone},
      {"plain.dat", kErrorNone},
      {"nodir/new.dat", kErrorPathNotFound},
      {"plain.dat/new.dat", kErrorPathNotFound},
      {"sub", kErrorAccessDenied},
  };
  for (const auto& c : cases) {
    File file;
    EXPECT_EQ(file.Create(m_dir.File(c.name)), c.expected) << c.name;
    EXPECT_EQ(file.Close(), kErrorNone) << c.name;
  }
  // Creating truncates an existing file.
  EXPECT_TRUE(ReadBytes(m_dir.File("plain.dat")).empty());
}

TEST_F(OpenErrors, RelativeNamesWithoutDirectoryAreMissingFiles) {
  File file;
  EXPECT_EQ(file.OpenRead("pixtor-surely-missing-file.dat"), kErrorFileNotFound);
  EXPECT_EQ(file.OpenRead(""), kErrorFileNotFound);
}

TEST_F(OpenErrors, UnreadableFileIsAccessDenied) {
  if (geteuid() == 0) {
    GTEST_SKIP() << "running as root: file permissions do not deny reading (the create into "
                    "/sys case covers access denied)";
  }
  const std::string name = m_dir.File("locked.dat");
  WriteBytes(name, {1});
  ASSERT_EQ(chmod(name.c_str(), 0), 0);
  File file;
  EXPECT_EQ(file.OpenRead(name), kErrorAccessDenied);
}

TEST(FileServices, CreatingWhereNobodyMayWriteIsAccessDenied) {
  // sysfs refuses new files even to root, with EACCES or, mounted read-only, EROFS.
  struct stat st {};
  if (stat("/sys", &st) != 0 || !S_ISDIR(st.st_mode)) GTEST_SKIP() << "no /sys on this host";
  File file;
  EXPECT_EQ(file.Create("/sys/pixtor-test-new-file"), kErrorAccessDenied);
}

// Lowers the descriptor limit and opens `name` until the open fails; exits 0 when that failure
// was "too many open files".
[[noreturn]] void OpenUntilTheLimit(const std::string& name) {
  rlimit limit{};
  limit.rlim_cur = 16;
  limit.rlim_max = 16;
  if (setrlimit(RLIMIT_NOFILE, &limit) != 0) _exit(2);
  std::vector<File> files(32);
  uint16_t code = 0;
  for (File& file : files) {
    code = file.OpenRead(name);
    if (code != 0) break;
  }
  _exit(code == kErrorTooManyOpenFiles ? 0 : 1);
}

TEST(FileServices, TooManyOpenFilesIsFour) {
  TempDir dir;
  const std::string name = dir.File("a.dat");
  WriteBytes(name, {1});
  // In a child process, so that the lowered descriptor limit cannot touch the other tests.
  EXPECT_EXIT(OpenUntilTheLimit(name), ::testing::ExitedWithCode(0), "");
}

TEST(FileServices, ReadReturnsWhatExistsAndWriteWritesAll) {
  TempDir dir;
  const std::string name = dir.File("data.bin");
  std::vector<uint8_t> bytes(10000);
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>(i * 31);
  {
    File file;
    ASSERT_EQ(file.Create(name), kErrorNone);
    file.Write(bytes.data(), bytes.size());
    EXPECT_EQ(file.Close(), kErrorNone);
  }
  EXPECT_EQ(ReadBytes(name), bytes);

  File file;
  ASSERT_EQ(file.OpenRead(name), kErrorNone);
  EXPECT_EQ(file.Size(), 10000);
  file.Seek(9990);
  std::vector<uint8_t> tail(50, 0xEE);
  EXPECT_EQ(file.Read(tail.data(), tail.size()), 10u);
  EXPECT_TRUE(std::equal(tail.begin(), tail.begin() + 10, bytes.end() - 10));
  EXPECT_EQ(tail[10], 0xEE);  // nothing past the end is touched
  EXPECT_EQ(file.Read(tail.data(), tail.size()), 0u);
  file.Seek(3);
  uint8_t one = 0;
  EXPECT_EQ(file.Read(&one, 1), 1u);
  EXPECT_EQ(one, bytes[3]);
  EXPECT_EQ(file.Fault(), 0);
  EXPECT_EQ(file.Close(), kErrorNone);
}

TEST(FileServices, FailuresAfterTheOpenAreFaults) {
  {
    // /dev/full takes the open but refuses every byte, as a full disk does.
    File file;
    ASSERT_EQ(file.Create("/dev/full"), kErrorNone);
    const uint8_t byte = 1;
    file.Write(&byte, 1);
    EXPECT_EQ(file.Fault(), kErrorWriteFault);
    EXPECT_EQ(file.Close(), kErrorWriteFault);
  }
  {
    // Reading the process's own memory from address 0 fails with EIO after a good open.
    File file;
    ASSERT_EQ(file.OpenRead("/proc/self/mem"), kErrorNone);
    uint8_t byte = 0;
    EXPECT_EQ(file.Read(&byte, 1), 0u);
    EXPECT_EQ(file.Close(), kErrorReadFault);
  }
  {
    TempDir dir;
    WriteBytes(dir.File("a.dat"), {1, 2});
    File file;
    ASSERT_EQ(file.OpenRead(dir.File("a.dat")), kErrorNone);
    file.Seek(-1);
    EXPECT_EQ(file.Close(), kErrorReadFault);
    // The fault belongs to that open only.
    ASSERT_EQ(file.OpenRead(dir.File("a.dat")), kErrorNone);
    EXPECT_EQ(file.Close(), kErrorNone);
  }
}

TEST(FileServices, PictureAndPaletteLayersReportFaultsAfterTheOpen) {
  TempDir dir;
  // Names with the right extensions that lead to a device, which no save takes, and to a file
  // whose reads fail after the open. (Write faults after the open: SaveFileSafely's tests.)
  const std::string full_vga = dir.File("full.vga");
  const std::string mem_vga = dir.File("mem.vga");
  const std::string mem_bmp = dir.File("mem.bmp");
  const std::string mem_pal = dir.File("mem.pal");
  std::filesystem::create_symlink("/dev/full", full_vga);
  std::filesystem::create_symlink("/proc/self/mem", mem_vga);
  std::filesystem::create_symlink("/proc/self/mem", mem_bmp);
  std::filesystem::create_symlink("/proc/self/mem", mem_pal);

  PictureFiles pictures;
  Palette palette{};
  Picture picture = MakePicture();
  picture.width = 4;
  picture.height = 4;
  pictures.SaveVga(full_vga, palette, picture);
  EXPECT_EQ(pictures.TakePictureFileError(), PictureFileCode::kAccessDenied);
  pictures.SaveBmp(full_vga, palette, picture);
  EXPECT_EQ(pictures.TakePictureFileError(), PictureFileCode::kAccessDenied);
  pictures.SaveBlk(full_vga, palette, picture);
  EXPECT_EQ(pictures.TakePictureFileError(), PictureFileCode::kAccessDenied);
  pictures.LoadVga(mem_vga, palette, picture);
  EXPECT_EQ(pictures.TakePictureFileError(), PictureFileCode::kReadFault);
  pictures.LoadBmp(mem_bmp, palette, picture);
  EXPECT_EQ(pictures.TakePictureFileError(), PictureFileCode::kReadFault);

  PaletteFiles palettes;
  palettes.SavePal(full_vga, palette);
  EXPECT_EQ(palettes.TakePaletteFileError(), PaletteFileCode::kAccessDenied);
  palettes.LoadPal(mem_pal, palette);
  EXPECT_EQ(palettes.TakePaletteFileError(), PaletteFileCode::kReadFault);
}

// A file and the same bytes in memory must answer every sequence of reads and seeks alike: the
// file keeps its size and position itself and skips moves to where it already is, and that must
// never show.
TEST(FileServices, ReadsAndSeeksAnswerAsTheSameBytesInMemory) {
  TempDir dir;
  std::vector<uint8_t> bytes(1000);
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>(i * 7 + 1);
  WriteBytes(dir.File("data.bin"), bytes);
  // A step seeks to `seek` (when it is not kNoSeek) and then reads `read` bytes.
  constexpr int64_t kNoSeek = -2;
  const struct {
    int64_t seek;
    std::size_t read;
  } steps[] = {
      {kNoSeek, 54}, {54, 10},       {64, 0},    {64, 100},  {kNoSeek, 1},  // where it is
      {0, 5},        {6, 3},         {8, 1},     {9, 0},     {8, 2},        // one on, one back
      {999, 5},      {1000, 3},      {1000, 1},  {5000, 2},  {999, 1},      // the end and past
      {200, 0},      {kNoSeek, 300}, {500, 600}, {500, 600}, {3, 2},        // short at the end
      {kNoSeek, 2},  {5, 4},         {-1, 4},    {9, 1},     {9, 1},        // a failed move
  };
  File file;
  ASSERT_EQ(file.OpenRead(dir.File("data.bin")), kErrorNone);
  MemorySource memory(bytes);
  for (const auto& step : steps) {
    SCOPED_TRACE(::testing::Message() << "seek " << step.seek << " read " << step.read);
    if (step.seek != kNoSeek) {
      file.Seek(step.seek);
      memory.Seek(step.seek);
    }
    std::vector<uint8_t> from_file(step.read + 8, 0xEE);
    std::vector<uint8_t> from_memory(step.read + 8, 0xEE);
    EXPECT_EQ(file.Read(from_file.data(), step.read), memory.Read(from_memory.data(), step.read));
    EXPECT_EQ(from_file, from_memory);
    EXPECT_EQ(file.Size(), memory.Size());
    EXPECT_EQ(file.Fault(), memory.Fault());
  }
  EXPECT_EQ(file.Close(), kErrorReadFault);  // the move to -1
}

TEST(FileServices, AFileIsReopenedWithItsOwnSizeAndPosition) {
  TempDir dir;
  WriteBytes(dir.File("long.bin"), std::vector<uint8_t>(300, 1));
  WriteBytes(dir.File("short.bin"), {7, 8, 9});
  File file;
  ASSERT_EQ(file.OpenRead(dir.File("long.bin")), kErrorNone);
  uint8_t byte = 0;
  file.Seek(200);
  EXPECT_EQ(file.Read(&byte, 1), 1u);
  // Opening another file with the same object starts again at its start, with its size.
  ASSERT_EQ(file.OpenRead(dir.File("short.bin")), kErrorNone);
  EXPECT_EQ(file.Size(), 3);
  file.Seek(0);
  EXPECT_EQ(file.Read(&byte, 1), 1u);
  EXPECT_EQ(byte, 7);
  // A moved file keeps where it was.
  File moved(std::move(file));
  moved.Seek(1);
  EXPECT_EQ(moved.Read(&byte, 1), 1u);
  EXPECT_EQ(byte, 8);
  EXPECT_EQ(moved.Size(), 3);
  EXPECT_EQ(moved.Close(), kErrorNone);
  // A file written and then read is measured as it is now.
  File written;
  ASSERT_EQ(written.Create(dir.File("new.bin")), kErrorNone);
  written.Write("abcd", 4);
  EXPECT_EQ(written.Size(), 4);
  written.Write("ef", 2);
  EXPECT_EQ(written.Size(), 6);
  EXPECT_EQ(written.Close(), kErrorNone);
}

// A named pipe or a device is no file the programs read: the open refuses it at once, whether
// or not anybody writes to the pipe.
TEST(FileServices, NamedPipesAndDevicesAreRefusedWithoutWaiting) {
  TempDir dir;
  const std::string name = dir.File("pipe.bmp");
  ASSERT_EQ(mkfifo(name.c_str(), 0600), 0);
  // In a child with an alarm, so that a hanging open fails the test instead of stopping it.
  EXPECT_EXIT(
      {
        alarm(10);
        File file;
        if (file.OpenRead(name) != kErrorAccessDenied || file.IsOpen()) _exit(2);
        if (file.OpenRead("/dev/zero") != kErrorAccessDenied) _exit(3);
        _exit(0);
      },
      ::testing::ExitedWithCode(0), "");
}

TEST(MemorySource, ReadsSeeksAndSizesLikeAFile) {
  const std::vector<uint8_t> bytes = {10, 11, 12, 13, 14};
  MemorySource source(bytes);
  EXPECT_EQ(source.Size(), 5);
  std::vector<uint8_t> out(3, 0xEE);
  EXPECT_EQ(source.Read(out.data(), 3), 3u);
  EXPECT_EQ(out, (std::vector<uint8_t>{10, 11, 12}));
  EXPECT_EQ(source.Read(out.data(), 3), 2u);
  EXPECT_EQ(out, (std::vector<uint8_t>{13, 14, 12}));  // nothing past the end is touched
  EXPECT_EQ(source.Read(out.data(), 3), 0u);
  source.Seek(1);
  EXPECT_EQ(source.Read(out.data(), 1), 1u);
  EXPECT_EQ(out[0], 11);
  source.Seek(1000);  // past the end: reads give nothing, as for a file
  EXPECT_EQ(source.Read(out.data(), 1), 0u);
  EXPECT_EQ(source.Fault(), 0);
  source.Seek(-1);
  EXPECT_EQ(source.Fault(), kErrorReadFault);
  MemorySource empty({});
  EXPECT_EQ(empty.Size(), 0);
  EXPECT_EQ(empty.Read(out.data(), 1), 0u);
}

TEST(NameHasExtension, IsASubstringTestInLowerOrUpperCase) {
  const struct {
    const char* name;
    bool expected;
  } cases[] = {
      {"pic.vga", true},      {"PIC.VGA", true},     {"pic.Vga", false},
      {"pic.vga.old", true},  {"dir.vga/pic", true}, {"pic.vg", false},
      {"/a/b/PIC.VGA", true}, {"pic_vga", false},    {"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(NameHasExtension(c.name, ".vga"), c.expected) << c.name;
}

}  // namespace
}  // namespace px
