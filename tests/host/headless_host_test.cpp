#include "host/headless_host.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/headless_host.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "screen/keyboard.h"
#include "screen/mouse.h"
#include "screen/timer.h"
#include "screen/vga.h"
#include "toolkit/events.h"

namespace px {
namespace {

// The program's own input layer over the host: the claims about events are checked against the
// real GetEvent, not a copy of it.
struct Program {
  explicit Program(HeadlessHost& the_host) : host(the_host) { mouse.MouseInit(); }

  // The events of `polls` calls of GetEvent, NoKey left out.
  std::vector<int> EventsOf(int polls) {
    std::vector<int> out;
    for (int i = 0; i < polls; ++i) {
      const KeyCode key = events.GetEvent();
      if (key != NoKey) out.push_back(key);
    }
    return out;
  }

  // The pointer position of every held-left event of `polls` calls of GetEvent.
  std::vector<ScreenPoint> HeldAt(int polls) {
    std::vector<ScreenPoint> out;
    for (int i = 0; i < polls; ++i) {
      if (events.GetEvent() == KeyEnter) out.push_back({mouse.MouseX(), mouse.MouseY()});
    }
    return out;
  }

  HeadlessHost& host;
  Keyboard keyboard{host};
  Mouse mouse{host};
  Timer timer{host};
  Events events{keyboard, mouse};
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
  host.KeyNamed("F1");
  Program program(host);
  EXPECT_EQ(program.EventsOf(10), (Bytes{'a', 'b', KeyF1}));
}

TEST(HeadlessHostMouse, MovesOnThe640UnitScale) {
  HeadlessHost host;
  host.MoveMouse(100, 50);
  host.MoveMouse(319, 0);
  EXPECT_EQ(host.ReadKeyByte(), -1);
  MouseState state = host.ReadMouse();
  EXPECT_EQ(state.x, 200);
  EXPECT_EQ(state.y, 50);
  EXPECT_EQ(host.ReadKeyByte(), -1);
  state = host.ReadMouse();
  EXPECT_EQ(state.x, 638);
  EXPECT_EQ(state.y, 0);

  // The program's own moves are clamped as the driver clamps them.
  host.SetMousePosition(700, 300);
  EXPECT_EQ(host.Mouse().x, 639);
  EXPECT_EQ(host.Mouse().y, 199);
  host.SetMousePosition(64, 10);
  EXPECT_EQ(host.ReadMouse().x, 64);
}

TEST(HeadlessHostMouse, LeftClickIsOneHeldEvent) {
  HeadlessHost host;
  host.ClickAt(30, 40);
  Program program(host);
  EXPECT_EQ(program.HeldAt(20), (std::vector<ScreenPoint>{{30, 40}}));
  EXPECT_TRUE(host.ScriptDone());
}

TEST(HeadlessHostMouse, RightClickIsSeenByTheClickLatch) {
  HeadlessHost host;
  host.Click(MouseButton::kRight);
  host.ClickAt(5, 6, MouseButton::kRight);
  Program program(host);
  EXPECT_EQ(program.EventsOf(20), (Bytes{KeyEsc, KeyEsc}));
  EXPECT_EQ(program.mouse.MouseX(), 5);
}

// A control that repeats once a tick while the button is held (a spinner arrow), once every
// five ticks (a check item), and a loop that never waits (free drawing, which repeats at the
// poll rate: two polls per held event, a tick every kPollsPerTick polls counted from the press,
// so the clock moves first at the poll that ends the fourth event).
TEST(HeadlessHostMouse, HoldsInTicksGiveExactRepeatCounts) {
  struct Case {
    int hold_ticks;
    uint32_t wait_per_repeat;
    int repeats;
  };
  constexpr int kPerTickUnpaced = HeadlessHost::kPollsPerTick / 2;
  const Case cases[] = {
      {1, 1, 1},
      {2, 1, 2},
      {5, 1, 5},
      {13, 1, 13},
      {5, 5, 1},
      {20, 5, 4},
      {22, 5, 5},
      {0, 1, 1},
      {1, 0, kPerTickUnpaced},
      {3, 0, 3 * kPerTickUnpaced},
  };
  for (const Case& c : cases) {
    for (int idle_before : {0, 5, 7}) {
      HeadlessHost host;
      // Idle polls before the press leave the clock part way to its next move; the press starts
      // the count again, so they change nothing.
      host.Idle(idle_before);
      host.HoldButton(MouseButton::kLeft, c.hold_ticks);
      host.KeyChar('k');
      Program program(host);
      int repeats = 0;
      KeyCode key = NoKey;
      for (int polls = 0; polls < 10000 && key != 'k'; ++polls) {
        key = program.events.GetEvent();
        if (key != KeyEnter) continue;
        ++repeats;
        if (c.wait_per_repeat > 0) program.timer.WaitTicks(c.wait_per_repeat);
      }
      EXPECT_EQ(key, 'k');
      EXPECT_EQ(repeats, c.repeats) << c.hold_ticks << " ticks, " << c.wait_per_repeat
                                    << " a repeat, " << idle_before << " idle polls before";
    }
  }
}

// A rubber-band tool: the anchor at the press, the shape followed while the button is held.
TEST(HeadlessHostMouse, DragIsSeenAtEveryPositionWithTheButtonDown) {
  struct Case {
    ScreenPoint from;
    ScreenPoint to;
    int moves;
    std::vector<ScreenPoint> seen;
  };
  const Case cases[] = {
      {{10, 10}, {50, 60}, 1, {{10, 10}, {50, 60}}},
      {{10, 10}, {50, 60}, 2, {{10, 10}, {30, 35}, {50, 60}}},
      // Rounded towards the start, whichever way the drag goes.
      {{50, 60}, {10, 10}, 3, {{50, 60}, {37, 44}, {24, 27}, {10, 10}}},
      {{0, 0}, {319, 199}, 1, {{0, 0}, {319, 199}}},
  };
  for (const Case& c : cases) {
    HeadlessHost host;
    host.Drag(c.from, c.to, c.moves);
    Program program(host);
    EXPECT_EQ(program.HeldAt(50), c.seen) << c.moves << " moves";
    EXPECT_TRUE(host.ScriptDone());
    EXPECT_EQ(host.Mouse().buttons, 0);
  }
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

TEST(HeadlessHostScript, BadArgumentsAreRefusedAndQueueNothing) {
  struct Case {
    const char* what;
    void (*queue)(HeadlessHost&);
  };
  const Case cases[] = {
      {"x left of the screen", [](HeadlessHost& h) { h.MoveMouse(-1, 0); }},
      {"x right of the screen", [](HeadlessHost& h) { h.MoveMouse(320, 0); }},
      {"y above the screen", [](HeadlessHost& h) { h.MoveMouse(0, -1); }},
      {"y below the screen", [](HeadlessHost& h) { h.MoveMouse(0, 200); }},
      {"click off the screen", [](HeadlessHost& h) { h.ClickAt(100, 200); }},
      {"drag from off the screen",
       [](HeadlessHost& h) {
         h.Drag({-5, 0}, {10, 10});
       }},
      {"drag to off the screen",
       [](HeadlessHost& h) {
         h.Drag({5, 0}, {400, 10});
       }},
      {"drag of no moves",
       [](HeadlessHost& h) {
         h.Drag({5, 0}, {10, 10}, 0);
       }},
      {"negative idle", [](HeadlessHost& h) { h.Idle(-1); }},
      {"negative idle ticks", [](HeadlessHost& h) { h.IdleTicks(-3); }},
      {"negative hold", [](HeadlessHost& h) { h.HoldButton(MouseButton::kLeft, -1); }},
      {"ticks beyond the day", [](HeadlessHost& h) { h.SetTicks(kTicksPerDay); }},
      {"hour 24", [](HeadlessHost& h) { h.SetTimeOfDay(24, 0); }},
      {"minute 60", [](HeadlessHost& h) { h.SetTimeOfDay(0, 60); }},
      {"empty call", [](HeadlessHost& h) { h.Call(nullptr); }},
  };
  for (const Case& c : cases) {
    HeadlessHost host;
    EXPECT_THROW(c.queue(host), std::invalid_argument) << c.what;
    EXPECT_EQ(host.StepsLeft(), 0) << c.what;
  }
  HeadlessHost host;
  host.SetTicks(kTicksPerDay - 1);
  host.SetTimeOfDay(23, 59);
  host.Idle(0);
  host.IdleTicks(0);
  host.HoldButton(MouseButton::kRight, 0);
  host.MoveMouse(319, 199);
  EXPECT_EQ(host.StepsLeft(), 7);
}

TEST(HeadlessHostTicks, OneTickAfterEightPollsWithoutAMove) {
  HeadlessHost host;
  for (uint32_t i = 1; i < HeadlessHost::kPollsPerTick; ++i) host.ReadMouse();
  EXPECT_EQ(host.TickCount(), 0u);
  host.ReadKeyByte();
  EXPECT_EQ(host.TickCount(), 1u);
  for (uint32_t i = 0; i < 3 * HeadlessHost::kPollsPerTick; ++i) host.PollConsoleLine();
  EXPECT_EQ(host.GetTicks(), 4u);
}

TEST(HeadlessHostTicks, AWaitThatMovesTheClockStartsTheCountAgain) {
  HeadlessHost host;
  for (uint32_t i = 1; i < HeadlessHost::kPollsPerTick; ++i) host.ReadKeyByte();
  host.WaitTickChange(0);  // moves the clock: the seven polls before it no longer count
  EXPECT_EQ(host.TickCount(), 1u);
  for (uint32_t i = 1; i < HeadlessHost::kPollsPerTick; ++i) host.ReadKeyByte();
  EXPECT_EQ(host.TickCount(), 1u);
  // A wait that finds the count changed already neither moves it nor counts as a poll.
  host.WaitTickChange(0);
  EXPECT_EQ(host.TickCount(), 1u);
  host.ReadKeyByte();
  EXPECT_EQ(host.TickCount(), 2u);
  // The script's own jumps start the count again too, from the poll that applies them.
  host.AdvanceTicks(10);
  host.KeyChar('x');
  EXPECT_EQ(host.ReadKeyByte(), 'x');
  EXPECT_EQ(host.TickCount(), 12u);
  for (uint32_t i = 1; i < HeadlessHost::kPollsPerTick; ++i) host.ReadKeyByte();
  EXPECT_EQ(host.TickCount(), 12u);
  host.ReadKeyByte();
  EXPECT_EQ(host.TickCount(), 13u);
}

TEST(HeadlessHostTicks, IdleTicksWaitsForTheClock) {
  // Polling without waits: the clock moves every kPollsPerTick polls, and the key comes at the
  // poll that moves it the third time.
  HeadlessHost host;
  host.IdleTicks(3);
  host.KeyChar('a');
  int empty_polls = 0;
  while (host.ReadKeyByte() < 0) ++empty_polls;
  EXPECT_EQ(empty_polls, static_cast<int>(3 * HeadlessHost::kPollsPerTick) - 1);

  // A program that waits a tick between its polls sees the key after three waits.
  HeadlessHost paced;
  paced.IdleTicks(3);
  paced.KeyChar('a');
  Program program(paced);
  int waits = 0;
  while (program.keyboard.PollKey() == NoKey) {
    program.timer.WaitTicks(1);
    ++waits;
  }
  EXPECT_EQ(waits, 3);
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

// A program that paints the whole screen in the colour of each key it gets.
TEST(HeadlessHostScript, SnapshotsAndCallsRunAtTheirPointInTheScript) {
  HeadlessHost host;
  Vga vga(&host);
  Program program(host);
  std::vector<KeyCode> painted;
  std::vector<size_t> painted_at_call;
  host.KeyChar('a');
  host.Snapshot("after a");
  host.Call([&] { painted_at_call.push_back(painted.size()); });
  host.MoveMouse(100, 50);
  host.KeyChar('b');
  host.Call([&] { painted_at_call.push_back(painted.size()); });
  host.Snapshot("after b");
  for (int i = 0; i < 100; ++i) {
    const KeyCode key = program.events.GetEvent();
    if (key == NoKey) continue;
    vga.Memory().fill(static_cast<uint8_t>(key));
    vga.DacRegisters()[3 * key] = 63;
    if (key == 'a') {
      CursorShape dot{};
      dot.screen_mask.fill(0xFFFF);
      dot.cursor_mask[0] = 0x8000;
      program.mouse.MouseSetCursor(dot);
      program.mouse.MouseShow();
    }
    painted.push_back(key);
  }
  EXPECT_TRUE(host.ScriptDone());
  EXPECT_EQ(painted_at_call, (std::vector<size_t>{1, 2}));
  const std::vector<ScreenSnapshot>& shots = host.Snapshots();
  ASSERT_EQ(shots.size(), 2u);
  EXPECT_EQ(shots[0].label, "after a");
  EXPECT_EQ(shots[1].label, "after b");
  for (size_t i = 0; i < shots.size(); ++i) {
    const uint8_t colour = i == 0 ? 'a' : 'b';
    EXPECT_EQ(std::count(shots[i].screen.begin(), shots[i].screen.end(), colour), kScreenBytes);
    EXPECT_EQ(shots[i].dac[3 * colour], 63);
  }
  EXPECT_EQ(shots[0].dac[3 * 'b'], 0);
  EXPECT_TRUE(shots[0].pointer.visible);
  EXPECT_EQ(shots[0].pointer.x, 0);
  EXPECT_EQ(shots[1].pointer.x, 100);
  EXPECT_EQ(shots[1].pointer.y, 50);
  // A snapshot keeps its picture when the screen changes afterwards.
  vga.Memory().fill(0);
  EXPECT_EQ(shots[1].screen[0], 'b');
  // Its image is the screen as shown: colour 'b' is pure red, and the pointer's one pixel at
  // (100, 50) shows the inverted index, whose DAC entry is black.
  const RgbImage image = shots[1].Image();
  ASSERT_EQ(image.width, kScreenWidth);
  const auto red_at = [&](int x, int y) { return image.rgb[(y * kScreenWidth + x) * 3u]; };
  EXPECT_EQ(red_at(101, 50), 255);
  EXPECT_EQ(red_at(100, 50), 0);
}

TEST(HeadlessHostScript, MisusedSnapshotAndCallStepsFail) {
  HeadlessHost no_screen;
  no_screen.Snapshot("first");
  EXPECT_THROW(no_screen.ReadKeyByte(), std::logic_error);

  HeadlessHost host;
  host.Call([&] { host.ReadKeyByte(); });
  EXPECT_THROW(host.GetTicks(), std::logic_error);
  // The host still works after the failed call.
  host.KeyChar('z');
  EXPECT_EQ(host.ReadKeyByte(), 'z');
}

TEST(HeadlessHostScript, ThrowsWhenTheScriptIsUsedUp) {
  HeadlessHost host;
  host.SetIdleBudget(1000);
  host.KeyChar('a');
  host.KeyChar('b');
  Program program(host);
  int polls = 0;
  try {
    // Bounded, so that a host that never throws fails here instead of hanging.
    for (; polls < 100000; ++polls) program.events.GetEvent();
    FAIL() << "no ScriptExhausted";
  } catch (const ScriptExhausted& e) {
    EXPECT_NE(std::string(e.what()).find("all 2 steps ran"), std::string::npos) << e.what();
  }
  EXPECT_GT(polls, 300);
  EXPECT_LT(polls, 1100);
}

// While a hold or an IdleTicks step waits for the clock, the polls it takes are progress.
TEST(HeadlessHostScript, LongHoldsDoNotSpendTheBudget) {
  HeadlessHost host;
  host.SetIdleBudget(100);
  host.HoldButton(MouseButton::kLeft, 500);
  host.IdleTicks(500);
  host.KeyChar('k');
  Program program(host);
  int held = 0;
  KeyCode key = NoKey;
  for (int polls = 0; polls < 100000 && key != 'k'; ++polls) {
    key = program.events.GetEvent();
    if (key == KeyEnter) ++held;
  }
  EXPECT_EQ(key, 'k');
  EXPECT_EQ(held, 500 * static_cast<int>(HeadlessHost::kPollsPerTick) / 2);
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

TEST(HeadlessHostVideo, ADetachedScreenIsNoLongerShown) {
  HeadlessHost host;
  {
    Vga vga(&host);
    EXPECT_EQ(host.ScreenMemory(), vga.Memory().data());
    EXPECT_EQ(host.ShownImage().width, kScreenWidth);
  }
  EXPECT_EQ(host.ScreenMemory(), nullptr);
  EXPECT_EQ(host.DacRegisters(), nullptr);
  EXPECT_EQ(host.ShownImage().width, 0);
  host.Snapshot("after the screen went");
  EXPECT_THROW(host.ReadKeyByte(), std::logic_error);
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
