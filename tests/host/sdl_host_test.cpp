// The SDL backend under SDL's dummy video driver (set for every test of this binary), plus one
// run with a video driver that does not exist.
#include "host/sdl_host.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include "screen/keyboard.h"
#include "screen/mouse.h"
#include "toolkit/events.h"

namespace px {
namespace {

TEST(WindowOptions, ScaleSetting) {
  struct Case {
    const char* text;
    int expected;
  };
  for (const Case& c :
       {Case{nullptr, 3}, Case{"", 3}, Case{"1", 1}, Case{"4", 4}, Case{"16", 16}, Case{"17", 3},
        Case{"0", 3}, Case{"-2", 3}, Case{"3x", 3}, Case{" 2", 3}, Case{"99999999999", 3}}) {
    EXPECT_EQ(ParseScaleSetting(c.text), c.expected) << (c.text ? c.text : "(unset)");
  }
  EXPECT_EQ(ParseScaleSetting("x", 5), 5);
}

TEST(WindowOptions, AspectSetting) {
  EXPECT_TRUE(ParseAspectSetting("1"));
  for (const char* text : {static_cast<const char*>(nullptr), "", "0", "11", "yes", "1 "}) {
    EXPECT_FALSE(ParseAspectSetting(text)) << (text ? text : "(unset)");
  }
}

// SDL's dummy video driver has no OpenGL: whatever the setting, the window opens with the software
// renderer, the accelerated one failing first where it is tried first.
TEST(SdlHostRenderer, EverySettingOpensAWindowWhereNoAcceleratedRendererCanBeMade) {
  const char* driver = std::getenv("SDL_VIDEODRIVER");
  if (driver == nullptr || std::string(driver) != "dummy")
    GTEST_SKIP() << "needs SDL_VIDEODRIVER=dummy";
  for (RendererSetting setting :
       {RendererSetting::kAuto, RendererSetting::kSoftware, RendererSetting::kAccelerated}) {
    SCOPED_TRACE(static_cast<int>(setting));
    std::array<uint8_t, kScreenBytes> screen{};
    std::array<uint8_t, kDacBytes> dac{};
    SdlHost host(SdlWindowOptions{"Pixtor test", 1, false, setting});
    host.AttachScreen(screen, dac);
    EXPECT_EQ(host.RendererName(), "");
    ASSERT_EQ(host.EnterGraphicsMode(), "");
    EXPECT_EQ(host.RendererName(), "software");
    EXPECT_GE(host.PresentCount(), 1u);
    screen[0] = 1;
    dac[5] = 63;
    host.Present();
    EXPECT_GE(host.PresentCount(), 2u);
    host.LeaveGraphicsMode();
  }
}

class SdlHostTest : public testing::Test {
 protected:
  void SetUp() override {
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    if (driver == nullptr || std::string(driver) != "dummy") {
      GTEST_SKIP() << "needs SDL_VIDEODRIVER=dummy";
    }
    m_screen.fill(0);
    m_dac.fill(0);
    m_host.AttachScreen(m_screen, m_dac);
  }

  static void Push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }

  static SDL_Event MouseButton(uint32_t type, uint8_t button, int x, int y) {
    SDL_Event event{};
    event.type = type;
    event.button.button = button;
    event.button.x = x;
    event.button.y = y;
    return event;
  }

  std::array<uint8_t, kScreenBytes> m_screen;
  std::array<uint8_t, kDacBytes> m_dac;
  SdlHost m_host{SdlWindowOptions{"Pixtor test", 3, false}};
};

TEST_F(SdlHostTest, OpensPresentsOnChangeAndCloses) {
  ASSERT_EQ(m_host.EnterGraphicsMode(), "");
  const uint64_t opened = m_host.PresentCount();
  EXPECT_GE(opened, 1u);
  // Nothing changed: waiting a tick (which presents on the way) shows no new frame.
  m_host.WaitTickChange(m_host.GetTicks());
  EXPECT_EQ(m_host.PresentCount(), opened);
  m_screen[1234] = 7;
  m_host.WaitTickChange(m_host.GetTicks());
  EXPECT_EQ(m_host.PresentCount(), opened + 1);
  m_dac[3 * 7] = 63;
  m_host.WaitTickChange(m_host.GetTicks());
  EXPECT_EQ(m_host.PresentCount(), opened + 2);
  // Showing the pointer changes the picture too; the screen memory stays as it was.
  m_host.SetPointerVisible(true);
  m_host.WaitTickChange(m_host.GetTicks());
  EXPECT_EQ(m_host.PresentCount(), opened + 3);
  EXPECT_EQ(m_screen[0], 0);
  EXPECT_EQ(m_host.ReadKeyByte(), -1);
  m_host.LeaveGraphicsMode();
  // Outside the graphics mode nothing is presented.
  m_screen[0] = 9;
  m_host.WaitTickChange(m_host.GetTicks());
  EXPECT_EQ(m_host.PresentCount(), opened + 3);
  // The window can be shown again.
  ASSERT_EQ(m_host.EnterGraphicsMode(), "");
  EXPECT_EQ(m_host.PresentCount(), opened + 4);
  m_host.LeaveGraphicsMode();
}

// However often the picture changes or the desktop asks for a repaint, a poll presents at most
// about 60 frames a second. The bound is taken from the time the loop really took, so a slow
// machine only loosens it.
TEST_F(SdlHostTest, PresentsAtMostSixtyFramesASecond) {
  ASSERT_EQ(m_host.EnterGraphicsMode(), "");
  struct Case {
    const char* name;
    bool change_screen;
    bool expose;
  };
  for (const Case& c :
       {Case{"screen changed at every poll", true, false},
        Case{"repaint asked at every poll", false, true}, Case{"both", true, true}}) {
    const uint64_t before = m_host.PresentCount();
    const auto start = std::chrono::steady_clock::now();
    const auto seconds_since_start = [&] {
      return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    // At least 80 polls over at least a few frame intervals: a poll that finds a repaint request
    // waiting returns at once, so 80 of them alone may all fall into one interval.
    for (int i = 0; i < 100000 && (i < 80 || seconds_since_start() < 0.1); ++i) {
      if (c.change_screen) m_screen[static_cast<size_t>(i) % kScreenBytes] ^= 1;
      if (c.expose) {
        SDL_Event expose{};
        expose.type = SDL_WINDOWEVENT;
        expose.window.event = SDL_WINDOWEVENT_EXPOSED;
        Push(expose);
      }
      m_host.ReadKeyByte();
    }
    const double elapsed_s = seconds_since_start();
    const uint64_t frames = m_host.PresentCount() - before;
    EXPECT_GE(frames, 1u) << c.name;
    EXPECT_LE(static_cast<double>(frames), elapsed_s * 60.0 + 2.0)
        << c.name << ": " << frames << " frames in " << elapsed_s << " s";
  }
  m_host.LeaveGraphicsMode();
}

TEST_F(SdlHostTest, TicksMoveOnAndTimeOfDayIsLocal) {
  const uint32_t first = m_host.GetTicks();
  EXPECT_LT(first, kTicksPerDay);
  m_host.WaitTickChange(first);
  EXPECT_NE(m_host.GetTicks(), first);
  const TimeOfDay now = m_host.GetTimeOfDay();
  EXPECT_LT(now.hour, 24);
  EXPECT_LT(now.minute, 60);
}

TEST_F(SdlHostTest, MouseThroughTheWindowMapping) {
  ASSERT_EQ(m_host.EnterGraphicsMode(), "");
  SDL_Event motion{};
  motion.type = SDL_MOUSEMOTION;
  motion.motion.x = 31;  // scale 3: screen pixel (10, 20)
  motion.motion.y = 62;
  Push(motion);
  m_host.ReadKeyByte();
  MouseState state = m_host.ReadMouse();
  EXPECT_EQ(state.x, 20);  // the 640-unit scale
  EXPECT_EQ(state.y, 20);
  EXPECT_EQ(state.buttons, 0);

  m_host.SetMousePosition(2 * 100, 50);
  state = m_host.ReadMouse();
  EXPECT_EQ(state.x, 200);
  EXPECT_EQ(state.y, 50);
  m_host.SetMousePosition(2000, 2000);
  state = m_host.ReadMouse();
  EXPECT_EQ(state.x, 638);
  EXPECT_EQ(state.y, 199);
}

// A tap pressed and released between two samples is still seen, by both button tests of a poll.
TEST_F(SdlHostTest, ShortClicksAreNotLost) {
  ASSERT_EQ(m_host.EnterGraphicsMode(), "");
  Push(MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 10, 10));
  Push(MouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 10, 10));
  m_host.ReadKeyByte();
  EXPECT_EQ(m_host.ReadMouse().buttons, 2);
  EXPECT_EQ(m_host.ReadMouse().buttons, 2);
  Push(MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 10));
  m_host.ReadKeyByte();
  const MouseState held = m_host.ReadMouse();
  EXPECT_EQ(held.buttons & 1, 1);
  EXPECT_EQ(held.x, 6);
  EXPECT_EQ(held.y, 3);
}

// The program's own event source over the real host: a click, however short, is one event.
class SdlEventsTest : public SdlHostTest {
 protected:
  void SetUp() override {
    SdlHostTest::SetUp();
    if (IsSkipped()) return;
    ASSERT_EQ(m_host.EnterGraphicsMode(), "");
    m_mouse.MouseInit();
  }

  // Pushes a press and a release at once, as a tap or `xdotool click` gives them.
  static void Tap(uint8_t button, int x, int y) {
    Push(MouseButton(SDL_MOUSEBUTTONDOWN, button, x, y));
    Push(MouseButton(SDL_MOUSEBUTTONUP, button, x, y));
  }

  // Polls GetEvent for 120 ms (past two ticks, and far past any time a click used to be kept
  // for) and at least 4 times; the events other than NoKey, E for Enter and C for Esc.
  std::string PolledEvents() {
    std::string seen;
    const auto start = std::chrono::steady_clock::now();
    for (int polls = 0;
         polls < 4 || std::chrono::steady_clock::now() - start < std::chrono::milliseconds(120);
         ++polls) {
      const KeyCode key = m_events.GetEvent();
      if (key == KeyEnter) seen += 'E';
      if (key == KeyEsc) seen += 'C';
      if (key != KeyEnter && key != KeyEsc && key != NoKey) seen += '?';
    }
    return seen;
  }

  Keyboard m_keyboard{m_host};
  Mouse m_mouse{m_host};
  Events m_events{m_keyboard, m_mouse};
};

TEST_F(SdlEventsTest, ALeftTapBeforeAnySampleIsOneEnter) {
  Tap(SDL_BUTTON_LEFT, 31, 62);
  EXPECT_EQ(PolledEvents(), "E");
  EXPECT_EQ(m_mouse.MouseX(), 10);
  EXPECT_EQ(m_mouse.MouseY(), 20);
}

TEST_F(SdlEventsTest, APositionReadThatFetchesTheTapLeavesItToTheButtonTest) {
  Tap(SDL_BUTTON_LEFT, 31, 62);
  // Past the fetch interval, so the position read fetches the tap itself.
  std::this_thread::sleep_for(std::chrono::milliseconds(3));
  EXPECT_EQ(m_mouse.MouseX(), 10);
  EXPECT_EQ(m_mouse.MouseY(), 20);
  EXPECT_EQ(m_mouse.MouseX(), 10);
  EXPECT_EQ(PolledEvents(), "E");
}

TEST_F(SdlEventsTest, ARightTapIsOneEsc) {
  Tap(SDL_BUTTON_RIGHT, 31, 62);
  EXPECT_EQ(PolledEvents(), "C");
  // With position reads between the polls, as a loop that follows the pointer makes them.
  Tap(SDL_BUTTON_RIGHT, 31, 62);
  std::string seen;
  for (int i = 0; i < 8; ++i) {
    m_mouse.MouseX();
    const KeyCode key = m_events.GetEvent();
    if (key != NoKey) seen += key == KeyEsc ? 'C' : '?';
    m_mouse.MouseY();
  }
  EXPECT_EQ(seen, "C");
}

// Two taps that came while the program was busy are two clicks, not one and not three.
TEST_F(SdlEventsTest, TwoTapsBeforeAPollAreTwoClicks) {
  Tap(SDL_BUTTON_LEFT, 31, 62);
  Tap(SDL_BUTTON_LEFT, 31, 62);
  EXPECT_EQ(PolledEvents(), "EE");
  Tap(SDL_BUTTON_RIGHT, 31, 62);
  Tap(SDL_BUTTON_RIGHT, 31, 62);
  EXPECT_EQ(PolledEvents(), "CC");
}

TEST_F(SdlEventsTest, AHeldButtonRepeatsUntilReleased) {
  Push(MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 31, 62));
  const std::string held = PolledEvents();
  EXPECT_GE(held.size(), 8u);
  EXPECT_EQ(held, std::string(held.size(), 'E'));
  Push(MouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 31, 62));
  EXPECT_EQ(PolledEvents(), "");

  Push(MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 31, 62));
  EXPECT_EQ(PolledEvents(), "");
  Push(MouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 31, 62));
  EXPECT_EQ(PolledEvents(), "C");
}

// The two button tests of a poll see the same events: a tap that came after the key read is
// not fetched by them (the right-click test would use it up), but waits for the next poll.
TEST_F(SdlEventsTest, ATapAfterTheKeyReadWaitsForTheNextPoll) {
  EXPECT_EQ(m_host.ReadKeyByte(), -1);
  Tap(SDL_BUTTON_LEFT, 31, 62);
  std::this_thread::sleep_for(std::chrono::milliseconds(3));
  EXPECT_FALSE(m_mouse.MouseLeftDown());
  EXPECT_FALSE(m_mouse.MouseRightClicked());
  EXPECT_EQ(PolledEvents(), "E");
}

// A loop that watches the mouse alone, with no key read, still gets the desktop's events.
TEST_F(SdlEventsTest, AMouseOnlyLoopStillSeesATap) {
  EXPECT_EQ(m_host.ReadKeyByte(), -1);
  Tap(SDL_BUTTON_LEFT, 31, 62);
  int samples = 0;
  while (!m_mouse.MouseLeftDown() && samples < 1000) {
    ++samples;
    std::this_thread::sleep_for(std::chrono::microseconds(500));
  }
  EXPECT_LT(samples, 1000);
  EXPECT_FALSE(m_mouse.MouseLeftDown());
}

// An idle key read waits for the desktop instead of returning at once: until an event comes
// (which it hands on, so nothing is lost), or until the tick count changes.
TEST_F(SdlHostTest, IdleKeyReadWaitsForAnEventOrTheNextTick) {
  ASSERT_EQ(m_host.EnterGraphicsMode(), "");
  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  key.key.keysym.sym = SDLK_F1;
  key.key.keysym.scancode = SDL_SCANCODE_F1;
  Push(key);
  EXPECT_EQ(m_host.ReadKeyByte(), 0);
  EXPECT_EQ(m_host.ReadKeyByte(), 59);

  // Nothing happens on the dummy display: the read ends when the tick has changed.
  for (int i = 0; i < 3; ++i) {
    const uint32_t before = m_host.GetTicks();
    EXPECT_EQ(m_host.ReadKeyByte(), -1);
    EXPECT_NE(m_host.GetTicks(), before) << i;
  }
  m_host.LeaveGraphicsMode();
}

TEST_F(SdlHostTest, CloseButtonGivesAltX) {
  ASSERT_EQ(m_host.EnterGraphicsMode(), "");
  SDL_Event close{};
  close.type = SDL_WINDOWEVENT;
  close.window.event = SDL_WINDOWEVENT_CLOSE;
  Push(close);
  EXPECT_EQ(m_host.ReadKeyByte(), 0);
  EXPECT_EQ(m_host.ReadKeyByte(), 45);
  EXPECT_EQ(m_host.ReadKeyByte(), -1);
}

TEST_F(SdlHostTest, TypedTextReachesTheKeyboardBuffer) {
  ASSERT_EQ(m_host.EnterGraphicsMode(), "");
  SDL_Event text{};
  text.type = SDL_TEXTINPUT;
  std::snprintf(text.text.text, sizeof text.text.text, "%s", "aЖ");
  Push(text);
  EXPECT_EQ(m_host.ReadKeyByte(), 'a');
  EXPECT_EQ(m_host.ReadKeyByte(), 0x86);
  EXPECT_EQ(m_host.ReadKeyByte(), -1);
}

// A held key repeats into the buffer only up to its limit, as the BIOS buffer did.
TEST_F(SdlHostTest, KeyboardBufferIsBounded) {
  ASSERT_EQ(m_host.EnterGraphicsMode(), "");
  for (int i = 0; i < 100; ++i) {
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    std::snprintf(text.text.text, sizeof text.text.text, "%s", "z");
    text.text.timestamp = static_cast<uint32_t>(i);
    Push(text);
  }
  int bytes = 0;
  while (m_host.ReadKeyByte() == 'z') ++bytes;
  EXPECT_GE(bytes, 15);
  EXPECT_LE(bytes, 32);
}

TEST(SdlHostNoDisplay, ReportsWhyAndGoesOn) {
  const char* previous = std::getenv("SDL_VIDEODRIVER");
  const std::string saved = previous != nullptr ? previous : "";
  setenv("SDL_VIDEODRIVER", "no_such_video_driver", 1);
  {
    SdlHost host(SdlWindowOptions{});
    std::array<uint8_t, kScreenBytes> screen{};
    std::array<uint8_t, kDacBytes> dac{};
    host.AttachScreen(screen, dac);
    const std::string reason = host.EnterGraphicsMode();
    EXPECT_EQ(reason.rfind("No display: cannot open the picture window (SDL: ", 0), 0u) << reason;
    EXPECT_EQ(reason.back(), ')');
    // The program goes on in text mode: the other calls still answer.
    EXPECT_EQ(host.ReadKeyByte(), -1);
    EXPECT_LT(host.GetTicks(), kTicksPerDay);
    host.ReadMouse();
    host.LeaveGraphicsMode();
    EXPECT_NE(host.EnterGraphicsMode(), "");
  }
  if (previous != nullptr) {
    setenv("SDL_VIDEODRIVER", saved.c_str(), 1);
  } else {
    unsetenv("SDL_VIDEODRIVER");
  }
}

}  // namespace
}  // namespace px
