#pragma once
// A small scripted Host for the device-layer tests: key bytes, mouse button masks and a tick
// count that the test controls, with counters of how often each device was read and a record of
// the screen attached and the mode switches. Tests of whole interactions use HeadlessHost.

#include <cstdint>
#include <deque>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "host/host.h"

namespace px::test {

// Thrown when code keeps polling a script that has nothing more to give, so a faulty loop ends
// the test instead of hanging it.
struct FakeHostStalled : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class FakeHost : public Host {
 public:
  // --- Script ---
  // Bytes as the keyboard buffer holds them; -1 is a poll that finds nothing.
  void QueueKeyBytes(std::initializer_list<int> bytes) { m_keys.insert(m_keys.end(), bytes); }
  void QueueKeyBytes(const std::vector<int>& bytes) {
    m_keys.insert(m_keys.end(), bytes.begin(), bytes.end());
  }
  void QueueKeyBytes(const std::deque<uint8_t>& bytes) {
    m_keys.insert(m_keys.end(), bytes.begin(), bytes.end());
  }
  // The button mask for the following reads (it stays until changed).
  void SetButtons(uint16_t buttons) {
    m_button_script.clear();
    m_mouse.buttons = buttons;
  }
  // One button mask per read of the mouse; the last one stays.
  void QueueButtons(std::initializer_list<uint16_t> masks) {
    m_button_script.insert(m_button_script.end(), masks);
  }
  void SetRawPosition(uint16_t x640, uint16_t y) {
    m_mouse.x = x640;
    m_mouse.y = y;
  }
  void SetTicks(uint32_t ticks) { m_ticks = ticks; }
  // How far the count moves at each WaitTickChange; 0 makes it return with no change.
  void SetTickStep(uint32_t step) { m_tick_step = step; }
  // Every n-th WaitTickChange returns early, without a change (a spurious wake-up).
  void SetSpuriousWakeEvery(int n) { m_spurious_every = n; }
  void SetDriverPresent(bool present) { m_driver_present = present; }
  // When set, EnterGraphicsMode fails with this reason.
  void SetGraphicsFailure(std::string reason) { m_graphics_failure = std::move(reason); }

  // --- Inspection ---
  int key_reads = 0;
  int mouse_reads = 0;
  int tick_waits = 0;
  bool pointer_visible = false;
  int visibility_calls = 0;
  CursorShape shape{};
  uint16_t set_x640 = 0;
  uint16_t set_y = 0;
  const uint8_t* attached_screen = nullptr;
  const uint8_t* attached_dac = nullptr;
  int graphics_enters = 0;
  int graphics_leaves = 0;
  size_t KeyBytesLeft() const { return m_keys.size(); }
  uint32_t Ticks() const { return m_ticks; }

  // --- Host ---
  void AttachScreen(ScreenMemoryView screen, DacView dac) override {
    attached_screen = screen.data();
    attached_dac = dac.data();
  }
  void DetachScreen(ScreenMemoryView screen) override {
    if (screen.data() != attached_screen) return;
    attached_screen = nullptr;
    attached_dac = nullptr;
  }
  std::string EnterGraphicsMode() override {
    ++graphics_enters;
    return m_graphics_failure;
  }
  void LeaveGraphicsMode() override { ++graphics_leaves; }
  bool MouseDriverPresent() override { return m_driver_present; }
  MouseState ReadMouse() override {
    ++mouse_reads;
    if (!m_button_script.empty()) {
      m_mouse.buttons = m_button_script.front();
      m_button_script.pop_front();
    }
    return m_mouse;
  }
  void SetMousePosition(uint16_t x640, uint16_t y) override {
    set_x640 = x640;
    set_y = y;
    m_mouse.x = x640;
    m_mouse.y = y;
  }
  void SetPointerShape(const CursorShape& s) override { shape = s; }
  void SetPointerVisible(bool visible) override {
    ++visibility_calls;
    pointer_visible = visible;
  }
  int ReadKeyByte() override {
    ++key_reads;
    if (m_keys.empty()) {
      if (++m_empty_polls > kMaxEmptyPolls) throw FakeHostStalled("keyboard polled too long");
      return -1;
    }
    const int byte = m_keys.front();
    m_keys.pop_front();
    return byte;
  }
  uint32_t GetTicks() override { return m_ticks; }
  void WaitTickChange(uint32_t last) override {
    if (++tick_waits > kMaxTickWaits) throw FakeHostStalled("waited for too many ticks");
    if (m_ticks != last) return;
    if (m_spurious_every > 0 && tick_waits % m_spurious_every == 0) return;
    // The BIOS count goes back to 0 at midnight.
    m_ticks = static_cast<uint32_t>((uint64_t{m_ticks} + m_tick_step) % kTicksPerDay);
  }
  TimeOfDay GetTimeOfDay() override { return {}; }
  void WriteLine(std::string_view) override {}
  bool PollConsoleLine() override { return false; }

 private:
  static constexpr int kMaxEmptyPolls = 10000;
  static constexpr int kMaxTickWaits = 100000;

  std::deque<int> m_keys;
  std::deque<uint16_t> m_button_script;
  MouseState m_mouse;
  uint32_t m_ticks = 0;
  uint32_t m_tick_step = 1;
  int m_spurious_every = 0;
  int m_empty_polls = 0;
  bool m_driver_present = true;
  std::string m_graphics_failure;
};

}  // namespace px::test
