#pragma once
// A host without a display: the process's standard input and output, the BIOS clock over the
// monotonic clock, and a keyboard and mouse that never report anything. It stands in when the
// display backend cannot be loaded, so that a program still runs everything it can in text mode
// and reports why it has no window.

#include <string>

#include "host/console_reader.h"
#include "host/host.h"
#include "host/tick_clock.h"

namespace px {

class ConsoleHost : public Host {
 public:
  // `no_display` is the one line EnterGraphicsMode returns.
  explicit ConsoleHost(std::string no_display);

  void AttachScreen(ScreenMemoryView /*screen_memory*/, DacView /*dac*/) override {}
  void DetachScreen(ScreenMemoryView /*screen_memory*/) override {}
  std::string EnterGraphicsMode() override { return m_no_display; }
  void LeaveGraphicsMode() override {}
  bool MouseDriverPresent() override { return false; }
  MouseState ReadMouse() override { return m_mouse; }
  void SetMousePosition(uint16_t x640, uint16_t y) override;
  void SetPointerShape(const CursorShape& /*shape*/) override {}
  void SetPointerVisible(bool /*visible*/) override {}
  // Nothing is ever typed here: waits about a millisecond, so that a polling loop sleeps.
  int ReadKeyByte() override;
  uint32_t GetTicks() override { return m_clock.Ticks(); }
  void WaitTickChange(uint32_t last) override;
  TimeOfDay GetTimeOfDay() override { return LocalTimeOfDay(); }
  void WriteLine(std::string_view line) override;
  bool PollConsoleLine() override;

 private:
  std::string m_no_display;
  TickClock m_clock;
  ConsoleReader m_console{0};
  MouseState m_mouse;
};

// Writes one line and its line end to standard output. With `flush` the line leaves at once;
// without it the line waits in the standard output's buffer for the next flush (a full buffer, a
// flushed line, the end of the program).
void WriteConsoleLine(std::string_view line, bool flush = true);

}  // namespace px
