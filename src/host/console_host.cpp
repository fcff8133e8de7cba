/*
 * Keeps a program without a window running on standard input and output, with real sleeps in its
 * waits so that polling loops do not spin.
 */
#include "host/console_host.h"

#include <time.h>

#include <algorithm>
#include <cstdio>
#include <utility>

namespace px {
namespace {

void SleepNanoseconds(uint64_t ns) {
  timespec wait{static_cast<time_t>(ns / 1'000'000'000), static_cast<long>(ns % 1'000'000'000)};
  // A signal ends nanosleep early and leaves the unslept time in `wait`, so the next pass sleeps
  // only the rest.
  while (nanosleep(&wait, &wait) != 0) {
  }
}

}  // namespace

void WriteConsoleLine(std::string_view line, bool flush) {
  std::fwrite(line.data(), 1, line.size(), stdout);
  std::fputc('\n', stdout);
  if (flush) std::fflush(stdout);
}

ConsoleHost::ConsoleHost(std::string no_display) : m_no_display(std::move(no_display)) {}

void ConsoleHost::SetMousePosition(uint16_t x640, uint16_t y) {
  // x counts two steps per screen pixel: on the 320-pixel screen 700 becomes 639.
  m_mouse.x = std::min<uint16_t>(x640, 2 * kScreenWidth - 1);
  m_mouse.y = std::min<uint16_t>(y, kScreenHeight - 1);
}

int ConsoleHost::ReadKeyByte() {
  SleepNanoseconds(1'000'000);
  return -1;
}

void ConsoleHost::WaitTickChange(uint32_t last) {
  for (;;) {
    const uint64_t now = m_clock.SinceMidnight();
    // Tests for a different count, not a larger one, so a count that restarts lower also ends the
    // wait.
    if (TickCountAt(now) != last) return;
    SleepNanoseconds(NanosecondsUntilNextTick(now));
  }
}

void ConsoleHost::WriteLine(std::string_view line) {
  WriteConsoleLine(line);
}

bool ConsoleHost::PollConsoleLine() {
  if (m_console.PollLine(0)) return true;
  // Nothing typed yet: wait about a millisecond, so that a loop waiting for a line sleeps.
  if (m_console.Closed()) {
    // A closed reader returns at once without waiting, so the pause has to be made here.
    SleepNanoseconds(1'000'000);
    return false;
  }
  return m_console.PollLine(1);
}

}  // namespace px
