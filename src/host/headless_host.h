#pragma once
// The deterministic host for tests and screenshots. A test queues a script of steps (pointer
// moves, button presses and holds, keys, text, tick jumps, time changes, console lines, and its
// own snapshots and calls); the program consumes it as it polls. When the script is used up and
// the program keeps polling, the host throws ScriptExhausted, so a test never hangs.
//
// What a headless pass proves, and what it does not: this backend keeps the Host contract but
// differs from the SDL backend (sdl_host.h) in these points.
//   - Button latch. SDL reports a press released before it was sampled by exactly the samples
//       the button tests need, one for the left button and two for the right (ButtonLatch), and
//       fetches the desktop's events at the key read, not between the two button tests of a poll;
//       here a press is applied at a step point and is observed by the next ReadMouse, and the
//       release waits until it has been. Both give one held-left event per Click(kLeft) and one
//       Esc per Click(kRight) in a loop built like GetEvent, but the samples a click lasts differ
//       in other loops.
//   - Position reads. SDL's PeekMouse reads the pointer without using up a kept click; here
//       PeekMouse is ReadMouse (a poll that observes the mouse steps), as nothing is kept.
//   - Key buffer. SDL holds at most 32 bytes and drops keys typed into a full buffer, and a key
//       arrives whenever the desktop delivers it; here the buffer has no limit and a key step
//       enters it only once the program has read the one before, so one key is one event.
//   - Idle wait. SDL's ReadKeyByte and PollConsoleLine wait for the desktop or the next tick
//       when nothing is waiting, and WaitTickChange sleeps; here nothing waits and time is a rule
//       of counted polls (Ticks, below), so a headless pass says nothing about CPU use or speed.
//   - Frames. SDL presents the screen through the DAC at most about 60 times a second; here
//       nothing is presented, and ShownImage and Snapshot compute the same frame (frame.h) on
//       demand.
//   - Desktop. The window's close button (Alt-X there; KeyNamed("Alt-X") here), focus loss
//       (SDL lets go of the buttons), the text input of the desktop (SDL drops control
//       characters typed as text) and the system time (fixed here) are not exercised.
//
// How the script is consumed:
//
// - Polls. Every call of ReadKeyByte, ReadMouse (PeekMouse included), GetTicks, WaitTickChange
//   and PollConsoleLine is one poll. ReadKeyByte, GetTicks, WaitTickChange and PollConsoleLine
//   are "step points": the next step is applied at the start of such a call, before the call
//   does its work, but only once the effect of the step before it has been observed (below).
//   ReadMouse only observes; it becomes a step point when it is the 16th ReadMouse in a row with
//   no other poll between (a loop that watches the mouse alone). One step that must be observed is
//   applied per step point; the instant steps (AdvanceTicks, SetTicks, SetTimeOfDay, Snapshot,
//   Call) are applied together with the step after them, before it, in script order.
// - Observation. A key step (KeyChar, KeyScan, KeyNamed, each character of Text) puts its bytes
//   in the keyboard buffer and is observed when the program has read the buffer empty; the
//   ReadKeyByte that applies a key step returns its first byte. A pointer move, press or release
//   is observed by the next ReadMouse after it was applied. A ConsoleLine is observed when
//   PollConsoleLine has returned true for it. Idle(n) is observed after n more polls; IdleTicks(n)
//   once the tick count has moved n times since it was applied; the hold of HoldButton once the
//   count has moved n times since the press was applied.
// - Consequences. In a loop built like GetEvent (read a key, then test the left button, then the
//   right button), each key step is one event; a mouse step takes effect at the key read that
//   starts an event and stays in effect for the rest of it, so Click(kLeft) gives exactly one
//   held-left event and Click(kRight) one press and one release seen by the right-click test.
//   A press followed by a release is always seen held by at least one ReadMouse. ClickAt and
//   Drag build on this: the pointer is at its place before the button goes down, a drag is held
//   at its start before it moves and at its end before the release.
// - Ticks. The count starts at 0. It moves by one after every kPollsPerTick polls during which
//   it did not move (tick waits are not counted among them; the press of a button starts the
//   count of polls again); WaitTickChange(last), when the count still equals `last`, moves it by
//   one at once. So a loop that paces itself with WaitTicks(1) moves the clock exactly once per
//   round, and holding a button for n ticks over a control that repeats once a tick repeats it
//   exactly n times, whatever came before the press; a loop that never waits still sees time
//   pass.
//   The count wraps to 0 at kTicksPerDay. The time of day is 12:00 until SetTimeOfDay.
// - Snapshots and calls. Snapshot() copies the screen memory, the DAC and the pointer at its
//   point in the script; Call(fn) runs fn there. Both run when the step before them has been
//   observed, at the next step point: to look at a window after a key or a click, queue an Idle
//   step before the Snapshot, since a window redraws at its next idle poll. A Snapshot with no
//   screen attached, and an fn that polls the host (it may inspect it), throw std::logic_error.
// - Arguments. Steps are checked when queued: a position off the screen, a negative count, an
//   unknown key name, text outside code page 866, a tick count or time of day that cannot be
//   throws std::invalid_argument and queues nothing.
// - The end. Once IdleBudget() polls have passed since the last step was applied (the polls of
//   an Idle step, and of an IdleTicks or hold step while the clock moves, do not count), because
//   the script is used up or because the program does not take the pending step (it does not read
//   the keys or the mouse), the next poll throws ScriptExhausted, saying how many steps ran and
//   which step was pending.

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "host/frame.h"
#include "host/host.h"
#include "host/png_file.h"

namespace px {

struct ScriptExhausted : std::runtime_error {
  using std::runtime_error::runtime_error;
};

enum class MouseButton { kLeft = 0, kRight = 1 };

// A position in screen pixels, x 0..319, y 0..199.
struct ScreenPoint {
  int x = 0;
  int y = 0;
  bool operator==(const ScreenPoint&) const = default;
};

// What the screen showed at a Snapshot step.
struct ScreenSnapshot {
  std::string label;
  std::array<uint8_t, kScreenBytes> screen{};
  std::array<uint8_t, kDacBytes> dac{};
  PointerImage pointer;  // hot spot in screen pixels
  uint32_t ticks = 0;
  // The screen as shown, through the DAC with the pointer composited when visible.
  RgbImage Image(int scale = 1) const;
};

class HeadlessHost : public Host {
 public:
  static constexpr uint32_t kPollsPerTick = 8;
  static constexpr uint32_t kDefaultIdleBudget = 100000;
  // Consecutive ReadMouse calls that make the last of them a step point.
  static constexpr uint32_t kMouseOnlyPolls = 16;

  HeadlessHost();
  ~HeadlessHost() override;

  // --- Script (steps are consumed in order as the program polls) ---
  void MoveMouse(int x, int y);  // screen pixels, 0..319 and 0..199
  void MoveMouse(ScreenPoint point) { MoveMouse(point.x, point.y); }
  void PressButton(MouseButton button);
  void ReleaseButton(MouseButton button);
  void Click(MouseButton button);  // press and release
  // Press, keep the button down until the tick count has moved `ticks` times since the press
  // was applied, release. HoldButton(b, 0) is Click(b).
  void HoldButton(MouseButton button, int ticks);
  // Move the pointer to (x, y), then click there.
  void ClickAt(int x, int y, MouseButton button = MouseButton::kLeft);
  void ClickAt(ScreenPoint point, MouseButton button = MouseButton::kLeft) {
    ClickAt(point.x, point.y, button);
  }
  // A drag with the left button: move to `from`, press, move to `to` in `moves` equal moves (the
  // last one exactly at `to`, the others rounded towards `from`), release. Every position is
  // observed with the button down, the press at `from` and the release at `to`.
  void Drag(ScreenPoint from, ScreenPoint to, int moves = 1);
  void KeyChar(uint8_t ch);    // a character byte of code page 866 (13 is Enter, 27 Esc ...)
  void KeyScan(uint8_t scan);  // an extended key: 0 followed by its PC scan code
  // A key by name: "Enter", "Esc", "Backspace", "Tab", "Space", "F1".."F12", "Ins", "Del",
  // "Home", "End", "PgUp", "PgDn", "Up", "Down", "Left", "Right", "Ctrl-PgUp", "Ctrl-PgDn",
  // "Ctrl-Left", "Ctrl-Right", "Ctrl-Home", "Ctrl-End", "Shift-Tab", "Alt-A".."Alt-Z",
  // "Alt-0".."Alt-9", "Ctrl-A".."Ctrl-Z" (letters in either case).
  void KeyNamed(std::string_view name);
  // Each character as its code page 866 byte, one key step per character. A character the code
  // page lacks, a NUL or malformed UTF-8 is refused.
  void Text(std::string_view utf8);
  void AdvanceTicks(uint32_t n);
  void SetTicks(uint32_t ticks);  // 0..kTicksPerDay - 1, for instance kTicksPerDay - 1
  void SetTimeOfDay(uint8_t hour, uint8_t minute);  // 0..23, 0..59
  void ConsoleLine();                               // a line typed on standard input
  // Waits this many polls with nothing new (lets the program idle, redraw, blink).
  void Idle(int polls);
  // Waits until the tick count has moved this many times, with nothing new.
  void IdleTicks(int ticks);
  // Copies what the screen shows now into Snapshots(); `label` names it in messages.
  void Snapshot(std::string label = {});
  // Runs `fn` at this point of the script (to check the program's state mid-run).
  void Call(std::function<void()> fn);

  // Polls allowed with the script used up, or with one step unobserved, before ScriptExhausted.
  void SetIdleBudget(uint32_t polls) { m_idle_budget = polls; }
  uint32_t IdleBudget() const { return m_idle_budget; }

  // --- Inspection (none of these is a poll) ---
  const std::vector<std::string>& ConsoleLines() const { return m_console; }
  // The lines written to standard error.
  const std::vector<std::string>& ErrorLines() const { return m_error_lines; }
  bool InGraphicsMode() const { return m_graphics; }
  // How often EnterGraphicsMode succeeded.
  int GraphicsModeEntries() const { return m_graphics_entries; }
  // The window title last set (UTF-8), empty until then.
  const std::string& WindowTitle() const { return m_title; }
  bool PointerVisible() const { return m_pointer_visible; }
  const CursorShape& PointerShape() const { return m_shape; }
  MouseState Mouse() const { return m_mouse; }
  // The attached screen memory and DAC; null when none is attached.
  const uint8_t* ScreenMemory() const { return m_screen; }
  const uint8_t* DacRegisters() const { return m_dac; }
  uint32_t TickCount() const { return m_ticks; }
  uint64_t PollCount() const { return m_polls; }
  // The Snapshot steps run so far, in script order.
  const std::vector<ScreenSnapshot>& Snapshots() const { return m_snapshots; }
  // Steps applied so far, and steps still queued (not applied yet).
  int StepsRun() const { return m_steps_run; }
  int StepsLeft() const { return static_cast<int>(m_steps.size()); }
  bool ScriptDone() const;
  // The screen as shown: through the DAC, the pointer composited when visible, each screen pixel
  // `scale` x `scale` image pixels. Empty (0 x 0) when no screen is attached or the scale is not
  // 1..16.
  RgbImage ShownImage(int scale = 1) const;
  // ShownImage as a PNG. Returns false when the file cannot be written (or there is no image).
  bool SavePng(const std::string& path, int scale = 1) const;
  // When set, EnterGraphicsMode fails with this reason (a host with no display).
  void SimulateNoDisplay(std::string reason) { m_no_display = std::move(reason); }

  // --- Host ---
  void AttachScreen(ScreenMemoryView screen_memory, DacView dac) override;
  void DetachScreen(ScreenMemoryView screen_memory) override;
  std::string EnterGraphicsMode() override;
  void LeaveGraphicsMode() override;
  void SetWindowTitle(std::string_view utf8) override { m_title = std::string(utf8); }
  bool MouseDriverPresent() override { return m_mouse_present; }
  MouseState ReadMouse() override;
  void SetMousePosition(uint16_t x640, uint16_t y) override;
  void SetPointerShape(const CursorShape& shape) override { m_shape = shape; }
  void SetPointerVisible(bool visible) override { m_pointer_visible = visible; }
  int ReadKeyByte() override;
  uint32_t GetTicks() override;
  void WaitTickChange(uint32_t last) override;
  TimeOfDay GetTimeOfDay() override { return m_time; }
  void WriteLine(std::string_view line) override { m_console.emplace_back(line); }
  void WriteErrorLine(std::string_view line) override { m_error_lines.emplace_back(line); }
  bool PollConsoleLine() override;

  void SetMouseDriverPresent(bool present) { m_mouse_present = present; }

 private:
  enum class StepKind {
    kMove,
    kPress,
    kRelease,
    kKeys,
    kAdvanceTicks,
    kSetTicks,
    kTime,
    kConsoleLine,
    kIdle,
    kIdleTicks,
    kHold,
    kSnapshot,
    kCall
  };
  struct Step {
    StepKind kind = StepKind::kIdle;
    uint32_t a = 0;
    uint32_t b = 0;
    std::vector<uint8_t> bytes;
    std::function<void()> call;
    std::string label;  // for the ScriptExhausted message, and the snapshot's name
  };
  enum class PollKind { kStepPoint, kMouse, kTickWait };

  void Queue(Step step);
  void QueueKey(std::vector<uint8_t> bytes, std::string label);
  void QueueButton(StepKind kind, MouseButton button);
  // Counts one poll, moves the tick count, applies the next step at a step point, and throws
  // ScriptExhausted when the budget is spent.
  void NotePoll(PollKind kind);
  // Applies queued steps until one that the program must observe has been applied.
  void Advance();
  // Applies one step; false when it is instant (or already observed) and the next must follow.
  bool Apply(Step& step);
  void MoveClock(uint32_t ticks);
  void TakeSnapshot(const std::string& label);
  bool CurrentObserved() const;
  [[noreturn]] void ThrowExhausted() const;
  PointerImage Pointer() const;

  std::deque<Step> m_steps;
  bool m_has_current = false;  // a step that must be observed was applied ...
  Step m_current{};            // ... this one
  bool m_mouse_seen = false;   // a ReadMouse came after the current mouse step
  bool m_line_taken = false;   // PollConsoleLine returned the current console line
  uint32_t m_idle_left = 0;    // polls still to wait for the current Idle step
  uint64_t m_wait_until = 0;   // the clock moves that end the current IdleTicks or hold step
  bool m_in_call = false;      // a Call step's function is running
  int m_steps_run = 0;
  uint32_t m_idle_budget = kDefaultIdleBudget;
  uint32_t m_polls_without_progress = 0;
  uint32_t m_mouse_polls_in_row = 0;
  uint32_t m_polls_since_move = 0;  // polls (tick waits left out) since the clock last moved
  uint64_t m_clock_moves = 0;       // how often the tick count has moved, in ticks
  uint64_t m_press_moves = 0;       // m_clock_moves when the last press was applied
  std::deque<uint8_t> m_keys;
  std::vector<std::string> m_console;
  std::vector<std::string> m_error_lines;
  std::vector<ScreenSnapshot> m_snapshots;
  const uint8_t* m_screen = nullptr;
  const uint8_t* m_dac = nullptr;
  MouseState m_mouse;
  CursorShape m_shape{};
  TimeOfDay m_time{12, 0};
  uint32_t m_ticks = 0;
  uint64_t m_polls = 0;
  int m_console_lines = 0;  // lines typed and not yet taken by PollConsoleLine
  int m_graphics_entries = 0;
  bool m_graphics = false;
  bool m_pointer_visible = false;
  bool m_mouse_present = true;
  std::string m_no_display;
  std::string m_title;
};

}  // namespace px
