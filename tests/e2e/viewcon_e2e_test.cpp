// Viewcon run as a process, its whole standard output compared byte for byte.

#include <fcntl.h>
#include <poll.h>
#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "support/file_fixtures.h"
#include "support/temp_dir.h"

extern char** environ;

namespace px::test {
namespace {

const char kBanner[] = "\n Viewcon ver. 5.0 for view and convert image files\n";

const char kUsage[] =
    "Please use this program following manner...\n"
    "Usage: Viewcon.exe [filename] [key key key]\n"
    "Example1: Viewcon.exe girl256.bmp\n"
    "Example2: Viewcon.exe girl256.bmp -v\n"
    "Example3: Viewcon.exe girl256.bmp -v -ax2 -ay2\n"
    "Example4: Viewcon.exe girl256.bmp -v -x320 -y200\n"
    "Example5: Viewcon.exe s*.bmp -v\n"
    "Example5: Viewcon.exe *.bmp -v\n"
    "filenames:\n"
    " *.vga , *.blk , *.bmp, with 256 colour of palette only\n"
    "keys:\n"
    " no key - for view image file to 320x200 256 colour VGA mode\n"
    " -v  - for convert any file to *.vga format\n"
    " -b  - for convert any file to *.blk format\n"
    " -w  - for convert any file to *.bmp Windows format\n"
    " -p  - for convert any file to *.png format\n"
    " -x???  - for resize to horizontal ??? resolution and convert any file\n"
    " -y???  - for resize to vertical ??? resolution and convert any file\n"
    " -ax???  - for resize to horizontal *??? resolution and convert any file\n"
    " -ay???  - for resize to vertical *??? resolution and convert any file\n";

const char kThanks[] = "Thank for your co-operation!\n";
// The SDL host's reason follows the prefix; SDL's own words end it.
const char kCannotShow[] = "Error: No display: cannot open the picture window (SDL: ";

std::string Banner() {
  return kBanner;
}
std::string Usage() {
  return kUsage;
}

std::string Converted(const std::string& output_name) {
  return Banner() + "Create " + output_name + " file\n" + Banner() + kThanks;
}

std::string LoadFailure(const std::string& text) {
  return Banner() + text + "\n\n" + Usage();
}

struct Outcome {
  std::string out;
  std::string err;
  int exit_code = -1;
};

// How a run sees the display. Every run has DISPLAY, WAYLAND_DISPLAY and SDL_VIDEODRIVER taken
// away, so that no window ever opens, whatever the machine the tests run on.
enum class Display {
  kNone,         // nothing more: SDL looks for a display by itself, as on a server
  kX11NotThere,  // SDL_VIDEODRIVER=x11 with no X server to reach
};

std::vector<std::string> Environment(Display display) {
  std::vector<std::string> env;
  for (char** e = environ; *e != nullptr; ++e) {
    const std::string entry = *e;
    if (entry.rfind("DISPLAY=", 0) == 0 || entry.rfind("WAYLAND_DISPLAY=", 0) == 0 ||
        entry.rfind("SDL_VIDEODRIVER=", 0) == 0) {
      continue;
    }
    env.push_back(entry);
  }
  if (display == Display::kX11NotThere) env.emplace_back("SDL_VIDEODRIVER=x11");
  return env;
}

struct RunOptions {
  std::string executable = VIEWCON_PATH;
  // argv[0] as a shell passes it: "viewcon" when the program is found on PATH.
  std::string argv0 = "viewcon";
  Display display = Display::kNone;
  // A run still going after this long (waiting for Enter in a window after all) is killed and
  // fails the test.
  int timeout_seconds = 60;
  // More NAME=value entries for the environment.
  std::vector<std::string> extra_environment = {};
};

// Runs the viewcon binary in `cwd` with standard input closed (/dev/null).
Outcome RunProcess(const std::filesystem::path& cwd, const std::vector<std::string>& args,
                   const RunOptions& options = {}) {
  const std::string& executable = options.executable;
  const std::string& argv0 = options.argv0;
  std::vector<std::string> arg_strings = {argv0};
  arg_strings.insert(arg_strings.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& a : arg_strings) argv.push_back(a.data());
  argv.push_back(nullptr);
  std::vector<std::string> env_strings = Environment(options.display);
  env_strings.insert(env_strings.end(), options.extra_environment.begin(),
                     options.extra_environment.end());
  std::vector<char*> envp;
  for (std::string& e : env_strings) envp.push_back(e.data());
  envp.push_back(nullptr);

  int out_pipe[2];
  int err_pipe[2];
  Outcome outcome;
  if (pipe(out_pipe) != 0 || pipe(err_pipe) != 0) return outcome;
  const pid_t pid = fork();
  if (pid == 0) {
    const int null_in = open("/dev/null", O_RDONLY);
    if (null_in < 0 || dup2(null_in, 0) < 0 || dup2(out_pipe[1], 1) < 0 ||
        dup2(err_pipe[1], 2) < 0 || chdir(cwd.c_str()) != 0) {
      _exit(127);
    }
    close(out_pipe[0]);
    close(err_pipe[0]);
    execve(executable.c_str(), argv.data(), envp.data());
    _exit(127);
  }
  close(out_pipe[1]);
  close(err_pipe[1]);
  const auto deadline =
      std::chrono::steady_clock::now() + std::chrono::seconds(options.timeout_seconds);
  pollfd fds[2] = {{out_pipe[0], POLLIN, 0}, {err_pipe[0], POLLIN, 0}};
  std::string* sinks[2] = {&outcome.out, &outcome.err};
  int open_fds = 2;
  bool killed = false;
  while (open_fds > 0) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) {
      kill(pid, SIGKILL);
      killed = true;
      break;
    }
    const int ready = poll(fds, 2, static_cast<int>(left.count()));
    if (ready < 0 && errno != EINTR) break;
    for (int i = 0; i < 2; ++i) {
      if (fds[i].fd < 0 || (fds[i].revents & (POLLIN | POLLHUP | POLLERR)) == 0) continue;
      char buffer[4096];
      const ssize_t n = read(fds[i].fd, buffer, sizeof buffer);
      if (n > 0) {
        sinks[i]->append(buffer, static_cast<std::size_t>(n));
      } else {
        close(fds[i].fd);
        fds[i].fd = -1;
        --open_fds;
      }
    }
  }
  for (pollfd& fd : fds) {
    if (fd.fd >= 0) close(fd.fd);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  if (!killed && WIFEXITED(status)) outcome.exit_code = WEXITSTATUS(status);
  return outcome;
}

std::vector<std::string> DirectoryNames(const std::filesystem::path& dir) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

// The output of a pattern run split into the blocks of its files, each ending with `last_line`,
// sorted: the directory gives the files in no fixed order.
std::vector<std::string> SortedBlocks(const std::string& out, const std::string& last_line) {
  std::vector<std::string> blocks;
  std::size_t start = 0;
  while (start < out.size()) {
    const std::size_t at = out.find(last_line, start);
    const std::size_t end = at == std::string::npos ? out.size() : at + last_line.size();
    blocks.push_back(out.substr(start, end - start));
    start = end;
  }
  std::sort(blocks.begin(), blocks.end());
  return blocks;
}

class ViewconE2eTest : public ::testing::Test {
 protected:
  // Runs the program in the test's directory and checks its exit status.
  Outcome Run(const std::vector<std::string>& args, int exit_code = 0,
              const RunOptions& options = {}) {
    Outcome outcome = RunProcess(dir.Path(), args, options);
    EXPECT_EQ(outcome.exit_code, exit_code) << testing::PrintToString(args) << outcome.err;
    return outcome;
  }

  std::string File(const std::string& name) const { return dir.File(name); }

  void WriteFullBmp(const std::string& name, int seed = 0) {
    WriteBytes(File(name), BmpBytes(320, 200, TestPalette(seed), TestPixels(320, 200, seed)));
  }

  TempDir dir;
};

TEST_F(ViewconE2eTest, WithoutArgumentsWritesTheBannerAndTheUsageText) {
  EXPECT_EQ(Run({}).out, Banner() + Usage());
}

TEST_F(ViewconE2eTest, ConvertsABitmapToVga) {
  WriteFullBmp("girl256.bmp", 7);
  EXPECT_EQ(Run({"girl256.bmp", "-v"}).out,
            "\n Viewcon ver. 5.0 for view and convert image files\n"
            "Create girl256.vga file\n"
            "\n Viewcon ver. 5.0 for view and convert image files\n"
            "Thank for your co-operation!\n");
  EXPECT_EQ(ReadBytes(File("girl256.vga")), VgaBytes(TestPalette(7), TestPixels(320, 200, 7)));
}

TEST_F(ViewconE2eTest, ConvertsVgaToBlk) {
  WriteBytes(File("a.vga"), VgaBytes(TestPalette(2), TestPixels(320, 200, 2)));
  EXPECT_EQ(Run({"a.vga", "-b"}).out, Converted("a.blk"));
  // The palette and the picture record: 40 01 C8 00 is 320 x 200.
  EXPECT_EQ(ReadBytes(File("a.blk")), BlkBytes(320, 200, TestPalette(2), TestPixels(320, 200, 2)));
}

TEST_F(ViewconE2eTest, ConvertsBlkToBitmapAndBack) {
  const Bytes blk = BlkBytes(10, 3, TestPalette(4), TestPixels(10, 3, 4));
  WriteBytes(File("s.blk"), blk);
  EXPECT_EQ(Run({"s.blk", "-w"}).out, Converted("s.bmp"));
  EXPECT_EQ(ReadBytes(File("s.bmp")), BmpBytes(10, 3, TestPalette(4), TestPixels(10, 3, 4)));
  std::filesystem::remove(File("s.blk"));
  EXPECT_EQ(Run({"s.bmp", "-b"}).out, Converted("s.blk"));
  EXPECT_EQ(ReadBytes(File("s.blk")), blk);
}

TEST_F(ViewconE2eTest, ConvertsBitmapToPngAndPngToVgaAndBlk) {
  WriteFullBmp("girl256.bmp", 5);
  EXPECT_EQ(Run({"girl256.bmp", "-p"}).out, Converted("girl256.png"));
  // A PNG in capitals is a PNG too; its output name keeps the name's case as the other kinds do.
  std::filesystem::rename(File("girl256.png"), File("GIRL256.PNG"));
  EXPECT_EQ(Run({"GIRL256.PNG", "-v"}).out, Converted("GIRL256.vga"));
  EXPECT_EQ(ReadBytes(File("GIRL256.vga")), VgaBytes(TestPalette(5), TestPixels(320, 200, 5)));
  // Resized on the way as the bitmap is.
  EXPECT_EQ(Run({"GIRL256.PNG", "-b", "-x160", "-y100"}).out, Converted("GIRL256.blk"));
  EXPECT_EQ(Run({"girl256.bmp", "-b", "-x160", "-y100"}).out, Converted("girl256.blk"));
  EXPECT_EQ(ReadBlk(File("GIRL256.blk")).width, 160u);
  EXPECT_EQ(ReadBytes(File("GIRL256.blk")), ReadBytes(File("girl256.blk")));
}

TEST_F(ViewconE2eTest, APngThatIsNotAPictureWithAPaletteIsReported) {
  WriteBytes(File("photo.png"), ReadBytes(std::string(PIXTOR_TOOL_PNGS) + "/im_truecolour.png"));
  EXPECT_EQ(Run({"photo.png", "-v"}, 1).out, LoadFailure("Need .png file with palette or grey"));
  WriteBytes(File("cut.png"), Bytes{0x89, 'P', 'N', 'G'});
  EXPECT_EQ(Run({"cut.png", "-b"}, 1).out, LoadFailure("Error"));
  EXPECT_EQ(DirectoryNames(dir.Path()), (std::vector<std::string>{"cut.png", "photo.png"}));
}

TEST_F(ViewconE2eTest, UpperCaseNamesFromDosDisksAreConvertedAndMixedCaseIsNot) {
  WriteFullBmp("GIRL.BMP", 3);
  WriteBytes(File("A.VGA"), VgaBytes(TestPalette(4), TestPixels(320, 200, 4)));
  WriteFullBmp("Mixed.Bmp");
  EXPECT_EQ(Run({"GIRL.BMP", "-v"}).out, Converted("GIRL.vga"));
  EXPECT_EQ(ReadBytes(File("GIRL.vga")), VgaBytes(TestPalette(3), TestPixels(320, 200, 3)));
  EXPECT_EQ(Run({"A.VGA", "-b"}).out, Converted("A.blk"));
  EXPECT_EQ(ReadBytes(File("A.blk")), BlkBytes(320, 200, TestPalette(4), TestPixels(320, 200, 4)));
  EXPECT_EQ(Run({"Mixed.Bmp", "-v"}, 1).out, Banner() + Usage());
  EXPECT_EQ(DirectoryNames(dir.Path()),
            (std::vector<std::string>{"A.VGA", "A.blk", "GIRL.BMP", "GIRL.vga", "Mixed.Bmp"}));
}

TEST_F(ViewconE2eTest, InvalidFormatKeyWritesNothing) {
  WriteFullBmp("a.bmp");
  // (An argument not beginning with "-" is a file name, not a key.)
  for (const char* key : {"-q", "-V", "-vga", "-"}) {
    EXPECT_EQ(Run({"a.bmp", key}, 1).out,
              Banner() + "Error: Invalid key " + std::string(key) + "\n" + Usage());
  }
  EXPECT_EQ(DirectoryNames(dir.Path()), std::vector<std::string>{"a.bmp"});
}

TEST_F(ViewconE2eTest, MissingFileIsReportedInViewAndConvertMode) {
  EXPECT_EQ(Run({"missing.vga"}, 1).out, LoadFailure("File not found"));
  EXPECT_EQ(Run({"missing.bmp", "-v"}, 1).out, LoadFailure("File not found"));
  EXPECT_EQ(Run({"nodir/missing.blk", "-w"}, 1).out, LoadFailure("Path not found"));
  EXPECT_TRUE(DirectoryNames(dir.Path()).empty());
}

TEST_F(ViewconE2eTest, PatternConvertsEveryFileFound) {
  WriteBytes(File("a.bmp"), BmpBytes(20, 10, TestPalette(1), TestPixels(20, 10, 1)));
  WriteBytes(File("GIRL256.BMP"), BmpBytes(8, 8, TestPalette(2), TestPixels(8, 8, 2)));
  WriteBytes(File("c.vga"), VgaBytes(TestPalette(), TestPixels(320, 200)));
  const Outcome outcome = Run({"*.bmp", "-b"});
  EXPECT_EQ(SortedBlocks(outcome.out, kThanks),
            (std::vector<std::string>{Converted("GIRL256.blk"), Converted("a.blk")}));
  EXPECT_EQ(ReadBytes(File("GIRL256.blk")), BlkBytes(8, 8, TestPalette(2), TestPixels(8, 8, 2)));
  EXPECT_EQ(ReadBytes(File("a.blk")), BlkBytes(20, 10, TestPalette(1), TestPixels(20, 10, 1)));

  // "s*.bmp" matches without regard to case, as the directory search always did.
  WriteBytes(File("Sun.bmp"), BmpBytes(4, 4, TestPalette(3), TestPixels(4, 4, 3)));
  EXPECT_EQ(Run({"s*.bmp", "-v"}).out, Converted("Sun.vga"));
}

TEST_F(ViewconE2eTest, PatternRunReplacesOldOutputsKeepingTheirModesAndLinks) {
  namespace fs = std::filesystem;
  WriteBytes(File("a.bmp"), BmpBytes(20, 10, TestPalette(1), TestPixels(20, 10, 1)));
  WriteBytes(File("b.bmp"), BmpBytes(8, 8, TestPalette(2), TestPixels(8, 8, 2)));
  WriteBytes(File("c.bmp"), BmpBytes(5, 3, TestPalette(3), TestPixels(5, 3, 3)));
  // a.blk is an old output of its own mode, b.blk a link to a file elsewhere, c.blk is new.
  WriteBytes(File("a.blk"), {1, 2, 3});
  fs::permissions(File("a.blk"), fs::perms(0604));
  fs::create_directory(dir.Path() / "elsewhere");
  WriteBytes(File("elsewhere/b.blk"), {4, 5});
  fs::create_symlink("elsewhere/b.blk", dir.Path() / "b.blk");
  const Outcome outcome = Run({"*.bmp", "-b"});
  EXPECT_EQ(SortedBlocks(outcome.out, kThanks),
            (std::vector<std::string>{Converted("a.blk"), Converted("b.blk"), Converted("c.blk")}));
  EXPECT_EQ(ReadBytes(File("a.blk")), BlkBytes(20, 10, TestPalette(1), TestPixels(20, 10, 1)));
  EXPECT_EQ(fs::status(File("a.blk")).permissions(), fs::perms(0604));
  EXPECT_TRUE(fs::is_symlink(dir.Path() / "b.blk"));
  EXPECT_EQ(ReadBytes(File("elsewhere/b.blk")),
            BlkBytes(8, 8, TestPalette(2), TestPixels(8, 8, 2)));
  EXPECT_EQ(ReadBytes(File("c.blk")), BlkBytes(5, 3, TestPalette(3), TestPixels(5, 3, 3)));
  // No temporary file is left beside them.
  EXPECT_EQ(DirectoryNames(dir.Path()),
            (std::vector<std::string>{"a.blk", "a.bmp", "b.blk", "b.bmp", "c.blk", "c.bmp",
                                      "elsewhere"}));
  EXPECT_EQ(DirectoryNames(dir.Path() / "elsewhere"), std::vector<std::string>{"b.blk"});
}

TEST_F(ViewconE2eTest, PatternTakesOrdinaryFilesOnlyAndNoPipeHangsIt) {
  namespace fs = std::filesystem;
  WriteBytes(File("a.bmp"), BmpBytes(6, 4, TestPalette(1), TestPixels(6, 4, 1)));
  fs::create_directory(dir.Path() / "dir.bmp");
  fs::create_symlink("missing.bmp", dir.Path() / "gone.bmp");
  fs::create_symlink("a.bmp", dir.Path() / "link.bmp");
  ASSERT_EQ(mkfifo(File("pipe.bmp").c_str(), 0600), 0);
  RunOptions options;
  options.timeout_seconds = 20;
  const Outcome outcome = Run({"*.bmp", "-v"}, 0, options);
  EXPECT_EQ(SortedBlocks(outcome.out, kThanks),
            (std::vector<std::string>{Converted("a.vga"), Converted("link.vga")}));
  EXPECT_EQ(ReadBytes(File("link.vga")), ReadBytes(File("a.vga")));
  // Named on its own, a pipe is refused at once, with its cause on standard error.
  const Outcome named = Run({"pipe.bmp", "-v"}, 1, options);
  EXPECT_EQ(named.out, LoadFailure("Access denied"));
  EXPECT_EQ(named.err, "pipe.bmp: not a regular file\n");
  EXPECT_FALSE(fs::exists(File("pipe.vga")));
}

TEST_F(ViewconE2eTest, PatternWithoutMatchSaysSoInOneLine) {
  WriteFullBmp("a.bmp");
  // Nothing is written, and the run failed.
  EXPECT_EQ(Run({"*.blk", "-v"}, 1).out, "Error: No file matches *.blk\n");
  EXPECT_EQ(Run({"*.vga"}, 1).out, "Error: No file matches *.vga\n");
  EXPECT_EQ(Run({"x*.bmp", "-w", "-x10"}, 1).out, "Error: No file matches x*.bmp\n");
  EXPECT_EQ(DirectoryNames(dir.Path()), std::vector<std::string>{"a.bmp"});
}

TEST_F(ViewconE2eTest, PatternIsSearchedWhereItsFilesAreOpenedNotInTheProgramsDirectory) {
  // The program started by a relative path: the pattern is searched in the current directory, or
  // in its own directory part, and the outputs are written beside the files found.
  namespace fs = std::filesystem;
  fs::create_directory(dir.Path() / "bin");
  fs::create_directory(dir.Path() / "work");
  fs::create_directory(dir.Path() / "pics");
  fs::create_symlink(VIEWCON_PATH, dir.Path() / "bin" / "viewcon");
  WriteBytes(File("bin/a.bmp"), BmpBytes(6, 6, TestPalette(1), TestPixels(6, 6, 1)));
  WriteBytes(File("work/b.bmp"), BmpBytes(6, 6, TestPalette(2), TestPixels(6, 6, 2)));
  WriteBytes(File("pics/c.bmp"), BmpBytes(4, 4, TestPalette(3), TestPixels(4, 4, 3)));
  const RunOptions from_bin{.executable = File("bin/viewcon"), .argv0 = "../bin/viewcon"};
  const Outcome here = RunProcess(dir.Path() / "work", {"*.bmp", "-b"}, from_bin);
  EXPECT_EQ(here.exit_code, 0);
  EXPECT_EQ(here.out, Converted("b.blk"));
  EXPECT_EQ(ReadBytes(File("work/b.blk")), BlkBytes(6, 6, TestPalette(2), TestPixels(6, 6, 2)));
  const Outcome there = RunProcess(dir.Path() / "work", {"../pics/*.bmp", "-b"}, from_bin);
  EXPECT_EQ(there.exit_code, 0);
  EXPECT_EQ(there.out, Converted("c.blk"));
  EXPECT_EQ(ReadBytes(File("pics/c.blk")), BlkBytes(4, 4, TestPalette(3), TestPixels(4, 4, 3)));
  EXPECT_EQ(DirectoryNames(dir.Path() / "bin"), (std::vector<std::string>{"a.bmp", "viewcon"}));
}

TEST_F(ViewconE2eTest, ShellExpandedNamesAreEachConvertedBesideTheirInput) {
  // As a shell passes `viewcon ./a.bmp ../up.bmp sub/B.BMP -v`, run from the directory "here".
  namespace fs = std::filesystem;
  fs::create_directories(dir.Path() / "here" / "sub");
  WriteBytes(File("here/a.bmp"), BmpBytes(320, 200, TestPalette(1), TestPixels(320, 200, 1)));
  WriteBytes(File("up.bmp"), BmpBytes(320, 200, TestPalette(2), TestPixels(320, 200, 2)));
  WriteBytes(File("here/sub/B.BMP"), BmpBytes(320, 200, TestPalette(3), TestPixels(320, 200, 3)));
  const Outcome outcome =
      RunProcess(dir.Path() / "here", {"./a.bmp", "../up.bmp", "sub/B.BMP", "-v"});
  EXPECT_EQ(outcome.exit_code, 0);
  EXPECT_EQ(outcome.out, Converted("./a.vga") + Converted("../up.vga") + Converted("sub/B.vga"));
  EXPECT_EQ(ReadBytes(File("here/a.vga")), VgaBytes(TestPalette(1), TestPixels(320, 200, 1)));
  EXPECT_EQ(ReadBytes(File("up.vga")), VgaBytes(TestPalette(2), TestPixels(320, 200, 2)));
  EXPECT_EQ(ReadBytes(File("here/sub/B.vga")), VgaBytes(TestPalette(3), TestPixels(320, 200, 3)));
  // Several names in view mode: each is viewed in turn (here: no display, so each says why).
  EXPECT_EQ(RunProcess(dir.Path() / "here", {"./a.bmp", "sub/B.BMP"}).exit_code, 1);
}

TEST_F(ViewconE2eTest, NoOutputReplacesAFileNamedLaterOnTheCommandLine) {
  // `viewcon *.bmp *.vga -v` as the shell expands it: a.vga is still to be read.
  WriteFullBmp("a.bmp", 1);
  const Bytes old_vga = VgaBytes(TestPalette(2), TestPixels(320, 200, 2));
  WriteBytes(File("a.vga"), old_vga);
  const Outcome outcome = Run({"a.bmp", "./a.vga", "-b"}, 0);
  EXPECT_EQ(outcome.out, Converted("a.blk") + Converted("./a.blk"));
  // The later name's own output is the earlier one's: the earlier is not written.
  EXPECT_EQ(ReadBytes(File("a.blk")), BlkBytes(320, 200, TestPalette(2), TestPixels(320, 200, 2)));
  const Outcome refused = Run({"a.bmp", "a.vga", "-v"}, 1);
  EXPECT_EQ(refused.out, Banner() +
                             "Error: Not written, it is named later on the command line: a.vga\n" +
                             Converted("a.vga"));
  EXPECT_EQ(ReadBytes(File("a.vga")), old_vga);
}

TEST_F(ViewconE2eTest, OutputIsWrittenBesideTheInput) {
  std::filesystem::create_directories(dir.Path() / "my.pics");
  WriteBytes(File("my.pics/a.b.bmp"), BmpBytes(4, 2, TestPalette(), TestPixels(4, 2)));
  EXPECT_EQ(Run({"my.pics/a.b.bmp", "-b"}).out, Converted("my.pics/a.b.blk"));
  EXPECT_EQ(ReadBytes(File("my.pics/a.b.blk")), BlkBytes(4, 2, TestPalette(), TestPixels(4, 2)));
}

TEST_F(ViewconE2eTest, FailedSaveIsReportedWithTheCodesText) {
  WriteFullBmp("a.bmp");
  // A directory stands where the output file should go: creating it fails even for root.
  std::filesystem::create_directory(dir.Path() / "a.vga");
  EXPECT_EQ(Run({"a.bmp", "-v"}, 1).out,
            Banner() + "Create a.vga file\n" + Banner() + "Access denied\n");
}

struct ResizeExample {
  std::vector<std::string> args;
  std::string out;
  int exit_code;
  // The BLK or BMP written, or none.
  const char* output;
  uint32_t width;
  uint32_t height;
};

TEST_F(ViewconE2eTest, ResizeExamples) {
  const std::string too_many =
      "Error: Image resolution must be lower 64000 pixels(320x200)\n" + Usage();
  const std::string outside = "Error: Image resolution must be from 1x1 to 320x200\n" + Usage();
  const ResizeExample examples[] = {
      {{"a.bmp", "-b", "-x320", "-y200"}, Converted("a.blk"), 0, "a.blk", 320, 200},
      {{"a.bmp", "-b", "-x320", "-y201"}, too_many, 1, nullptr, 0, 0},
      {{"a.bmp", "-w", "-ax2"}, Converted("a.bmp"), 0, "a.bmp", 320, 100},
      {{"a.bmp", "-b", "-ax2", "-ay2"}, Converted("a.blk"), 0, "a.blk", 320, 200},
      // The refused key is reported, in the message and the exit status, and the picture is
      // still converted without it.
      {{"a.bmp", "-b", "-xabc"},
       "Error: Invalid value in key -xabc\n" + Usage() + Converted("a.blk"),
       1,
       "a.blk",
       160,
       100},
      {{"a.bmp", "-b", "-z5"}, Converted("a.blk"), 0, "a.blk", 160, 100},  // ignored, not refused
      {{"a.bmp", "-b", "-x$40"}, Converted("a.blk"), 0, "a.blk", 64, 100},
      {{"a.bmp", "-b", "-x160", "-y100"}, Converted("a.blk"), 0, "a.blk", 160, 100},
      {{"a.bmp", "-b", "-x80", "-y50"}, Converted("a.blk"), 0, "a.blk", 80, 50},
      {{"a.bmp", "-b", "-x0"}, outside, 1, nullptr, 0, 0},
      {{"a.bmp", "-b", "-y-1"}, outside, 1, nullptr, 0, 0},
      {{"a.bmp", "-b", "-x321", "-y1"}, outside, 1, nullptr, 0, 0},
      {{"a.bmp", "-b", "-x1", "-y201"}, outside, 1, nullptr, 0, 0},
      {{"a.bmp", "-b", "-x1", "-y1"}, Converted("a.blk"), 0, "a.blk", 1, 1},
  };
  for (const ResizeExample& example : examples) {
    SCOPED_TRACE(testing::PrintToString(example.args));
    TempDir run_dir;
    const Bytes original = BmpBytes(160, 100, TestPalette(5), TestPixels(160, 100, 5));
    WriteBytes(run_dir.File("a.bmp"), original);
    const Outcome outcome = RunProcess(run_dir.Path(), example.args);
    EXPECT_EQ(outcome.exit_code, example.exit_code) << outcome.err;
    EXPECT_EQ(outcome.out, example.out);
    if (example.output == nullptr) {
      EXPECT_EQ(DirectoryNames(run_dir.Path()), std::vector<std::string>{"a.bmp"});
      EXPECT_EQ(ReadBytes(run_dir.File("a.bmp")), original);
      continue;
    }
    const Bytes written = ReadBytes(run_dir.File(example.output));
    ASSERT_GE(written.size(), 54u);
    if (std::string(example.output).ends_with(".bmp")) {
      EXPECT_EQ(GetLe32(written, 18), example.width);
      EXPECT_EQ(GetLe32(written, 22), example.height);
    } else {
      const BlkPicture blk = ReadBlk(run_dir.File(example.output));
      EXPECT_EQ(blk.width, example.width);
      EXPECT_EQ(blk.height, example.height);
      EXPECT_EQ(blk.pixels.size(), example.width * example.height);
      EXPECT_EQ(blk.palette, TestPalette(5));
    }
  }
}

TEST_F(ViewconE2eTest, UnresizedConversionKeepsEveryPixel) {
  // -xabc and -z5 leave the picture as it was loaded.
  const Bytes pixels = TestPixels(160, 100, 5);
  WriteBytes(File("a.bmp"), BmpBytes(160, 100, TestPalette(5), pixels));
  Run({"a.bmp", "-b", "-z5"});
  EXPECT_EQ(ReadBlk(File("a.blk")).pixels, pixels);
}

TEST_F(ViewconE2eTest, ViewWithoutADisplayNamesTheCause) {
  WriteFullBmp("a.bmp");
  const std::string out = Run({"a.bmp"}, 1, {.display = Display::kX11NotThere}).out;
  ASSERT_EQ(out.rfind(Banner() + kCannotShow, 0), 0u) << out;
  // One line, naming SDL's cause after the host's words.
  const std::string sdl_cause = out.substr(Banner().size() + std::strlen(kCannotShow));
  EXPECT_EQ(sdl_cause.find('\n'), sdl_cause.size() - 1) << out;
  EXPECT_TRUE(sdl_cause.ends_with(")\n")) << out;
  EXPECT_GT(sdl_cause.size(), 2u) << out;
}

TEST_F(ViewconE2eTest, ViewOfAPatternWithoutADisplayGoesOnWithTheNextFile) {
  WriteFullBmp("a.bmp");
  WriteFullBmp("b.bmp");
  WriteBytes(File("c.bmp"), {'B', 'M'});  // too short for a header
  const std::string out = Run({"*.bmp"}, 1, {.display = Display::kX11NotThere}).out;
  // Two reports of the missing display and one of the unreadable file, in directory order.
  std::size_t cannot_show = 0;
  for (std::size_t at = out.find(kCannotShow); at != std::string::npos;
       at = out.find(kCannotShow, at + 1)) {
    ++cannot_show;
  }
  EXPECT_EQ(cannot_show, 2u) << out;
  EXPECT_NE(out.find(Banner() + "Error\n\n" + Usage()), std::string::npos) << out;
}

TEST_F(ViewconE2eTest, ViewOnAMachineWithoutAnyDisplayReportsInsteadOfWaiting) {
  // No display and no driver named: a window that nobody can see must not be waited on, since
  // standard input at its end never brings the Enter.
  WriteFullBmp("a.bmp");
  const Outcome outcome = RunProcess(dir.Path(), {"a.bmp"}, {.timeout_seconds = 20});
  EXPECT_EQ(outcome.exit_code, 1) << "still waiting after 20 s? " << outcome.err;
  EXPECT_EQ(outcome.out.rfind(Banner() + "Error: No display", 0), 0u) << outcome.out;
}

TEST_F(ViewconE2eTest, FormatIsTakenFromTheFileNameNotItsDirectory) {
  std::filesystem::create_directory(dir.Path() / "pics.bmp");
  WriteBytes(File("pics.bmp/a.vga"), VgaBytes(TestPalette(3), TestPixels(320, 200, 3)));
  EXPECT_EQ(Run({"pics.bmp/a.vga", "-b"}).out, Converted("pics.bmp/a.blk"));
  EXPECT_EQ(ReadBytes(File("pics.bmp/a.blk")),
            BlkBytes(320, 200, TestPalette(3), TestPixels(320, 200, 3)));
  // A file name with no extension of its own has none, whatever its directory is called.
  WriteFullBmp("pics.bmp/girl");
  EXPECT_EQ(Run({"pics.bmp/girl", "-v"}, 1).out, Banner() + Usage());
}

TEST_F(ViewconE2eTest, DamagedFileFailsInEitherMode) {
  WriteBytes(File("cut.bmp"), {'B', 'M', 0, 0});  // too short for its header
  const Outcome viewed = Run({"cut.bmp"}, 1);
  EXPECT_EQ(viewed.out, LoadFailure("Error"));
  EXPECT_EQ(viewed.err, "cut.bmp: could not be read (cut short, or a read error)\n");
  EXPECT_EQ(Run({"cut.bmp", "-v"}, 1).out, viewed.out);
  EXPECT_EQ(DirectoryNames(dir.Path()), std::vector<std::string>{"cut.bmp"});
}

TEST_F(ViewconE2eTest, CausesOnStandardErrorEscapeWhatIsNotPrintable) {
  const std::string name = "a\x1b[2Jb\xff.bmp";
  WriteBytes(File(name), {'B', 'M', 0, 0});
  const Outcome outcome = Run({name, "-v"}, 1);
  EXPECT_EQ(outcome.out, LoadFailure("Error"));
  EXPECT_EQ(outcome.err, "a\\x1B[2Jb\\xFF.bmp: could not be read (cut short, or a read error)\n");
  // A 0 x 0 BLK is a picture; as a bitmap it cannot be written, and the old file stays.
  WriteBytes(File("empty.blk"), BlkBytes(0, 0, TestPalette(), {}));
  WriteBytes(File("empty.bmp"), {1, 2, 3});
  const Outcome empty = Run({"empty.blk", "-w"}, 1);
  EXPECT_EQ(empty.out, Banner() + "Create empty.bmp file\n" + Banner() + "Error\n");
  EXPECT_EQ(empty.err,
            "empty.bmp: a picture of width or height 0 cannot be written in this format\n");
  EXPECT_EQ(ReadBytes(File("empty.bmp")), (Bytes{1, 2, 3}));
  EXPECT_EQ(Run({"empty.blk", "-b"}).out, Converted("empty.blk"));
}

TEST_F(ViewconE2eTest, ASmallPictureGoesToVgaAsTheViewShowsItAndALargeOneIsRefused) {
  const Bytes small = TestPixels(70, 46, 5);
  WriteBytes(File("small.bmp"), BmpBytes(70, 46, TestPalette(5), small));
  EXPECT_EQ(Run({"small.bmp", "-v"}).out, Converted("small.vga"));
  Bytes screen(64000, 0);
  for (std::size_t y = 0; y < 46; ++y) {
    std::copy_n(small.begin() + static_cast<std::ptrdiff_t>(y * 70), 70,
                screen.begin() + static_cast<std::ptrdiff_t>(y * 320));
  }
  EXPECT_EQ(ReadBytes(File("small.vga")), VgaBytes(TestPalette(5), screen));
  // A 640 x 100 bitmap is read directly, wider than the screen.
  WriteBytes(File("wide.bmp"), BmpBytes(640, 100, TestPalette(6), TestPixels(640, 100, 6)));
  EXPECT_EQ(Run({"wide.bmp", "-v"}, 1).out,
            Banner() + "Error: A VGA file holds at most 320x200 pixels\n");
  EXPECT_FALSE(std::filesystem::exists(File("wide.vga")));
  // Its BLK is written whole.
  EXPECT_EQ(Run({"wide.bmp", "-b"}).out, Converted("wide.blk"));
}

// `viewcon a.bmp -w -ax3` in a directory that takes no new files, as an ordinary user, with no
// room for the larger bitmap: the file is written in place and must come out as it was. Runs in a
// child: as root with its own mount namespace, a full 128 KB tmpfs and then the user nobody;
// otherwise under a file size limit. The child exits 0 when Viewcon failed as it should and the
// old file is byte for byte the same; its standard output is Viewcon's.
void ConvertInPlaceOntoAFullDisk(const std::string& shut, const Bytes& old_bmp, int out_fd) {
  constexpr uid_t kNobody = 65534;
  signal(SIGXFSZ, SIG_IGN);
  const bool root = geteuid() == 0;
  if (root) {
    if (unshare(CLONE_NEWNS) != 0) _exit(20);
    if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) _exit(21);
    if (mount("none", shut.c_str(), "tmpfs", 0, "size=128k") != 0) _exit(22);
  }
  WriteBytes(shut + "/a.bmp", old_bmp);
  if (root) {
    // Fill the disk to its last block.
    const int filler = open((shut + "/filler").c_str(), O_WRONLY | O_CREAT, 0644);
    const std::vector<char> block(4096, 'f');
    while (write(filler, block.data(), block.size()) > 0) {
    }
    while (write(filler, block.data(), 1) > 0) {
    }
    close(filler);
    if (chown((shut + "/a.bmp").c_str(), kNobody, kNobody) != 0) _exit(23);
  }
  if (chmod(shut.c_str(), 0555) != 0) _exit(24);
  if (root && (setgid(kNobody) != 0 || setuid(kNobody) != 0)) _exit(25);
  if (!root) {
    const rlimit limit{20000, 20000};
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(26);
  }
  const pid_t viewcon = fork();
  if (viewcon == 0) {
    if (dup2(out_fd, 1) < 0 || dup2(out_fd, 2) < 0 || chdir(shut.c_str()) != 0) _exit(127);
    execl(VIEWCON_PATH, "viewcon", "a.bmp", "-w", "-ax3", static_cast<char*>(nullptr));
    _exit(127);
  }
  int status = 0;
  if (viewcon < 0 || waitpid(viewcon, &status, 0) != viewcon) _exit(27);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 1) _exit(28);
  if (ReadBytes(shut + "/a.bmp") != old_bmp) _exit(29);
  _exit(0);
}

TEST_F(ViewconE2eTest, ConversionInPlaceOntoAFullDiskKeepsTheOldFileExactly) {
  std::filesystem::create_directory(dir.Path() / "shut");
  std::filesystem::permissions(dir.Path(), std::filesystem::perms(0755));
  const Bytes old_bmp = BmpBytes(100, 100, TestPalette(4), TestPixels(100, 100, 4));
  int out[2];
  ASSERT_EQ(pipe(out), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    close(out[0]);
    ConvertInPlaceOntoAFullDisk(File("shut"), old_bmp, out[1]);
  }
  close(out[1]);
  std::string output;
  char buffer[4096];
  for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;) {
    output.append(buffer, static_cast<std::size_t>(n));
  }
  close(out[0]);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << WEXITSTATUS(status) << output;
  // Standard output and standard error share the pipe, in no fixed order.
  const std::string stdout_text = Banner() + "Create a.bmp file\n" + Banner() + "Error\n";
  const std::string cause =
      "a.bmp: could not be written whole (disk full or write error); the old file is kept\n";
  EXPECT_TRUE(output == stdout_text + cause || output == cause + stdout_text) << output;
  std::filesystem::permissions(dir.Path() / "shut", std::filesystem::perms(0755));
}

TEST_F(ViewconE2eTest, SigtermInThePatternRunsSavesLeavesNoTemporaryFile) {
  // Every save is held for a while (a test hook) and the run is stopped in the middle of one:
  // each output is its old content or the whole new one, and no temporary file is left.
  for (const char c : std::string("abcd")) {
    WriteFullBmp(std::string(1, c) + ".bmp", c);
    WriteBytes(File(std::string(1, c) + ".vga"), {9, 9, 9});
  }
  std::vector<std::string> argv_strings = {"viewcon", "*.bmp", "-v"};
  std::vector<char*> argv;
  for (std::string& a : argv_strings) argv.push_back(a.data());
  argv.push_back(nullptr);
  const pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    const int null_fd = open("/dev/null", O_RDWR);
    if (null_fd < 0 || dup2(null_fd, 0) < 0 || dup2(null_fd, 1) < 0 ||
        chdir(dir.Path().c_str()) != 0) {
      _exit(127);
    }
    setenv("PX_TEST_SAVE_PAUSE_MS", "300", 1);
    execv(VIEWCON_PATH, argv.data());
    _exit(127);
  }
  // Wait for the first temporary file, then stop the run.
  bool seen = false;
  for (int i = 0; i < 5000 && !seen; ++i) {
    for (const std::string& name : DirectoryNames(dir.Path())) seen |= name.ends_with(".tmp");
    if (!seen) usleep(1000);
  }
  EXPECT_TRUE(seen);
  kill(pid, SIGTERM);
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM);
  int replaced = 0;
  for (const char c : std::string("abcd")) {
    const Bytes got = ReadBytes(File(std::string(1, c) + ".vga"));
    const bool whole = got == VgaBytes(TestPalette(c), TestPixels(320, 200, c));
    EXPECT_TRUE(whole || got == (Bytes{9, 9, 9})) << c;
    replaced += whole;
  }
  // Stopped in the middle of the run (in a slow moment, perhaps after the first file).
  EXPECT_GE(replaced, 1);
  EXPECT_LT(replaced, 4);
  for (const std::string& name : DirectoryNames(dir.Path())) EXPECT_FALSE(name.starts_with('.'));
}

// The libraries a run started, as the dynamic loader reports them.
std::vector<std::string> LibrariesStarted(const std::string& loader_report) {
  std::vector<std::string> libraries;
  const std::string marker = "calling init: ";
  for (std::size_t at = loader_report.find(marker); at != std::string::npos;
       at = loader_report.find(marker, at + 1)) {
    const std::size_t start = at + marker.size();
    libraries.push_back(loader_report.substr(start, loader_report.find('\n', start) - start));
  }
  return libraries;
}

bool AnyContains(const std::vector<std::string>& names, const std::string& part) {
  return std::any_of(names.begin(), names.end(),
                     [&](const std::string& name) { return name.find(part) != std::string::npos; });
}

TEST_F(ViewconE2eTest, ConversionLoadsNoDisplayLibraryAndViewingLoadsTheModule) {
  WriteFullBmp("a.bmp");
  const RunOptions traced{.extra_environment = {"LD_DEBUG=libs"}};
  const Outcome converted = Run({"a.bmp", "-b", "-x100", "-y100"}, 0, traced);
  EXPECT_EQ(converted.out, Converted("a.blk"));
  const std::vector<std::string> converting = LibrariesStarted(converted.err);
  ASSERT_FALSE(converting.empty()) << "the loader reported nothing: " << converted.err;
  EXPECT_FALSE(AnyContains(converting, "SDL")) << testing::PrintToString(converting);
  EXPECT_FALSE(AnyContains(converting, "px_sdl_display")) << testing::PrintToString(converting);
  EXPECT_FALSE(AnyContains(converting, "libX11")) << testing::PrintToString(converting);

  // Viewing opens the window, so the module and SDL come, even when the window then fails.
  RunOptions view = traced;
  view.display = Display::kX11NotThere;
  const std::vector<std::string> viewing = LibrariesStarted(Run({"a.bmp"}, 1, view).err);
  EXPECT_TRUE(AnyContains(viewing, "px_sdl_display.so")) << testing::PrintToString(viewing);
  EXPECT_TRUE(AnyContains(viewing, "libSDL2")) << testing::PrintToString(viewing);
}

TEST_F(ViewconE2eTest, WithoutItsDisplayModuleViewconStillConvertsAndSaysWhyItCannotShow) {
  // A copy of the program with no module beside it (nor installed where this build looks).
  const std::filesystem::path copy = dir.Path() / "bin" / "viewcon";
  std::filesystem::create_directory(dir.Path() / "bin");
  std::filesystem::copy_file(VIEWCON_PATH, copy);
  WriteFullBmp("a.bmp", 4);
  const RunOptions alone{.executable = copy.string()};
  EXPECT_EQ(Run({"a.bmp", "-v"}, 0, alone).out, Converted("a.vga"));
  EXPECT_EQ(ReadBytes(File("a.vga")), VgaBytes(TestPalette(4), TestPixels(320, 200, 4)));

  const std::string out = Run({"a.bmp"}, 1, alone).out;
  const std::string expected_start = Banner() +
                                     "Error: No display: cannot open the picture window "
                                     "(px_sdl_display.so not found in " +
                                     copy.parent_path().string() + "/px_sdl_display.so";
  EXPECT_EQ(out.rfind(expected_start, 0), 0u) << out;
}

}  // namespace
}  // namespace px::test
