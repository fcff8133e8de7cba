#pragma once
// The deterministic host for tests and screenshots. A test queues a script of steps (pointer
// moves, button presses, keys, text, tick jumps, time changes, console lines); the program
// consumes it as it polls. When the script is used up and the program keeps polling, the host
// throws ScriptExhausted, so a test never hangs.
//
// How the script is consumed:
//
// - Polls. Every call of ReadKeyByte, ReadMouse, GetTicks, WaitTickChange and PollConsoleLine is
//   one poll. ReadKeyByte, GetTicks, WaitTickChange and PollConsoleLine are "step points": the
//   next step is applied at the start of such a call, before the call does its work, but only
//   once the effect of the step before it has been observed (below). ReadMouse only observes;
//   it becomes a step point when it is the 16th ReadMouse in a row with no other poll between
//   (a loop that watches the mouse alone). One step that must be observed is applied per step
//   point; the instant steps (AdvanceTicks, SetTicks, SetTimeOfDay) are applied together with
//   the step after them.
// - Observation. A key step (KeyChar, KeyScan, KeyNamed, each character of Text) puts its bytes
//   in the keyboard buffer and is observed when the program has read the buffer empty; the
//   ReadKeyByte that applies a key step returns its first byte. A pointer move, press or release
//   is observed by the next ReadMouse after it was applied. A ConsoleLine is observed when
//   PollConsoleLine has returned true for it. Idle(n) is observed after n more polls.
// - Consequences. In a loop built like GetEvent (read a key, then test the left button, then the
//   right button), each key step is one event; a mouse step takes effect at the key read that
//   starts an event and stays in effect for the rest of it, so Click(kLeft) gives exactly one
//   held-left event and Click(kRight) one press and one release seen by the right-click test.
//   A press followed by a release is always seen held by at least one ReadMouse.
// - Ticks. The count starts at 0. Every poll is counted, and each kPollsPerTick-th poll adds one
//   to the count unless it is a WaitTickChange; WaitTickChange(last), when the count still
//   equals `last`, adds one at once. The count wraps to 0 at kTicksPerDay. The time of day is
//   12:00 until SetTimeOfDay.
// - The end. Once IdleBudget() polls have passed since the last step was applied (the polls of
//   an Idle step do not count), because the script is used up or because the program does not
//   take the pending step (it does not read the keys or the mouse), the next poll throws
//   ScriptExhausted, saying how many steps ran and which step was pending.

#include <cstdint>
#include <deque>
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

class HeadlessHost : public Host {
 public:
  static constexpr uint32_t kPollsPerTick = 8;
  static constexpr uint32_t kDefaultIdleBudget = 100000;
  // Consecutive ReadMouse calls that make the last of them a step point.
  static constexpr uint32_t kMouseOnlyPolls = 16;

  HeadlessHost();
  ~HeadlessHost() override;

  // --- Script (steps are consumed in order as the program polls) ---
  void MoveMouse(int x, int y);  // screen pixels, clamped to 0..319 and 0..199
  void PressButton(MouseButton button);
  void ReleaseButton(MouseButton button);
  void Click(MouseButton button);  // press and release
  void KeyChar(uint8_t ch);        // a character byte of code page 866 (13 is Enter, 27 Esc ...)
  void KeyScan(uint8_t scan);      // an extended key: 0 followed by its PC scan code
  // A key by name: "Enter", "Esc", "Backspace", "Tab", "Space", "F1".."F12", "Ins", "Del",
  // "Home", "End", "PgUp", "PgDn", "Up", "Down", "Left", "Right", "Ctrl-PgUp", "Ctrl-PgDn",
  // "Ctrl-Left", "Ctrl-Right", "Ctrl-Home", "Ctrl-End", "Shift-Tab", "Alt-A".."Alt-Z",
  // "Alt-0".."Alt-9", "Ctrl-A".."Ctrl-Z" (letters in either case). Unknown names throw
  // std::invalid_argument.
  void KeyNamed(std::string_view name);
  // Each character as its code page 866 byte, one key step per character. A character the code
  // page lacks, a NUL or malformed UTF-8 throws std::invalid_argument.
  void Text(std::string_view utf8);
  void AdvanceTicks(uint32_t n);
  void SetTicks(uint32_t ticks);  // for instance just before midnight, kTicksPerDay - 1
  void SetTimeOfDay(uint8_t hour, uint8_t minute);
  void ConsoleLine();  // a line typed on standard input
  // Waits this many polls with nothing new (lets the program idle, redraw, blink).
  void Idle(int polls);

  // Polls allowed with the script used up, or with one step unobserved, before ScriptExhausted.
  void SetIdleBudget(uint32_t polls) { m_idle_budget = polls; }
  uint32_t IdleBudget() const { return m_idle_budget; }

  // --- Inspection (none of these is a poll) ---
  const std::vector<std::string>& ConsoleLines() const { return m_console; }
  bool InGraphicsMode() const { return m_graphics; }
  bool PointerVisible() const { return m_pointer_visible; }
  const CursorShape& PointerShape() const { return m_shape; }
  MouseState Mouse() const { return m_mouse; }
  const uint8_t* ScreenMemory() const { return m_screen; }
  const uint8_t* DacRegisters() const { return m_dac; }
  uint32_t TickCount() const { return m_ticks; }
  uint64_t PollCount() const { return m_polls; }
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
  void AttachScreen(const uint8_t* screen_memory, const uint8_t* dac) override;
  std::string EnterGraphicsMode() override;
  void LeaveGraphicsMode() override;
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
    kIdle
  };
  struct Step {
    StepKind kind = StepKind::kIdle;
    uint32_t a = 0;
    uint32_t b = 0;
    std::vector<uint8_t> bytes;
    std::string label;  // for the ScriptExhausted message
  };
  enum class PollKind { kStepPoint, kMouse, kTickWait };

  void Queue(Step step);
  void QueueKey(std::vector<uint8_t> bytes, std::string label);
  // Counts one poll, moves the tick count, applies the next step at a step point, and throws
  // ScriptExhausted when the budget is spent.
  void NotePoll(PollKind kind);
  // Applies queued steps until one that the program must observe has been applied.
  void Advance();
  bool CurrentObserved() const;
  [[noreturn]] void ThrowExhausted() const;
  PointerImage Pointer() const;

  std::deque<Step> m_steps;
  bool m_has_current = false;  // a step that must be observed was applied ...
  Step m_current{};            // ... this one
  bool m_mouse_seen = false;   // a ReadMouse came after the current mouse step
  bool m_line_taken = false;   // PollConsoleLine returned the current console line
  uint32_t m_idle_left = 0;    // polls still to wait for the current Idle step
  int m_steps_run = 0;
  uint32_t m_idle_budget = kDefaultIdleBudget;
  uint32_t m_polls_without_progress = 0;
  uint32_t m_mouse_polls_in_row = 0;
  std::deque<uint8_t> m_keys;
  std::vector<std::string> m_console;
  const uint8_t* m_screen = nullptr;
  const uint8_t* m_dac = nullptr;
  MouseState m_mouse;
  CursorShape m_shape{};
  TimeOfDay m_time{12, 0};
  uint32_t m_ticks = 0;
  uint64_t m_polls = 0;
  int m_console_lines = 0;  // lines typed and not yet taken by PollConsoleLine
  bool m_graphics = false;
  bool m_pointer_visible = false;
  bool m_mouse_present = true;
  std::string m_no_display;
};

}  // namespace px
