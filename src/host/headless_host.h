#pragma once
// The deterministic host for tests and screenshots. A test queues a script of steps (pointer
// moves, button presses, keys, text, tick jumps, time changes, console lines); the program
// consumes it as it polls. When the script is used up and the program keeps polling, the host
// throws ScriptExhausted, so a test never hangs.

#include <cstdint>
#include <deque>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "host/host.h"

namespace px {

struct ScriptExhausted : std::runtime_error {
  using std::runtime_error::runtime_error;
};

enum class MouseButton { kLeft = 0, kRight = 1 };

class HeadlessHost : public Host {
 public:
  HeadlessHost();
  ~HeadlessHost() override;

  // --- Script (steps are consumed in order as the program polls) ---
  void MoveMouse(int x, int y);  // screen pixels, 0..319 and 0..199
  void PressButton(MouseButton button);
  void ReleaseButton(MouseButton button);
  void Click(MouseButton button);  // press and release
  void KeyChar(uint8_t ch);        // a character byte of code page 866 (13 is Enter, 27 Esc ...)
  void KeyScan(uint8_t scan);      // an extended key: 0 followed by its PC scan code
  // A key by name: "Enter", "Esc", "Backspace", "Tab", "F1".."F12", "Ins", "Del", "Home", "End",
  // "PgUp", "PgDn", "Up", "Down", "Left", "Right", "Ctrl-PgUp", "Ctrl-PgDn", "Alt-A".."Alt-Z",
  // "Alt-0".."Alt-9", "Ctrl-A".."Ctrl-Z". Unknown names throw std::invalid_argument.
  void KeyNamed(std::string_view name);
  void Text(std::string_view utf8);  // each character as its code page 866 byte
  void AdvanceTicks(uint32_t n);
  void SetTimeOfDay(uint8_t hour, uint8_t minute);
  void ConsoleLine();  // a line typed on standard input
  // Waits this many polls with nothing new (lets the program idle, redraw, blink).
  void Idle(int polls);

  // --- Inspection ---
  const std::vector<std::string>& ConsoleLines() const { return m_console; }
  bool InGraphicsMode() const { return m_graphics; }
  bool PointerVisible() const { return m_pointer_visible; }
  const CursorShape& PointerShape() const { return m_shape; }
  MouseState Mouse() const { return m_mouse; }
  const uint8_t* ScreenMemory() const { return m_screen; }
  const uint8_t* DacRegisters() const { return m_dac; }
  bool ScriptDone() const;
  // The screen as shown (through the DAC, the pointer composited when visible), as a PNG at
  // scale 1. Returns false when the file cannot be written.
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
  struct Step;
  // Applies queued steps until one that the program must observe has been applied.
  void Advance();
  void NotePoll();

  std::deque<Step>* m_steps;
  std::deque<uint8_t> m_keys;
  std::vector<std::string> m_console;
  const uint8_t* m_screen = nullptr;
  const uint8_t* m_dac = nullptr;
  MouseState m_mouse;
  CursorShape m_shape{};
  TimeOfDay m_time{12, 0};
  uint32_t m_ticks = 0;
  uint32_t m_polls = 0;
  int m_idle_polls_after_end = 0;
  int m_console_lines = 0;
  bool m_graphics = false;
  bool m_pointer_visible = false;
  bool m_mouse_present = true;
  std::string m_no_display;
};

}  // namespace px
