// SaveFileSafely: the one way every file is saved. The old file is replaced whole or kept
// exactly; links are followed; what may not be written is refused.

#include <dirent.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "files/file_services.h"
#include "files/palette_files.h"
#include "files/picture_files.h"
#include "files/safe_save.h"
#include "support/file_fixtures.h"
#include "support/temp_dir.h"

namespace px {
namespace {

namespace fs = std::filesystem;
using test::Bytes;
using test::ReadBytes;
using test::TempDir;
using test::WriteBytes;

// The lengths differ widely, so a partly replaced file cannot pass for either one. The 5000 bytes
// also exceed the 1000-byte limit set further down, while the 3 old bytes stay below it.
const Bytes kNew = test::Sequence(5000, 3);
const Bytes kOld = {1, 2, 3};

// The names in the directory, so that a test sees a temporary file left behind.
std::vector<std::string> Names(const fs::path& dir) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir)) {
    names.push_back(entry.path().filename().string());
  }
  // A directory iterator gives names in no fixed order, so they are sorted to allow a direct
  // comparison with a list.
  std::sort(names.begin(), names.end());
  return names;
}

// Uses lstat, so a symbolic link would be reported as itself and not as its target. The result
// holds the file type as well as the permissions; callers mask it with 07777 or test the type.
mode_t ModeOf(const std::string& path) {
  struct stat st {};
  EXPECT_EQ(lstat(path.c_str(), &st), 0) << path;
  return st.st_mode;
}

// Permission bits do not stop root, so the tests that depend on a refusal skip themselves when
// this is true.
bool Root() {
  return geteuid() == 0;
}

TEST(SaveFileSafely, WritesANewFileWithTheUsualPermissions) {
  TempDir dir;
  EXPECT_EQ(SaveFileSafely(dir.File("new.blk"), kNew), kErrorNone);
  EXPECT_EQ(ReadBytes(dir.File("new.blk")), kNew);
  EXPECT_EQ(Names(dir.Path()), std::vector<std::string>{"new.blk"});
  // As a file made by open() with mode 0666 under the same umask.
  const mode_t mask = umask(022);
  // The mask can be read only by setting one, so the old mask is put back at once. With a mask of
  // 022 the expected mode is 0644.
  umask(mask);
  EXPECT_EQ(ModeOf(dir.File("new.blk")) & 07777, 0666u & ~mask);
}

TEST(SaveFileSafely, ReplacesAnOldFileKeepingItsPermissions) {
  TempDir dir;
  WriteBytes(dir.File("old.vga"), kOld);
  // Mode 0640 is not what a new file gets under the common mask 022, which would be 0644, so
  // permissions that were not carried over show up.
  fs::permissions(dir.File("old.vga"), fs::perms(0640));
  EXPECT_EQ(SaveFileSafely(dir.File("old.vga"), kNew), kErrorNone);
  EXPECT_EQ(ReadBytes(dir.File("old.vga")), kNew);
  EXPECT_EQ(ModeOf(dir.File("old.vga")) & 07777, 0640u);
  EXPECT_EQ(Names(dir.Path()), std::vector<std::string>{"old.vga"});
  // An empty file is a file too.
  EXPECT_EQ(SaveFileSafely(dir.File("old.vga"), Bytes{}), kErrorNone);
  EXPECT_TRUE(ReadBytes(dir.File("old.vga")).empty());
}

TEST(SaveFileSafely, PiecesAreSavedLaidEndToEnd) {
  TempDir dir;
  const Bytes a = test::Sequence(700, 1);
  const Bytes b = {9};
  const Bytes empty;
  const Bytes c = test::Sequence(70000, 5);
  // The pieces are views into the byte vectors above, which must outlive this table. Empty pieces
  // add nothing, and a list that is empty or holds only empty pieces gives an empty file. The
  // first case comes to 700 + 1 + 70000 = 70701 bytes.
  const struct {
    std::vector<std::span<const uint8_t>> pieces;
    Bytes expected;
  } cases[] = {
      {{a, b, c},
       [&] {
         Bytes all = a;
         all.insert(all.end(), b.begin(), b.end());
         all.insert(all.end(), c.begin(), c.end());
         return all;
       }()},
      {{empty, a, empty, empty, b},
       [&] {
         Bytes all = a;
         all.push_back(9);
         return all;
       }()},
      {{empty, empty}, {}},
      {{}, {}},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    // Each case replaces an old file and makes a new one.
    for (const char* name : {"pieces.blk", "fresh.blk"}) {
      const std::string path = dir.File(std::to_string(i) + name);
      if (std::string(name) == "pieces.blk") WriteBytes(path, kOld);
      EXPECT_EQ(SaveFileSafely(path, cases[i].pieces), kErrorNone) << i << name;
      EXPECT_EQ(ReadBytes(path), cases[i].expected) << i << name;
    }
  }
  // Four cases with two names each make 8 files; a ninth name would be a temporary file left
  // behind.
  EXPECT_EQ(Names(dir.Path()).size(), 2 * std::size(cases));
}

TEST(SaveFileSafely, ManySavesInOneDirectoryLeaveOnlyTheirFiles) {
  // The temporary names are made fresh for every save, however quickly saves follow each other.
  TempDir dir;
  std::vector<std::string> expected;
  for (int i = 0; i < 200; ++i) {
    const std::string name = "p" + std::to_string(i) + ".blk";
    // Even numbers replace an old file and odd ones create a new file, so both ways alternate.
    if (i % 2 == 0) WriteBytes(dir.File(name), kOld);
    ASSERT_EQ(SaveFileSafely(dir.File(name), kNew), kErrorNone) << name;
    expected.push_back(name);
  }
  // Names sorts as text, which puts p10.blk before p2.blk, so the expected list needs the same
  // order.
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(Names(dir.Path()), expected);
  for (const std::string& name : expected) EXPECT_EQ(ReadBytes(dir.File(name)), kNew) << name;
}

TEST(SaveFileSafely, RelativeNamesAreSavedInTheCurrentDirectory) {
  TempDir dir;
  const fs::path before = fs::current_path();
  fs::current_path(dir.Path());
  const uint16_t code = SaveFileSafely("here.pal", kNew);
  // The current directory belongs to the whole process, so it is restored before anything is
  // checked and later tests are not affected.
  fs::current_path(before);
  EXPECT_EQ(code, kErrorNone);
  EXPECT_EQ(ReadBytes(dir.File("here.pal")), kNew);
  EXPECT_EQ(Names(dir.Path()), std::vector<std::string>{"here.pal"});
}

TEST(SaveFileSafely, FollowsSymbolicLinksToTheirTarget) {
  TempDir dir;
  fs::create_directory(dir.Path() / "real");
  WriteBytes(dir.File("real/picture.bmp"), kOld);
  // A relative link, a link to a link, and a dangling link whose target is created.
  fs::create_symlink("real/picture.bmp", dir.Path() / "link.bmp");
  // Saving to link2.bmp has to pass through link.bmp to reach real/picture.bmp. Relative targets
  // count from the directory that holds the link, not from the current directory.
  fs::create_symlink("link.bmp", dir.Path() / "link2.bmp");
  fs::create_symlink("real/later.bmp", dir.Path() / "dangling.bmp");

  EXPECT_EQ(SaveFileSafely(dir.File("link2.bmp"), kNew), kErrorNone);
  EXPECT_TRUE(fs::is_symlink(dir.Path() / "link.bmp"));
  EXPECT_TRUE(fs::is_symlink(dir.Path() / "link2.bmp"));
  EXPECT_EQ(ReadBytes(dir.File("real/picture.bmp")), kNew);

  EXPECT_EQ(SaveFileSafely(dir.File("dangling.bmp"), kOld), kErrorNone);
  EXPECT_TRUE(fs::is_symlink(dir.Path() / "dangling.bmp"));
  EXPECT_EQ(ReadBytes(dir.File("real/later.bmp")), kOld);
  // The listing shows that the dangling link's target was created beside the other file and that
  // no temporary file stayed there.
  EXPECT_EQ(Names(dir.Path() / "real"), (std::vector<std::string>{"later.bmp", "picture.bmp"}));

  // A loop of links cannot be saved through.
  fs::create_symlink("loop2", dir.Path() / "loop1");
  // The two links point at each other, so following them never reaches a file. Only failure is
  // required here, not a particular code.
  fs::create_symlink("loop1", dir.Path() / "loop2");
  const uint16_t code = SaveFileSafely(dir.File("loop1"), kNew);
  EXPECT_NE(code, kErrorNone);
  EXPECT_TRUE(fs::is_symlink(dir.Path() / "loop1"));
}

TEST(SaveFileSafely, RefusesWhatCannotBeWritten) {
  TempDir dir;
  fs::create_directory(dir.Path() / "sub");
  WriteBytes(dir.File("plain"), kOld);
  const struct {
    std::string name;
    uint16_t code;
  } cases[] = {
      {dir.File("sub"), kErrorAccessDenied},        // a directory
      {dir.File("sub") + "/", kErrorAccessDenied},  // a name of a directory
      {dir.File("new") + "/", kErrorAccessDenied},
      {dir.File("nodir/x.blk"), kErrorPathNotFound},
      {dir.File("nodir/deeper/x.blk"), kErrorPathNotFound},
      {dir.File("plain/x.blk"), kErrorPathNotFound},  // a file used as a directory
      {"", kErrorFileNotFound},
  };
  for (const auto& c : cases) {
    // SaveTargetError must give the same answer as the save itself, so a caller can ask beforehand
    // and get the code the save would report.
    EXPECT_EQ(SaveTargetError(c.name), c.code) << c.name;
    EXPECT_EQ(SaveFileSafely(c.name, kNew), c.code) << c.name;
  }
  EXPECT_EQ(ReadBytes(dir.File("plain")), kOld);
  // No refused save may have created a file or a directory, such as new or nodir.
  EXPECT_EQ(Names(dir.Path()), (std::vector<std::string>{"plain", "sub"}));
  EXPECT_EQ(SaveTargetError(dir.File("plain")), kErrorNone);
  EXPECT_EQ(SaveTargetError(dir.File("sub/new.blk")), kErrorNone);
}

TEST(SaveFileSafely, AReadOnlyFileIsRefusedNotReplaced) {
  if (Root()) GTEST_SKIP() << "root may write any file";
  TempDir dir;
  WriteBytes(dir.File("locked.blk"), kOld);
  // Renaming a new file over this one needs write permission on the directory only, so the rename
  // would succeed despite mode 0444. The refusal therefore has to come from a check of the file's
  // own permissions.
  fs::permissions(dir.File("locked.blk"), fs::perms(0444));
  EXPECT_EQ(SaveTargetError(dir.File("locked.blk")), kErrorAccessDenied);
  EXPECT_EQ(SaveFileSafely(dir.File("locked.blk"), kNew), kErrorAccessDenied);
  EXPECT_EQ(ReadBytes(dir.File("locked.blk")), kOld);
  EXPECT_EQ(Names(dir.Path()), std::vector<std::string>{"locked.blk"});
}

TEST(SaveFileSafely, AWritableFileInADirectoryThatTakesNoNewFilesIsWrittenInPlace) {
  if (Root()) GTEST_SKIP() << "root may create files in any directory";
  TempDir dir;
  fs::create_directory(dir.Path() / "shut");
  WriteBytes(dir.File("shut/open.blk"), kOld);
  // Without write permission on the directory no temporary file can be made in it, yet the
  // existing file can still be opened for writing. So open.blk is saved and new.blk is refused.
  fs::permissions(dir.Path() / "shut", fs::perms(0555));
  EXPECT_EQ(SaveFileSafely(dir.File("shut/open.blk"), kNew), kErrorNone);
  EXPECT_EQ(SaveFileSafely(dir.File("shut/new.blk"), kNew), kErrorAccessDenied);
  EXPECT_EQ(SaveTargetError(dir.File("shut/new.blk")), kErrorAccessDenied);
  // Write permission is given back so that the directory's contents can be removed again.
  fs::permissions(dir.Path() / "shut", fs::perms(0755));
  EXPECT_EQ(ReadBytes(dir.File("shut/open.blk")), kNew);
  EXPECT_EQ(Names(dir.Path() / "shut"), std::vector<std::string>{"open.blk"});
}

TEST(SaveFileSafely, DevicesAndNamedPipesAreRefusedWithoutWaiting) {
  TempDir dir;
  const std::string pipe = dir.File("kelvo.ini");
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  // In a child with an alarm: opening a pipe to write would wait for a reader.
  EXPECT_EXIT(
      {
        alarm(10);
        if (SaveTargetError(pipe) != kErrorAccessDenied) _exit(2);
        if (SaveFileSafely(pipe, kNew) != kErrorAccessDenied) _exit(3);
        if (SaveFileSafely("/dev/null", kNew) != kErrorAccessDenied) _exit(4);
        _exit(0);
      },
      ::testing::ExitedWithCode(0), "");
  EXPECT_TRUE(S_ISFIFO(ModeOf(pipe)));
  EXPECT_TRUE(S_ISCHR(ModeOf("/dev/null")));
  EXPECT_EQ(Names(dir.Path()), std::vector<std::string>{"kelvo.ini"});
}

// The in-place write of a file in a directory that takes no new files, run in a child as an
// ordinary user. As root the child gets a mount namespace with a tmpfs of 64 KB, so the disk
// really fills, and then gives up root; otherwise the file size limit stands in for the full
// disk. Exits 0 when every old file came out byte for byte as it was.
constexpr uid_t kNobody = 65534;

void SaveInPlaceOntoAFullDisk(const std::string& dir) {
  signal(SIGXFSZ, SIG_IGN);
  const std::string shut = dir + "/shut";
  const Bytes small = test::Sequence(3000, 5);
  const Bytes big = test::Sequence(90000, 7);
  const Bytes smaller = test::Sequence(1000, 9);
  if (geteuid() == 0) {
    if (unshare(CLONE_NEWNS) != 0) _exit(20);
    if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) _exit(21);
    if (mount("none", shut.c_str(), "tmpfs", 0, "size=64k") != 0) _exit(22);
  } else {
    const rlimit limit{40000, 40000};
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(23);
  }
  WriteBytes(shut + "/a.vga", small);
  WriteBytes(shut + "/b.vga", small);
  if (geteuid() == 0) {
    if (chown(shut.c_str(), 0, 0) != 0 || chmod(shut.c_str(), 0555) != 0) _exit(24);
    if (chown((shut + "/a.vga").c_str(), kNobody, kNobody) != 0) _exit(25);
    if (chown((shut + "/b.vga").c_str(), kNobody, kNobody) != 0) _exit(25);
    if (setgid(kNobody) != 0 || setuid(kNobody) != 0) _exit(26);
  } else if (chmod(shut.c_str(), 0555) != 0) {
    _exit(24);
  }
  // No room for the new content: refused, the old bytes stay.
  if (SaveFileSafely(shut + "/a.vga", big) != kErrorWriteFault) _exit(2);
  if (ReadBytes(shut + "/a.vga") != small) _exit(3);
  // In pieces too.
  const std::span<const uint8_t> pieces[] = {small, big};
  if (SaveFileSafely(shut + "/a.vga", pieces) != kErrorWriteFault) _exit(4);
  if (ReadBytes(shut + "/a.vga") != small) _exit(5);
  // A new file still cannot be made there, and no temporary file was left.
  if (SaveFileSafely(shut + "/c.vga", smaller) != kErrorAccessDenied) _exit(6);
  // What fits is written whole and cut to its length.
  if (SaveFileSafely(shut + "/b.vga", smaller) != kErrorNone) _exit(7);
  if (ReadBytes(shut + "/b.vga") != smaller) _exit(8);
  if (SaveFileSafely(shut + "/b.vga", small) != kErrorNone) _exit(9);
  if (ReadBytes(shut + "/b.vga") != small) _exit(10);
  DIR* listing = opendir(shut.c_str());
  int entries = 0;
  while (const dirent* entry = readdir(listing)) entries += entry->d_name[0] != '.';
  closedir(listing);
  _exit(entries == 2 ? 0 : 11);
}

TEST(SaveFileSafely, AnInPlaceWriteOntoAFullDiskKeepsTheOldFileExactly) {
  TempDir dir;
  fs::create_directory(dir.Path() / "shut");
  if (Root()) fs::permissions(dir.Path(), fs::perms(0755));
  EXPECT_EXIT(SaveInPlaceOntoAFullDisk(dir.Path().string()), ::testing::ExitedWithCode(0), "");
  fs::permissions(dir.Path() / "shut", fs::perms(0755));
}

// Every save holds SIGTERM, SIGINT and SIGHUP until it is done: a signal in the middle of one ends
// the program only after it, with the new file whole and no temporary file beside it.
TEST(SaveFileSafely, ASignalInTheMiddleOfASaveWaitsForItsEnd) {
  for (const int sig : {SIGTERM, SIGINT, SIGHUP}) {
    TempDir dir;
    const std::string name = dir.File("a.vga");
    WriteBytes(name, kOld);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // Save after save, so that the signal finds one under way however late it comes.
      setenv("PX_TEST_SAVE_PAUSE_MS", "200", 1);
      for (;;) SaveFileSafely(name, kNew);
    }
    // Wait until the temporary file is there, then interrupt.
    bool seen = false;
    for (int i = 0; i < 2000 && !seen; ++i) {
      const std::vector<std::string> names = Names(dir.Path());
      seen = names.size() > 1;
      // The temporary file has the shape that is never taken for a picture.
      if (seen) {
        EXPECT_TRUE(IsSaveTemporaryName(dir.File(names[0]))) << names[0];
      } else {
        usleep(1000);
      }
    }
    EXPECT_TRUE(seen) << sig;
    kill(child, sig);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == sig) << sig;
    EXPECT_EQ(ReadBytes(name), kNew) << sig;
    EXPECT_EQ(Names(dir.Path()), std::vector<std::string>{"a.vga"}) << sig;
  }
}

// In a child process: files may grow to 1000 bytes only, so every save of more fails in a write.
void SaveBeyondTheFileSizeLimit(const std::string& dir) {
  // By default this signal ends the process when a file would pass the limit. Ignored, it lets the
  // write fail with an error that the code can report.
  signal(SIGXFSZ, SIG_IGN);
  // Both the soft and the hard limit are lowered, and they hold for the whole process, which is
  // why this runs in a child.
  const rlimit limit{1000, 1000};
  // Each step has its own exit status, so the status names the step that failed. _exit leaves
  // without running the exit handlers inherited from the parent.
  if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(2);
  const std::string name = dir + "/kept.blk";
  if (SaveFileSafely(name, kNew) != kErrorWriteFault) _exit(3);
  // Pieces that each fit but together do not, and a first piece already too long.
  const Bytes half(600, 7);
  // The two pieces make 600 + 600 = 1200 bytes, so the limit is passed only after the first piece
  // has fitted.
  const std::span<const uint8_t> pieces[] = {half, half};
  if (SaveFileSafely(name, pieces) != kErrorWriteFault) _exit(8);
  const std::span<const uint8_t> long_first[] = {kNew, half};
  if (SaveFileSafely(name, long_first) != kErrorWriteFault) _exit(9);
  // The same failure on a name that does not exist yet must leave no new.blk; the parent checks
  // this in its listing.
  if (SaveFileSafely(dir + "/new.blk", pieces) != kErrorWriteFault) _exit(10);
  // The layers report the same fault.
  PictureFiles pictures;
  pictures.SaveVga(name, Palette{}, MakePicture());
  if (pictures.TakePictureFileError() != PictureFileCode::kWriteFault) _exit(4);
  pictures.SaveBlk(name, Palette{}, test::PatternPicture(320, 200));
  if (pictures.TakePictureFileError() != PictureFileCode::kWriteFault) _exit(11);
  // A palette and 30 pixels would be only 798 bytes, below the limit. The expected fault shows
  // that a VGA file is larger than that even for a small picture.
  pictures.SaveVga(name, Palette{}, test::PatternPicture(10, 3));
  if (pictures.TakePictureFileError() != PictureFileCode::kWriteFault) _exit(12);
  PaletteFiles palettes;
  // At 768 bytes this save fits, which proves that the limit does not simply block every save.
  palettes.SavePal(dir + "/small.pal", Palette{});
  if (palettes.TakePaletteFileError() != PaletteFileCode::kOk) _exit(5);
  TextFileWriter writer;
  if (writer.Create(name) != kErrorNone) _exit(6);
  writer.WriteLine(std::string(2000, 'x'));
  // Create succeeds and WriteLine returns nothing that is looked at here, so the fault of the
  // 2000-character line has to come out of Close.
  if (writer.Close() != kErrorWriteFault) _exit(7);
  _exit(0);
}

TEST(SaveFileSafely, AFailedWriteKeepsTheOldFileExactly) {
  TempDir dir;
  WriteBytes(dir.File("kept.blk"), kOld);
  // The statement runs in a child process, so its file size limit and ignored signal end with it.
  // Status 0 is reached only when every step behaved as expected.
  EXPECT_EXIT(SaveBeyondTheFileSizeLimit(dir.Path().string()), ::testing::ExitedWithCode(0), "");
  EXPECT_EQ(ReadBytes(dir.File("kept.blk")), kOld);
  // No temporary file is left behind.
  EXPECT_EQ(Names(dir.Path()), (std::vector<std::string>{"kept.blk", "small.pal"}));
}

// Uses stat, which follows links, unlike ModeOf. The inode number tells whether a path still leads
// to the same file or to a new one that took its name.
ino_t InodeOf(const std::string& path) {
  struct stat st {};
  EXPECT_EQ(stat(path.c_str(), &st), 0) << path;
  return st.st_ino;
}

TEST(SaveFileSafely, EveryWriterSavesThroughIt) {
  // Each writer, given a link, replaces the link's target by a new file (not truncating the old
  // one) and leaves no other file.
  TempDir dir;
  const Palette palette = test::PatternPalette();
  const Picture picture = test::PatternPicture(10, 3);
  // A whole screen, and a picture whose buffer holds more than its own pixels.
  const Picture screen = test::PatternPicture(320, 200);
  // Only the width and height are lowered, to 100 x 7 = 700 pixels; the buffer keeps the pixels of
  // the larger picture behind them. A writer must still produce exactly what the matching
  // FileBytes function gives.
  Picture in_large_buffer = test::PatternPicture(320, 200);
  in_large_buffer.width = 100;
  in_large_buffer.height = 7;
  PictureFiles pictures;
  PaletteFiles palettes;
  const struct {
    const char* name;
    std::function<void(const std::string&)> save;
    Bytes expected;
  } cases[] = {
      {"a.vga", [&](const std::string& n) { pictures.SaveVga(n, palette, picture); },
       *VgaFileBytes(palette, picture)},
      {"a.blk", [&](const std::string& n) { pictures.SaveBlk(n, palette, picture); },
       *BlkFileBytes(palette, picture)},
      {"a.bmp", [&](const std::string& n) { pictures.SaveBmp(n, palette, picture); },
       *BmpFileBytes(palette, picture)},
      {"screen.vga", [&](const std::string& n) { pictures.SaveVga(n, palette, screen); },
       *VgaFileBytes(palette, screen)},
      {"screen.blk", [&](const std::string& n) { pictures.SaveBlk(n, palette, screen); },
       *BlkFileBytes(palette, screen)},
      {"part.vga", [&](const std::string& n) { pictures.SaveVga(n, palette, in_large_buffer); },
       *VgaFileBytes(palette, in_large_buffer)},
      {"part.blk", [&](const std::string& n) { pictures.SaveBlk(n, palette, in_large_buffer); },
       *BlkFileBytes(palette, in_large_buffer)},
      {"a.pal", [&](const std::string& n) { palettes.SavePal(n, palette); },
       Bytes(palette.begin(), palette.end())},
      {"a.ini",
       [&](const std::string& n) {
         // The writer is closed before the target is examined, and the expected bytes show that
         // WriteLine ends the line with CR LF: 9 characters and 2 more make 11 bytes.
         TextFileWriter writer;
         writer.Create(n);
         writer.WriteLine("[Options]");
         writer.Close();
       },
       Bytes{'[', 'O', 'p', 't', 'i', 'o', 'n', 's', ']', '\r', '\n'}},
  };
  for (const auto& c : cases) {
    // A fresh directory for each case lets the listing below demand exactly one name. It is not
    // the directory of the link, so the writer has to work at the target's place.
    const TempDir target_dir;
    WriteBytes(target_dir.File(c.name), kOld);
    const ino_t old_inode = InodeOf(target_dir.File(c.name));
    const fs::path link = dir.Path() / c.name;
    fs::create_symlink(target_dir.File(c.name), link);
    c.save(link.string());
    EXPECT_TRUE(fs::is_symlink(link)) << c.name;
    EXPECT_EQ(ReadBytes(target_dir.File(c.name)), c.expected) << c.name;
    // Truncating the old file and writing into it would keep its inode. A new file made while the
    // old one still exists must have another number.
    EXPECT_NE(InodeOf(target_dir.File(c.name)), old_inode) << c.name;
    EXPECT_EQ(Names(target_dir.Path()), std::vector<std::string>{c.name});
  }
  EXPECT_EQ(pictures.TakePictureFileError(), PictureFileCode::kOk);
  EXPECT_EQ(palettes.TakePaletteFileError(), PaletteFileCode::kOk);
}

}  // namespace
}  // namespace px
