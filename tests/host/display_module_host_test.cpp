// The loader of the display module: what it does before the module comes, what it hands over,
// how it forwards, and how it stands in when no module can be loaded. A fake module logs the
// calls it gets; the real SDL module is tried once on SDL's dummy driver.
#include "host/display_module_host.h"

#include <SDL2/SDL.h>
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <string>
#include <vector>

#include "support/temp_dir.h"

namespace px {
namespace {

// The three module paths are macros that must expand to string expressions. The build has to
// define them.
const std::string kFakeModule = FAKE_DISPLAY_MODULE;
const std::string kOldModule = OLD_DISPLAY_MODULE;
const std::string kSdlModule = SDL_DISPLAY_MODULE;
// Start of the reason EnterGraphicsMode gives when no module loads. The cause follows, then the
// closing parenthesis that matches the one opened here.
const std::string kNoDisplay = "No display: cannot open the picture window (";

// What the fake module logged since the last look.
std::string TakeFakeLog() {
  // Opening a library that is already loaded yields the same instance, so this reads the log that
  // the host's own calls filled. The dlclose below drops just the reference taken here.
  void* module = dlopen(kFakeModule.c_str(), RTLD_NOW);
  if (module == nullptr) return "(fake module not loaded)";
  using TakeLog = void (*)(char*, size_t);
  const auto take = reinterpret_cast<TakeLog>(dlsym(module, "FakeDisplayModuleTakeLog"));
  // Zero-filled, so a module without the log function gives an empty string rather than stray
  // bytes.
  std::array<char, 4096> log{};
  if (take != nullptr) take(log.data(), log.size());
  dlclose(module);
  return log.data();
}

class DisplayModuleHostTest : public testing::Test {
 protected:
  // Drains what an earlier test left in the log, then plants marker values that the fake module
  // prints back. They show up as "attach 7 9" and "shape 32768 3" (0x8000 is 32768), which proves
  // that these very buffers and this shape arrived.
  void SetUp() override {
    TakeFakeLog();
    screen[0] = 7;
    dac[0] = 9;
    shape.screen_mask[0] = 0x8000;
    shape.cursor_mask[15] = 3;
  }

  std::array<uint8_t, kScreenBytes> screen{};
  std::array<uint8_t, kDacBytes> dac{};
  CursorShape shape{};
};

// Follows one host through both phases: calls made before the module is loaded are kept or
// answered locally, and EnterGraphicsMode then loads the module and replays the kept state. The
// inner block ends the host's life, so that its "destroy" can be checked last.
TEST_F(DisplayModuleHostTest, ConsoleLinesLoadNothingAndWhatWasSetBeforeIsHandedOver) {
  {
    DisplayModuleHost host(SdlWindowOptions{"Viewcon", 2, true, RendererSetting::kSoftware},
                           {kFakeModule});
    testing::internal::CaptureStdout();
    host.WriteLine("hello");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "hello\n");
    host.AttachScreen(screen, dac);
    host.SetPointerShape(shape);
    host.SetPointerVisible(true);
    // A title set before loading replaces the one in the options, so it appears in the "create"
    // line and no separate "title" line is logged.
    host.SetWindowTitle("a.bmp \u2014 Enter to continue");
    host.LeaveGraphicsMode();           // nothing was shown, so nothing to hide
    host.GetTimeOfDay();                // the wall clock needs no backend
    EXPECT_EQ(host.FrameNumber(), 0u);  // nothing shown yet, so every change counts
    EXPECT_FALSE(host.BackendReady());
    // Looking at the log opens the fake module itself, but that creates no backend, so the log
    // stays empty.
    EXPECT_EQ(TakeFakeLog(), "");

    EXPECT_EQ(host.EnterGraphicsMode(), "");
    EXPECT_TRUE(host.ModuleLoaded());
    // The order matters: the backend is created, gets the screen, shape and visibility, and only
    // then the call that caused the loading. The options 2, true and kSoftware are logged as 2 1
    // 1. The line "hello" was already printed and is not replayed.
    EXPECT_EQ(TakeFakeLog(),
              "create a.bmp \u2014 Enter to continue 2 1 1\n"
              "attach 7 9\n"
              "shape 32768 3\n"
              "visible 1\n"
              "enter\n");

    // From now on every call goes to the backend, with its answers passed back.
    EXPECT_EQ(host.ReadKeyByte(), 13);
    EXPECT_EQ(host.ReadKeyByte(), -1);
    EXPECT_EQ(host.GetTicks(), 1234u);
    host.WaitTickChange(5);
    const MouseState mouse = host.ReadMouse();
    EXPECT_EQ(mouse.buttons, 2);
    EXPECT_EQ(mouse.x, 639);
    EXPECT_EQ(mouse.y, 199);
    // The fake answers a peek with other values than a read (1, 320, 100 against 2, 639, 199), so
    // mixing up the two calls would fail here.
    const MouseState peeked = host.PeekMouse();
    EXPECT_EQ(peeked.buttons, 1);
    EXPECT_EQ(peeked.x, 320);
    EXPECT_EQ(peeked.y, 100);
    host.SetMousePosition(10, 20);
    EXPECT_TRUE(host.MouseDriverPresent());
    // The same call was answered without the backend before loading; now the time comes from the
    // module, and "time" is logged.
    const TimeOfDay time = host.GetTimeOfDay();
    EXPECT_EQ(time.hour, 23);
    EXPECT_EQ(time.minute, 59);
    EXPECT_TRUE(host.PollConsoleLine());
    EXPECT_EQ(host.FrameNumber(), 77u);
    host.SetWindowTitle("b.bmp");
    host.SetPointerVisible(false);
    host.WriteLine("bye");
    host.LeaveGraphicsMode();
    EXPECT_EQ(TakeFakeLog(),
              "key\nkey\nticks\nwait 5\nmouse\npeek\nmove 10 20\ndriver\ntime\nconsole\nframe\n"
              "title b.bmp\nvisible 0\nline bye\nleave\n");
  }
  EXPECT_EQ(TakeFakeLog(), "destroy\n");
}

// Each case gets a fresh host whose first call is the one under test. The expected log has no
// "enter" line: loading the module does not by itself enter graphics mode.
TEST_F(DisplayModuleHostTest, TheFirstCallThatNeedsTheBackendLoadsIt) {
  struct Case {
    const char* name;
    // The lambdas capture nothing, so they convert to plain function pointers.
    void (*call)(Host&);
    const char* log;
  };
  const Case cases[] = {
      {"key", [](Host& h) { h.ReadKeyByte(); }, "key\n"},
      {"ticks", [](Host& h) { h.GetTicks(); }, "ticks\n"},
      {"tick wait", [](Host& h) { h.WaitTickChange(3); }, "wait 3\n"},
      {"mouse", [](Host& h) { h.ReadMouse(); }, "mouse\n"},
      {"mouse position", [](Host& h) { h.PeekMouse(); }, "peek\n"},
      {"mouse move", [](Host& h) { h.SetMousePosition(1, 2); }, "move 1 2\n"},
      {"driver", [](Host& h) { h.MouseDriverPresent(); }, "driver\n"},
      {"console line", [](Host& h) { h.PollConsoleLine(); }, "console\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    {
      DisplayModuleHost host(SdlWindowOptions{"Viewcon", 3, false}, {kFakeModule});
      c.call(host);
      EXPECT_TRUE(host.ModuleLoaded());
    }
    // Nothing was set before, so only the pointer's visibility is handed over.
    EXPECT_EQ(TakeFakeLog(),
              std::string("create Viewcon 3 0 0\nvisible 0\n") + c.log + "destroy\n");
  }
}

// The markers tell the two screens apart: 5 is `other`, 7 is `screen`. An "attach 5 9" would mean
// a detached screen was handed over, and a missing "attach 7 9" that detaching `other` had dropped
// the wrong one.
TEST_F(DisplayModuleHostTest, OnlyTheScreenStillAttachedIsHandedOverAndDetachesAreForwarded) {
  std::array<uint8_t, kScreenBytes> other{};
  other[0] = 5;
  {
    DisplayModuleHost host(SdlWindowOptions{"Viewcon", 3, false}, {kFakeModule});
    host.AttachScreen(other, dac);
    host.DetachScreen(other);  // gone before the backend came
    host.AttachScreen(screen, dac);
    host.DetachScreen(other);  // not the attached one: it stays
    EXPECT_EQ(host.EnterGraphicsMode(), "");
    // With the backend present the detach is passed on, as "detach 7".
    host.DetachScreen(screen);
  }
  EXPECT_EQ(TakeFakeLog(),
            "create Viewcon 3 0 0\nattach 7 9\nvisible 0\nenter\ndetach 7\ndestroy\n");
}

// The module loads here but its backend refuses to open a window. Its text must come back
// unchanged, without the kNoDisplay prefix used for loading failures.
TEST_F(DisplayModuleHostTest, TheBackendsReasonForNoWindowIsPassedOn) {
  DisplayModuleHost host(SdlWindowOptions{"fail", 3, false}, {kFakeModule});
  EXPECT_EQ(host.EnterGraphicsMode(), "fake: the desktop said no");
}

TEST_F(DisplayModuleHostTest, WithoutAModuleAConsoleHostStandsIn) {
  DisplayModuleHost host(SdlWindowOptions{}, {"/nonexistent/px_sdl_display.so", ""});
  host.AttachScreen(screen, dac);
  EXPECT_EQ(host.EnterGraphicsMode(),
            kNoDisplay + "px_sdl_display.so not found in /nonexistent/px_sdl_display.so)");
  EXPECT_TRUE(host.BackendReady());
  EXPECT_FALSE(host.ModuleLoaded());
  // Text mode goes on: no keys, no buttons, a clock that moves.
  EXPECT_EQ(host.ReadKeyByte(), -1);
  EXPECT_EQ(host.ReadMouse().buttons, 0);
  EXPECT_FALSE(host.MouseDriverPresent());
  const uint32_t ticks = host.GetTicks();
  EXPECT_LT(ticks, kTicksPerDay);
  host.WaitTickChange(ticks);
  // Compared for inequality, not for growth: the count stays below kTicksPerDay, so it can start
  // again from a small value.
  EXPECT_NE(host.GetTicks(), ticks);
  testing::internal::CaptureStdout();
  host.WriteLine("still here");
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "still here\n");
  // Asking again gives the same answer without trying again.
  EXPECT_EQ(host.EnterGraphicsMode(),
            kNoDisplay + "px_sdl_display.so not found in /nonexistent/px_sdl_display.so)");
}

// A candidate can fail by being absent, by not being a library, or by being a library of another
// version. Each refused file must be named in the reason, and a later good candidate must still be
// used.
TEST_F(DisplayModuleHostTest, WrongModulesAreRefusedWithTheirCauseAndTheNextCandidateIsTried) {
  test::TempDir dir;
  const std::string not_a_library = dir.File("px_sdl_display.so");
  test::WriteBytes(not_a_library, {'n', 'o', 't', ' ', 'E', 'L', 'F'});
  struct Case {
    std::vector<std::string> paths;
    std::string reason_part;
  };
  const Case cases[] = {
      {{kOldModule}, kOldModule + " is not a display module of this version"},
      {{not_a_library}, not_a_library},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reason_part);
    DisplayModuleHost host(SdlWindowOptions{}, c.paths);
    const std::string reason = host.EnterGraphicsMode();
    // Searching backwards from position 0 can match only at the start, so this checks that the
    // reason begins with the prefix.
    EXPECT_EQ(reason.rfind(kNoDisplay, 0), 0u) << reason;
    EXPECT_NE(reason.find(c.reason_part), std::string::npos) << reason;
    EXPECT_FALSE(host.ModuleLoaded());
  }
  // Three candidates fail, each in a different way, before the fourth loads. The empty result
  // shows that earlier failures are not reported once one succeeds.
  DisplayModuleHost host(
      SdlWindowOptions{"Viewcon", 1, false},
      {"/nonexistent/px_sdl_display.so", not_a_library, kOldModule, kFakeModule});
  EXPECT_EQ(host.EnterGraphicsMode(), "");
  EXPECT_TRUE(host.ModuleLoaded());
}

// Runs the real module, so it needs neither the fixture nor the fake log. It is skipped unless
// SDL's dummy driver is selected, which needs no desktop.
TEST(DisplayModuleHostSdl, TheSdlModuleOpensAWindow) {
  const char* driver = std::getenv("SDL_VIDEODRIVER");
  if (driver == nullptr || std::string(driver) != "dummy") {
    GTEST_SKIP() << "needs SDL_VIDEODRIVER=dummy";
  }
  std::array<uint8_t, kScreenBytes> screen{};
  std::array<uint8_t, kDacBytes> dac{};
  DisplayModuleHost host(SdlWindowOptions{"a.bmp \u2014 Enter to continue", 1, false},
                         {kSdlModule});
  host.AttachScreen(screen, dac);
  ASSERT_EQ(host.EnterGraphicsMode(), "");
  EXPECT_TRUE(host.ModuleLoaded());
  EXPECT_TRUE(host.MouseDriverPresent());
  EXPECT_EQ(host.ReadKeyByte(), -1);
  const uint32_t ticks = host.GetTicks();
  host.WaitTickChange(ticks);
  EXPECT_NE(host.GetTicks(), ticks);
  // A tap reaches the module's host through the shared SDL queue: position reads leave it, the
  // button sample takes it.
  for (const uint32_t type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
    SDL_Event event{};
    event.type = type;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.x = 30;
    event.button.y = 40;
    ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
  }
  // Reading a key must not lose the button events waiting in the same queue.
  EXPECT_EQ(host.ReadKeyByte(), -1);
  for (int i = 0; i < 2; ++i) {
    const MouseState peeked = host.PeekMouse();
    EXPECT_EQ(peeked.buttons, 1) << i;
    // The event's x of 30 is reported as 60 while y stays 40: at scale 1 the mouse's horizontal
    // range is twice the picture's width.
    EXPECT_EQ(peeked.x, 60) << i;
    EXPECT_EQ(peeked.y, 40) << i;
  }
  EXPECT_EQ(host.ReadMouse().buttons, 1);
  // The first sample used up the tap, so the second one finds the button up.
  EXPECT_EQ(host.ReadMouse().buttons, 0);
  host.SetWindowTitle("b.bmp \u2014 Enter to continue");
  host.LeaveGraphicsMode();
  // The same host must be able to enter graphics mode again after leaving it.
  ASSERT_EQ(host.EnterGraphicsMode(), "");
  host.LeaveGraphicsMode();
}

}  // namespace
}  // namespace px
