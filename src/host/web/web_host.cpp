#include "host/web/web_host.h"

#include <emscripten.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <deque>
#include <optional>
#include <string_view>

#include "host/button_latch.h"
#include "host/frame.h"
#include "host/idle_wait.h"
#include "host/pc/cp866.h"
#include "host/tick_clock.h"
#include "host/web_key_translator.h"

// The JavaScript half (web_host_library.js).
extern "C" {
int px_web_open();
void px_web_show(int graphics);
int px_web_next_event(int* numbers, char* code, int code_size, char* key, int key_size);
void px_web_present(const uint8_t* rgba);
// Sleeps up to `ms` milliseconds, giving control back to the browser; an event of the page ends
// the sleep early. Returns 1 when an event is waiting.
int px_web_wait(double ms, int idle);
void px_web_set_title(const char* utf8);
void px_web_write_line(const char* utf8);
}

namespace px {
namespace {

// About 60 frames a second at most.
constexpr uint64_t kFrameIntervalNs = 16'666'667;
// Events are fetched at most once a millisecond by the calls that do not wait.
constexpr uint64_t kPumpIntervalNs = 1'000'000;
// The BIOS keyboard buffer held 15 keys; a similar limit stops held keys from piling up.
constexpr size_t kKeyBufferBytes = 32;

// The event kinds of web_host_library.js.
enum EventKind : int {
  kNoEvent = 0,
  kPointerMove = 1,
  kButtonDown = 2,
  kButtonUp = 3,
  kKey = 4,
  kFocusLost = 5
};
enum KeyModifier : int { kShift = 1, kCtrl = 2, kAlt = 4, kAltGraph = 8 };

// The toolchain's memcmp compares byte by byte; an idle poll compares the whole screen, and
// eight bytes at a time make that a small part of its cost.
bool SameBytes(const uint8_t* a, const uint8_t* b, size_t size) {
  size_t i = 0;
  for (; i + 8 <= size; i += 8) {
    uint64_t x = 0;
    uint64_t y = 0;
    std::memcpy(&x, a + i, 8);
    std::memcpy(&y, b + i, 8);
    if (x != y) return false;
  }
  for (; i < size; ++i) {
    if (a[i] != b[i]) return false;
  }
  return true;
}

bool SamePointer(const PointerImage& a, const PointerImage& b) {
  if (a.visible != b.visible) return false;
  if (!a.visible) return true;
  return a.x == b.x && a.y == b.y && a.shape.screen_mask == b.shape.screen_mask &&
         a.shape.cursor_mask == b.shape.cursor_mask;
}

}  // namespace

struct WebHost::Impl {
  uint64_t Now() const { return clock.SinceMidnight(); }
  // Gives control to the browser for up to `ms` milliseconds (0: only let it run its waiting
  // work), then fetches the events that came.
  void Yield(double ms, bool idle = false);
  void YieldIfDue();
  void Pump();
  void PumpIfDue();
  void IdleWait();
  bool ButtonActive() const { return left.Active() || right.Active(); }
  void HandleEvent(int kind, const int* numbers, std::string_view code, std::string_view key);
  bool FrameChanged() const;
  void PresentIfChanged();
  void Present();

  TickClock clock;
  std::deque<uint8_t> keys;
  bool graphics = false;
  const uint8_t* screen = nullptr;
  const uint8_t* dac = nullptr;
  PointerImage pointer;
  ButtonLatch left{ButtonLatch::kLeftSamples};
  ButtonLatch right{ButtonLatch::kRightSamples};
  int samples_since_pump = 0;

  bool shown_valid = false;
  std::array<uint8_t, kScreenBytes> shown_screen{};
  std::array<uint8_t, kDacBytes> shown_dac{};
  PointerImage shown_pointer;
  std::array<uint32_t, kScreenBytes> frame{};
  uint64_t next_present_check = 0;
  uint64_t last_pump = 0;
  uint64_t last_yield = 0;
  uint64_t frame_number = 1;
};

void WebHost::Impl::Yield(double ms, bool idle) {
  PresentIfChanged();
  px_web_wait(ms, idle ? 1 : 0);
  last_yield = Now();
  Pump();
}

void WebHost::Impl::YieldIfDue() {
  if (Now() - last_yield >= kFrameIntervalNs) Yield(0);
}

void WebHost::Impl::Pump() {
  last_pump = Now();
  samples_since_pump = 0;
  int numbers[4] = {0, 0, 0, 0};
  char code[32];
  char key[32];
  for (;;) {
    const int kind = px_web_next_event(numbers, code, sizeof code, key, sizeof key);
    if (kind == kNoEvent) break;
    HandleEvent(kind, numbers, code, key);
  }
}

void WebHost::Impl::PumpIfDue() {
  if (Now() - last_pump >= kPumpIntervalNs) Pump();
}

void WebHost::Impl::IdleWait() {
  // Until the next event, the next tick or the frame held back by the frame rate.
  const uint32_t start_tick = clock.Ticks();
  for (;;) {
    std::optional<uint64_t> until_frame;
    if (FrameChanged()) {
      const uint64_t now = Now();
      if (now >= next_present_check) break;
      until_frame = next_present_check - now;
    }
    PresentIfChanged();
    const int woken = px_web_wait(IdleWaitMs(Now(), until_frame), 1);
    last_yield = Now();
    if (woken != 0 || clock.Ticks() != start_tick) break;
  }
  Pump();
}

void WebHost::Impl::HandleEvent(int kind, const int* numbers, std::string_view code,
                                std::string_view key) {
  switch (kind) {
    case kPointerMove:
    case kButtonDown:
    case kButtonUp: {
      pointer.x = std::clamp(numbers[0], 0, kScreenWidth - 1);
      pointer.y = std::clamp(numbers[1], 0, kScreenHeight - 1);
      if (kind == kPointerMove) break;
      ButtonLatch* latch = numbers[2] == 0 ? &left : numbers[2] == 2 ? &right : nullptr;
      if (latch == nullptr) break;
      if (kind == kButtonDown) {
        latch->Press();
      } else {
        latch->Release();
      }
      break;
    }
    case kKey: {
      const size_t before = keys.size();
      WebKeyEvent event;
      event.code = code;
      event.key = key;
      event.shift = (numbers[0] & kShift) != 0;
      event.ctrl = (numbers[0] & kCtrl) != 0;
      event.alt = (numbers[0] & kAlt) != 0;
      event.alt_graph = (numbers[0] & kAltGraph) != 0;
      TranslateWebKey(event, keys);
      // A key typed into a full buffer is lost, as on a PC.
      if (before >= kKeyBufferBytes) keys.resize(before);
      break;
    }
    case kFocusLost:
      // A release made while the page is in the background never arrives here.
      left.Release();
      right.Release();
      break;
    default:
      break;
  }
}

bool WebHost::Impl::FrameChanged() const {
  if (!graphics) return false;
  if (!shown_valid) return true;
  if (screen == nullptr || dac == nullptr) return false;
  return !SameBytes(shown_screen.data(), screen, kScreenBytes) ||
         !SameBytes(shown_dac.data(), dac, kDacBytes) || !SamePointer(shown_pointer, pointer);
}

void WebHost::Impl::PresentIfChanged() {
  if (!graphics) return;
  const uint64_t now = Now();
  if (now < next_present_check) return;
  next_present_check = now + kFrameIntervalNs;
  ++frame_number;
  if (FrameChanged()) Present();
}

void WebHost::Impl::Present() {
  if (screen == nullptr || dac == nullptr) {
    frame.fill(0);
  } else {
    std::memcpy(shown_screen.data(), screen, kScreenBytes);
    std::memcpy(shown_dac.data(), dac, kDacBytes);
    shown_pointer = pointer;
    ConvertFrame(shown_screen, shown_dac, shown_pointer, frame, kScreenWidth);
    // The frame's words are 0xAARRGGBB; the canvas wants the bytes R, G, B, A, which a
    // little-endian word holds as 0xAABBGGRR.
    for (uint32_t& pixel : frame) {
      pixel = (pixel & 0xFF00FF00u) | ((pixel >> 16) & 0xFFu) | ((pixel & 0xFFu) << 16);
    }
  }
  shown_valid = true;
  px_web_present(reinterpret_cast<const uint8_t*>(frame.data()));
}

WebHost::WebHost() : m_impl(std::make_unique<Impl>()) {
  px_web_open();
}

WebHost::~WebHost() = default;

void WebHost::AttachScreen(ScreenMemoryView screen_memory, DacView dac) {
  m_impl->screen = screen_memory.data();
  m_impl->dac = dac.data();
  m_impl->shown_valid = false;
}

void WebHost::DetachScreen(ScreenMemoryView screen_memory) {
  if (screen_memory.data() != m_impl->screen) return;
  m_impl->screen = nullptr;
  m_impl->dac = nullptr;
  m_impl->shown_valid = false;
}

std::string WebHost::EnterGraphicsMode() {
  Impl& impl = *m_impl;
  px_web_show(1);
  impl.graphics = true;
  impl.shown_valid = false;
  impl.Pump();
  impl.Present();
  return {};
}

void WebHost::LeaveGraphicsMode() {
  m_impl->graphics = false;
  px_web_show(0);
}

void WebHost::SetWindowTitle(std::string_view utf8) {
  px_web_set_title(std::string(utf8).c_str());
}

MouseState WebHost::ReadMouse() {
  Impl& impl = *m_impl;
  // As on the desktop: the two button tests of a poll follow its key read, which fetched the
  // events, so only a loop that watches the mouse alone fetches here.
  if (++impl.samples_since_pump > ButtonLatch::kSamplesPerPoll) {
    impl.YieldIfDue();
    impl.PumpIfDue();
  }
  impl.PresentIfChanged();
  MouseState state;
  if (impl.left.Sample()) state.buttons |= 1;
  if (impl.right.Sample()) state.buttons |= 2;
  state.x = static_cast<uint16_t>(2 * impl.pointer.x);
  state.y = static_cast<uint16_t>(impl.pointer.y);
  return state;
}

MouseState WebHost::PeekMouse() {
  Impl& impl = *m_impl;
  impl.YieldIfDue();
  impl.PumpIfDue();
  impl.PresentIfChanged();
  MouseState state;
  if (impl.left.Peek()) state.buttons |= 1;
  if (impl.right.Peek()) state.buttons |= 2;
  state.x = static_cast<uint16_t>(2 * impl.pointer.x);
  state.y = static_cast<uint16_t>(impl.pointer.y);
  return state;
}

void WebHost::SetMousePosition(uint16_t x640, uint16_t y) {
  Impl& impl = *m_impl;
  // Motion already queued belongs to the old position.
  impl.Pump();
  impl.pointer.x = std::min<int>(x640, 2 * kScreenWidth - 1) / 2;
  impl.pointer.y = std::min<int>(y, kScreenHeight - 1);
}

void WebHost::SetPointerShape(const CursorShape& shape) {
  m_impl->pointer.shape = shape;
}

void WebHost::SetPointerVisible(bool visible) {
  m_impl->pointer.visible = visible;
}

int WebHost::ReadKeyByte() {
  Impl& impl = *m_impl;
  if (!impl.keys.empty()) {
    impl.YieldIfDue();
    impl.Pump();
  } else if (impl.ButtonActive()) {
    // A held button drives a tool or a repeat: the browser delivers the pointer's moves while
    // it has control, so give it a millisecond.
    impl.Yield(1);
  } else {
    impl.IdleWait();
  }
  impl.PresentIfChanged();
  if (impl.keys.empty()) return -1;
  const uint8_t byte = impl.keys.front();
  impl.keys.pop_front();
  return byte;
}

uint32_t WebHost::GetTicks() {
  Impl& impl = *m_impl;
  impl.YieldIfDue();
  impl.PumpIfDue();
  impl.PresentIfChanged();
  return impl.clock.Ticks();
}

void WebHost::WaitTickChange(uint32_t last) {
  Impl& impl = *m_impl;
  for (;;) {
    impl.PumpIfDue();
    const uint64_t now = impl.Now();
    if (TickCountAt(now) != last) return;
    const uint64_t wait_ns = NanosecondsUntilNextTick(now);
    impl.Yield(static_cast<double>(wait_ns) / 1e6);
  }
}

TimeOfDay WebHost::GetTimeOfDay() {
  return LocalTimeOfDay();
}

void WebHost::WriteLine(std::string_view line) {
  px_web_write_line(Utf8FromCp866(line).c_str());
}

bool WebHost::PollConsoleLine() {
  // A page has no standard input: no line ever comes. A loop waiting for one still sleeps.
  m_impl->Yield(1);
  return false;
}

uint64_t WebHost::FrameNumber() {
  return m_impl->frame_number;
}

}  // namespace px
