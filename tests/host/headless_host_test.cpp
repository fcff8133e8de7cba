#include "host/headless_host.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace px {
namespace {

// Polls the host the way the program's event function does: a key first; without one the
// held-left test and then the right-click latch, each a mouse driver call of its own.
class EventPoller {
 public:
  enum : int { kNone = -1, kEnter = -2, kEsc = -3 };

  explicit EventPoller(Host& host) : m_host(host) {}

  // A key byte, kEnter for the held left button, kEsc for a completed right click, else kNone.
  int Poll() {
    const int byte = m_host.ReadKeyByte();
    if (byte >= 0) return byte;
    if (m_host.ReadMouse().buttons == 1) return kEnter;
    if (m_host.ReadMouse().buttons == 2) {
      m_right_up = false;
    } else if (!m_right_up) {
      m_right_up = true;
      m_click_pending = true;
    }
    const bool click = m_click_pending;
    m_click_pending = false;
    return click ? kEsc : kNone;
  }

  // The events of `polls` polls, kNone left out.
  std::vector<int> Events(int polls) {
    std::vector<int> events;
    for (int i = 0; i < polls; ++i) {
      const int event = Poll();
      if (event != kNone) events.push_back(event);
    }
    return events;
  }

 private:
  Host& m_host;
  bool m_right_up = true;
  bool m_click_pending = false;
};

std::vector<int> ReadAllKeyBytes(HeadlessHost& host, int polls) {
  std::vector<int> bytes;
  for (int i = 0; i < polls; ++i) {
    const int byte = host.ReadKeyByte();
    if (byte >= 0) bytes.push_back(byte);
  }
  return bytes;
}

using Bytes = std::vector<int>;

TEST(HeadlessHostKeys, CharactersAndExtendedKeysInOrder) {
  HeadlessHost host;
  host.KeyChar('a');
  host.KeyScan(59);
  host.KeyChar(13);
  EXPECT_EQ(host.ReadKeyByte(), 'a');
  EXPECT_EQ(host.ReadKeyByte(), 0);
  EXPECT_EQ(host.ReadKeyByte(), 59);  // the scan code is not split from its 0 by the next step
  EXPECT_EQ(host.ReadKeyByte(), 13);
  EXPECT_EQ(host.ReadKeyByte(), -1);
  EXPECT_TRUE(host.ScriptDone());
}

TEST(HeadlessHostKeys, NamedKeys) {
  struct Case {
    const char* name;
    Bytes bytes;
  };
  const Case cases[] = {
      {"Enter", {13}},         {"Esc", {27}},           {"Backspace", {8}},  {"Tab", {9}},
      {"Space", {32}},         {"F1", {0, 59}},         {"F2", {0, 60}},     {"F10", {0, 68}},
      {"F11", {0, 133}},       {"F12", {0, 134}},       {"Ins", {0, 82}},    {"Del", {0, 83}},
      {"Home", {0, 71}},       {"End", {0, 79}},        {"PgUp", {0, 73}},   {"PgDn", {0, 81}},
      {"Up", {0, 72}},         {"Down", {0, 80}},       {"Left", {0, 75}},   {"Right", {0, 77}},
      {"Ctrl-PgUp", {0, 132}}, {"Ctrl-PgDn", {0, 118}}, {"Alt-X", {0, 45}},  {"alt-q", {0, 16}},
      {"Alt-M", {0, 50}},      {"Alt-1", {0, 120}},     {"Alt-9", {0, 128}}, {"Alt-0", {0, 129}},
      {"Ctrl-A", {1}},         {"Ctrl-c", {3}},         {"Ctrl-Z", {26}},    {"Shift-Tab", {0, 15}},
  };
  for (const Case& c : cases) {
    HeadlessHost host;
    host.KeyNamed(c.name);
    EXPECT_EQ(ReadAllKeyBytes(host, 5), c.bytes) << c.name;
  }
}

TEST(HeadlessHostKeys, UnknownNamesAreRefused) {
  HeadlessHost host;
  for (const char* name : {"", "F0", "F13", "Alt-", "Alt-!", "Ctrl-1", "Enterr", "Foo"}) {
    EXPECT_THROW(host.KeyNamed(name), std::invalid_argument) << name;
  }
  EXPECT_EQ(host.StepsLeft(), 0);
}

TEST(HeadlessHostKeys, TextInCodePage866) {
  HeadlessHost host;
  host.Text("aЖё?");
  EXPECT_EQ(ReadAllKeyBytes(host, 10), (Bytes{'a', 0x86, 0xF1, '?'}));
  EXPECT_THROW(host.Text("€"), std::invalid_argument);
  EXPECT_THROW(host.Text(std::string("a\0b", 3)), std::invalid_argument);
  EXPECT_THROW(host.Text("\xC3"), std::invalid_argument);
  EXPECT_EQ(host.StepsLeft(), 0);
}

TEST(HeadlessHostKeys, OneKeyPerEvent) {
  HeadlessHost host;
  host.Text("ab");
  EventPoller poller(host);
  EXPECT_EQ(poller.Poll(), 'a');
  EXPECT_EQ(poller.Poll(), 'b');
  EXPECT_EQ(poller.Poll(), EventPoller::kNone);
}

TEST(HeadlessHostMouse, MovesOnThe640UnitScale) {
  HeadlessHost host;
  host.MoveMouse(100, 50);
  host.MoveMouse(400, -5);
  EXPECT_EQ(host.ReadKeyByte(), -1);
  MouseState state = host.ReadMouse();
  EXPECT_EQ(state.x, 200);
  EXPECT_EQ(state.y, 50);
  EXPECT_EQ(host.ReadKeyByte(), -1);
  state = host.ReadMouse();
  EXPECT_EQ(state.x, 638);  // clamped to screen x 319
  EXPECT_EQ(state.y, 0);

  host.SetMousePosition(700, 300);
  EXPECT_EQ(host.Mouse().x, 639);
  EXPECT_EQ(host.Mouse().y, 199);
  host.SetMousePosition(64, 10);
  EXPECT_EQ(host.ReadMouse().x, 64);
}

TEST(HeadlessHostMouse, LeftClickIsOneHeldEvent) {
  HeadlessHost host;
  host.MoveMouse(30, 40);
  host.Click(MouseButton::kLeft);
  EventPoller poller(host);
  EXPECT_EQ(poller.Events(20), (Bytes{EventPoller::kEnter}));
  EXPECT_TRUE(host.ScriptDone());
}

TEST(HeadlessHostMouse, RightClickIsSeenByTheClickLatch) {
  HeadlessHost host;
  host.Click(MouseButton::kRight);
  host.Click(MouseButton::kRight);
  EventPoller poller(host);
  EXPECT_EQ(poller.Events(20), (Bytes{EventPoller::kEsc, EventPoller::kEsc}));
}

TEST(HeadlessHostMouse, HeldButtonRepeatsUntilReleased) {
  HeadlessHost host;
  host.PressButton(MouseButton::kLeft);
  host.Idle(40);
  host.ReleaseButton(MouseButton::kLeft);
  host.KeyChar('k');
  EventPoller poller(host);
  const std::vector<int> events = poller.Events(100);
  ASSERT_GE(events.size(), 3u);
  // Enter while held, then the key; nothing after the release.
  EXPECT_EQ(events.back(), 'k');
  for (size_t i = 0; i + 1 < events.size(); ++i) EXPECT_EQ(events[i], EventPoller::kEnter);
}

// A rubber-band tool: the anchor at the press, the shape followed while the button is held.
TEST(HeadlessHostMouse, DragIsSeenStepByStep) {
  HeadlessHost host;
  host.MoveMouse(10, 10);
  host.PressButton(MouseButton::kLeft);
  host.MoveMouse(50, 60);
  host.ReleaseButton(MouseButton::kLeft);
  EventPoller poller(host);
  EXPECT_EQ(poller.Poll(), EventPoller::kNone);  // the move
  ASSERT_EQ(poller.Poll(), EventPoller::kEnter);
  EXPECT_EQ(host.ReadMouse().x / 2, 10);
  ASSERT_EQ(poller.Poll(), EventPoller::kEnter);
  EXPECT_EQ(host.ReadMouse().x / 2, 50);
  EXPECT_EQ(host.ReadMouse().y, 60);
  EXPECT_EQ(poller.Poll(), EventPoller::kNone);
  EXPECT_TRUE(host.ScriptDone());
}

// A loop that watches the mouse alone still moves the script on.
TEST(HeadlessHostMouse, MouseOnlyLoopSeesTheRelease) {
  HeadlessHost host;
  host.Click(MouseButton::kLeft);
  EXPECT_EQ(host.ReadKeyByte(), -1);
  int reads = 1;
  while ((host.ReadMouse().buttons & 1) != 0) ++reads;
  EXPECT_LE(reads, static_cast<int>(HeadlessHost::kMouseOnlyPolls));
  EXPECT_TRUE(host.ScriptDone());
}

TEST(HeadlessHostTicks, OneTickEveryEightPolls) {
  HeadlessHost host;
  for (uint32_t i = 1; i < HeadlessHost::kPollsPerTick; ++i) host.ReadMouse();
  EXPECT_EQ(host.TickCount(), 0u);
  host.ReadKeyByte();
  EXPECT_EQ(host.TickCount(), 1u);
  for (uint32_t i = 0; i < 3 * HeadlessHost::kPollsPerTick; ++i) host.PollConsoleLine();
  EXPECT_EQ(host.GetTicks(), 4u);
}

TEST(HeadlessHostTicks, AWaitOnTheEighthPollAddsNoPollTick) {
  HeadlessHost host;
  for (uint32_t i = 1; i < HeadlessHost::kPollsPerTick; ++i) host.ReadKeyByte();
  host.WaitTickChange(99);  // the eighth poll; the count is not 99, so no jump either
  EXPECT_EQ(host.TickCount(), 0u);
  for (uint32_t i = 1; i < HeadlessHost::kPollsPerTick; ++i) host.ReadKeyByte();
  EXPECT_EQ(host.TickCount(), 0u);
  host.ReadKeyByte();  // the sixteenth
  EXPECT_EQ(host.TickCount(), 1u);
}

TEST(HeadlessHostTicks, WaitTickChangeJumpsOneTickAtOnce) {
  HeadlessHost host;
  const uint32_t start = host.GetTicks();
  host.WaitTickChange(start);
  EXPECT_EQ(host.TickCount(), start + 1);
  // Already changed: no jump.
  host.WaitTickChange(start);
  EXPECT_EQ(host.TickCount(), start + 1);
  // Many waits never advance the count by polling on their own.
  for (int i = 0; i < 100; ++i) host.WaitTickChange(start);
  EXPECT_EQ(host.TickCount(), start + 1);
}

TEST(HeadlessHostTicks, SetAdvanceAndMidnightWrap) {
  HeadlessHost host;
  host.SetTicks(kTicksPerDay - 1);
  host.KeyChar('x');
  EXPECT_EQ(host.GetTicks(), kTicksPerDay - 1);
  host.WaitTickChange(kTicksPerDay - 1);
  EXPECT_EQ(host.TickCount(), 0u);
  EXPECT_EQ(host.ReadKeyByte(), 'x');

  host.AdvanceTicks(100);
  host.KeyChar('y');
  const uint32_t before = host.TickCount();
  EXPECT_EQ(host.ReadKeyByte(), 'y');
  EXPECT_EQ(host.TickCount(), before + 100);
}

TEST(HeadlessHostTicks, TimeOfDayIsFixedUntilSet) {
  HeadlessHost host;
  EXPECT_EQ(host.GetTimeOfDay().hour, 12);
  EXPECT_EQ(host.GetTimeOfDay().minute, 0);
  host.SetTimeOfDay(23, 59);
  EXPECT_EQ(host.GetTimeOfDay().hour, 12);  // not applied before a poll
  host.GetTicks();
  EXPECT_EQ(host.GetTimeOfDay().hour, 23);
  EXPECT_EQ(host.GetTimeOfDay().minute, 59);
}

TEST(HeadlessHostConsole, LinesInAndOut) {
  HeadlessHost host;
  host.ConsoleLine();
  host.KeyChar('q');
  // The key waits until the program has taken the line.
  EXPECT_EQ(host.ReadKeyByte(), -1);
  EXPECT_EQ(host.ReadKeyByte(), -1);
  EXPECT_TRUE(host.PollConsoleLine());
  EXPECT_FALSE(host.PollConsoleLine());
  EXPECT_EQ(host.ReadKeyByte(), 'q');

  host.WriteLine("first");
  host.WriteLine("");
  EXPECT_EQ(host.ConsoleLines(), (std::vector<std::string>{"first", ""}));
}

TEST(HeadlessHostScript, IdleWaitsThatManyPolls) {
  HeadlessHost host;
  host.Idle(10);
  host.KeyChar('a');
  int empty_polls = 0;
  while (host.ReadKeyByte() < 0) ++empty_polls;
  EXPECT_EQ(empty_polls, 10);
}

TEST(HeadlessHostScript, ThrowsWhenTheScriptIsUsedUp) {
  HeadlessHost host;
  host.SetIdleBudget(1000);
  host.KeyChar('a');
  host.KeyChar('b');
  EventPoller poller(host);
  int polls = 0;
  try {
    // Bounded, so that a host that never throws fails here instead of hanging.
    for (; polls < 100000; ++polls) poller.Poll();
    FAIL() << "no ScriptExhausted";
  } catch (const ScriptExhausted& e) {
    EXPECT_NE(std::string(e.what()).find("all 2 steps ran"), std::string::npos) << e.what();
  }
  EXPECT_GT(polls, 300);
  EXPECT_LT(polls, 1100);
}

TEST(HeadlessHostScript, ThrowsWhenAStepIsNeverTaken) {
  HeadlessHost host;
  host.SetIdleBudget(500);
  host.MoveMouse(1, 1);
  host.KeyChar('z');
  // The program watches only the mouse and never reads the key.
  try {
    for (int i = 0; i < 10000; ++i) host.ReadMouse();
    FAIL() << "no ScriptExhausted";
  } catch (const ScriptExhausted& e) {
    const std::string message = e.what();
    EXPECT_NE(message.find("step 2 of 2"), std::string::npos) << message;
    EXPECT_NE(message.find("7Ah"), std::string::npos) << message;
  }
}

TEST(HeadlessHostScript, EmptyScriptAlsoEnds) {
  HeadlessHost host;
  EXPECT_TRUE(host.ScriptDone());
  EXPECT_THROW(for (uint32_t i = 0; i <= HeadlessHost::kDefaultIdleBudget; ++i) host.ReadKeyByte(),
               ScriptExhausted);
}

TEST(HeadlessHostVideo, GraphicsModeAndNoDisplay) {
  HeadlessHost host;
  EXPECT_FALSE(host.InGraphicsMode());
  EXPECT_EQ(host.EnterGraphicsMode(), "");
  EXPECT_TRUE(host.InGraphicsMode());
  host.LeaveGraphicsMode();
  EXPECT_FALSE(host.InGraphicsMode());
  host.SimulateNoDisplay("No display: test");
  EXPECT_EQ(host.EnterGraphicsMode(), "No display: test");
  EXPECT_FALSE(host.InGraphicsMode());
}

TEST(HeadlessHostVideo, PointerStateIsInspectable) {
  HeadlessHost host;
  CursorShape shape{};
  shape.cursor_mask[3] = 0x1234;
  host.SetPointerShape(shape);
  host.SetPointerVisible(true);
  EXPECT_TRUE(host.PointerVisible());
  EXPECT_EQ(host.PointerShape().cursor_mask[3], 0x1234);
  EXPECT_TRUE(host.MouseDriverPresent());
  host.SetMouseDriverPresent(false);
  EXPECT_FALSE(host.MouseDriverPresent());
}

}  // namespace
}  // namespace px
