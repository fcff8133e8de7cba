#include "host/sdl_host.h"

#include <SDL.h>
#include <time.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <optional>

#include "host/button_latch.h"
#include "host/console_reader.h"
#include "host/frame.h"
#include "host/idle_wait.h"
#include "host/key_translator.h"
#include "host/sdl_graphics_facts.h"
#include "host/tick_clock.h"
#include "host/viewport.h"

namespace px {
namespace {

// About 60 frames a second at most.
constexpr uint64_t kFrameIntervalNs = 16'666'667;
// Events are fetched at most once a millisecond by the calls that do not wait, so that the
// mouse tests of a busy loop stay cheap.
constexpr uint64_t kPumpIntervalNs = 1'000'000;
// The longest sleep of a tick wait between two looks at the window.
constexpr uint64_t kTickWaitStepNs = 5'000'000;
// The BIOS keyboard buffer held 15 keys; a key typed into a full buffer was lost. Keeping a
// similar limit stops held keys from piling up while the program is busy.
constexpr size_t kKeyBufferBytes = 32;
// Alt-X as the keyboard delivers it: 0, then scan code 45.
constexpr uint8_t kAltXScan = 45;

uint64_t SteadyNs() {
  return static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(
                                   std::chrono::steady_clock::now().time_since_epoch())
                                   .count());
}

void SleepNs(uint64_t ns) {
  timespec wait{static_cast<time_t>(ns / 1'000'000'000), static_cast<long>(ns % 1'000'000'000)};
  while (nanosleep(&wait, &wait) != 0) {
  }
}

std::string NoDisplay(const char* why) {
  return std::string("No display: cannot open the picture window (SDL: ") +
         (why != nullptr && *why != '\0' ? why : "unknown error") + ")";
}

bool SamePointer(const PointerImage& a, const PointerImage& b) {
  if (a.visible != b.visible) return false;
  if (!a.visible) return true;
  return a.x == b.x && a.y == b.y && a.shape.screen_mask == b.shape.screen_mask &&
         a.shape.cursor_mask == b.shape.cursor_mask;
}

}  // namespace

struct SdlHost::Impl {
  explicit Impl(SdlWindowOptions window_options) : options(std::move(window_options)) {}
  ~Impl();

  std::string OpenWindow();
  // Creates the renderer and its texture, SDL's software renderer or an accelerated one; false
  // (and neither kept) when either cannot be created.
  bool CreateRenderer(bool software);
  void CloseWindow();
  // Sleeps `wait_ms` milliseconds (none for 0), then fetches and handles the waiting events.
  void Pump(int wait_ms);
  void PumpIfDue();
  // Waits for the next desktop event, the next tick or a frame held back by the frame rate,
  // whichever comes first, then handles the waiting events.
  void IdleWait();
  // A button is down or a press is latched: a click or a drag is going on.
  bool ButtonActive() const;
  void HandleEvent(const SDL_Event& event);
  void MovePointer(int window_x, int window_y);
  void DropKeysPastLimit(size_t size_before);
  // The screen memory, the DAC or the pointer differ from what the window shows.
  bool FrameChanged() const;
  void PresentIfChanged();
  void Present();

  SdlWindowOptions options;
  TickClock clock;
  ConsoleReader console{0};
  KeyTranslator translator;
  std::deque<uint8_t> keys;

  bool video_ready = false;
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* texture = nullptr;
  bool graphics = false;

  const uint8_t* screen = nullptr;
  const uint8_t* dac = nullptr;
  PointerImage pointer;
  ButtonLatch left{ButtonLatch::kLeftSamples};
  ButtonLatch right{ButtonLatch::kRightSamples};
  // Button samples (ReadMouse) since the events were last fetched.
  int samples_since_pump = 0;

  // What the window shows now, to tell whether anything changed.
  bool shown_valid = false;
  std::array<uint8_t, kScreenBytes> shown_screen{};
  std::array<uint8_t, kDacBytes> shown_dac{};
  PointerImage shown_pointer;
  uint64_t next_present_check = 0;
  uint64_t last_pump = 0;
  uint64_t present_count = 0;
  uint64_t last_present_ns = 0;
  // Frames begun: each time the frame interval has passed and the screen is looked at.
  uint64_t frame_number = 1;
};

SdlHost::Impl::~Impl() {
  CloseWindow();
  if (video_ready) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

std::string SdlHost::Impl::OpenWindow() {
  if (!video_ready) {
    // Ctrl-C in the terminal ends the process as it does for any console program.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // The close button is handled as Alt-X, not as a request to end at once.
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    // The click that brings the window to the front also counts as a click.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Left to itself SDL falls back to a video driver that draws nowhere when there is no
    // desktop, and the program would wait for input from a window nobody sees. Unless the user
    // names a driver, only drivers of a real display are tried; Wayland only when its display
    // is set, since its library complains on standard error otherwise.
    const char* chosen = std::getenv("SDL_VIDEODRIVER");
    if (chosen == nullptr || *chosen == '\0') {
      const char* wayland = std::getenv("WAYLAND_DISPLAY");
      const bool has_wayland = wayland != nullptr && *wayland != '\0';
      SDL_SetHint(SDL_HINT_VIDEODRIVER, has_wayland ? "x11,wayland,KMSDRM" : "x11,KMSDRM");
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return NoDisplay(SDL_GetError());
    video_ready = true;
  }
  if (window != nullptr) return {};

  int scale = options.scale;
  WindowSize size = WindowSizeForScale(scale, options.aspect);
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) == 0) {
    // A scale too large for the desktop would put the window's edges off the screen.
    while (scale > 1 && (size.width > usable.w || size.height > usable.h)) {
      size = WindowSizeForScale(--scale, options.aspect);
    }
  }
  window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                            size.width, size.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_HIDDEN);
  if (window == nullptr) return NoDisplay(SDL_GetError());
  const WindowSize smallest = WindowSizeForScale(1, options.aspect);
  SDL_SetWindowMinimumSize(window, smallest.width, smallest.height);
  const bool software_first = SoftwareRendererFirst(options.renderer, GraphicsFactsOf(window));
  if (!CreateRenderer(software_first)) CreateRenderer(!software_first);
  if (texture == nullptr) {
    std::string reason = NoDisplay(SDL_GetError());
    CloseWindow();
    return reason;
  }
  return {};
}

bool SdlHost::Impl::CreateRenderer(bool software) {
  int index = -1;
  if (software) {
    // Left to itself SDL draws a software renderer's window surface through an OpenGL texture
    // when it can, which would load the OpenGL this renderer is chosen to avoid.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    for (int i = 0; i < SDL_GetNumRenderDrivers(); ++i) {
      SDL_RendererInfo info;
      if (SDL_GetRenderDriverInfo(i, &info) == 0 && std::strcmp(info.name, "software") == 0) {
        index = i;
      }
    }
  }
  renderer = SDL_CreateRenderer(window, index,
                                software ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_ACCELERATED);
  if (renderer == nullptr) return false;
  texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                              kScreenWidth, kScreenHeight);
  if (texture != nullptr) return true;
  SDL_DestroyRenderer(renderer);
  renderer = nullptr;
  return false;
}

void SdlHost::Impl::CloseWindow() {
  if (texture != nullptr) SDL_DestroyTexture(texture);
  if (renderer != nullptr) SDL_DestroyRenderer(renderer);
  if (window != nullptr) {
    SDL_StopTextInput();
    SDL_DestroyWindow(window);
  }
  texture = nullptr;
  renderer = nullptr;
  window = nullptr;
  graphics = false;
}

void SdlHost::Impl::Pump(int wait_ms) {
  // A plain sleep, then one fetch: SDL's own waiting fetches from the desktop twice per wait,
  // which doubles the cost of an idle poll, and an event that comes during the sleep is only a
  // millisecond late.
  if (wait_ms > 0) SleepNs(static_cast<uint64_t>(wait_ms) * 1'000'000);
  last_pump = SteadyNs();
  samples_since_pump = 0;
  if (!video_ready) return;
  // SDL_PollEvent would fetch from the desktop again for every event.
  SDL_PumpEvents();
  SDL_Event events[16];
  int count = 0;
  while ((count = SDL_PeepEvents(events, 16, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT)) > 0) {
    for (int i = 0; i < count; ++i) HandleEvent(events[i]);
  }
}

void SdlHost::Impl::PumpIfDue() {
  if (SteadyNs() - last_pump >= kPumpIntervalNs) Pump(0);
}

bool SdlHost::Impl::ButtonActive() const {
  return left.Active() || right.Active();
}

void SdlHost::Impl::IdleWait() {
  // Without a window there is no desktop to wait for: a short sleep keeps an idle loop cheap.
  if (!video_ready) {
    Pump(1);
    return;
  }
  // SDL waits on the display connection itself, so an idle window wakes about 18 times a second
  // instead of at every millisecond. Its timeout counts whole milliseconds of its own clock and
  // may end a little early, so the wait goes on until the tick or the frame has really come.
  const uint32_t start_tick = clock.Ticks();
  for (;;) {
    std::optional<uint64_t> until_frame;
    if (FrameChanged()) {
      const uint64_t now = SteadyNs();
      if (now >= next_present_check) break;
      until_frame = next_present_check - now;
    }
    SDL_Event event;
    if (SDL_WaitEventTimeout(&event, IdleWaitMs(clock.SinceMidnight(), until_frame)) == 1) {
      HandleEvent(event);
      break;
    }
    if (clock.Ticks() != start_tick) break;
  }
  Pump(0);
}

void SdlHost::Impl::DropKeysPastLimit(size_t size_before) {
  if (size_before >= kKeyBufferBytes) keys.resize(size_before);
}

void SdlHost::Impl::MovePointer(int window_x, int window_y) {
  if (window == nullptr) return;
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(window, &width, &height);
  const PixelPoint point =
      ScreenFromWindow(ComputeViewport(width, height, options.aspect), window_x, window_y);
  pointer.x = point.x;
  pointer.y = point.y;
}

void SdlHost::Impl::HandleEvent(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      keys.push_back(0);
      keys.push_back(kAltXScan);
      break;
    case SDL_WINDOWEVENT:
      switch (event.window.event) {
        case SDL_WINDOWEVENT_CLOSE:
          // The close button asks the program to quit the way Alt-X does, so that it can ask
          // about unsaved work first.
          keys.push_back(0);
          keys.push_back(kAltXScan);
          break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
          // A release made while another window has the focus never arrives here.
          left.Release();
          right.Release();
          break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
          // The next due check draws the frame again. It keeps its place in the frame rhythm:
          // a resize or a compositor sends these many times a second, and each one must not
          // bring a frame of its own.
          shown_valid = false;
          break;
        default:
          break;
      }
      break;
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
      // The window's contents were lost; every frame fills the whole texture again.
      shown_valid = false;
      break;
    case SDL_MOUSEMOTION:
      MovePointer(event.motion.x, event.motion.y);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      MovePointer(event.button.x, event.button.y);
      ButtonLatch* latch = event.button.button == SDL_BUTTON_LEFT    ? &left
                           : event.button.button == SDL_BUTTON_RIGHT ? &right
                                                                     : nullptr;
      if (latch == nullptr) break;
      if (event.type == SDL_MOUSEBUTTONDOWN) {
        latch->Press();
      } else {
        latch->Release();
      }
      break;
    }
    case SDL_KEYDOWN: {
      const size_t before = keys.size();
      KeyDownEvent key;
      key.keycode = event.key.keysym.sym;
      key.scancode = event.key.keysym.scancode;
      key.mod = event.key.keysym.mod;
      key.timestamp = event.key.timestamp;
      translator.KeyDown(key, keys);
      DropKeysPastLimit(before);
      break;
    }
    case SDL_TEXTINPUT: {
      const size_t before = keys.size();
      translator.TextInput(event.text.text, event.text.timestamp, keys);
      DropKeysPastLimit(before);
      break;
    }
    default:
      break;
  }
}

bool SdlHost::Impl::FrameChanged() const {
  if (!graphics || window == nullptr) return false;
  if (!shown_valid) return true;
  if (screen == nullptr || dac == nullptr) return false;
  return std::memcmp(shown_screen.data(), screen, kScreenBytes) != 0 ||
         std::memcmp(shown_dac.data(), dac, kDacBytes) != 0 || !SamePointer(shown_pointer, pointer);
}

void SdlHost::Impl::PresentIfChanged() {
  if (!graphics || window == nullptr) return;
  const uint64_t now = SteadyNs();
  if (now < next_present_check) return;
  next_present_check = now + kFrameIntervalNs;
  ++frame_number;
  if (FrameChanged()) Present();
}

void SdlHost::Impl::Present() {
  if (!graphics || window == nullptr) return;
  if (screen == nullptr || dac == nullptr) {
    // Nothing attached yet: a black window rather than whatever the desktop left in it.
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    shown_valid = true;
    return;
  }
  std::memcpy(shown_screen.data(), screen, kScreenBytes);
  std::memcpy(shown_dac.data(), dac, kDacBytes);
  shown_pointer = pointer;
  // The frame counts as shown only once it was presented: a failed lock leaves it to be tried
  // again at the next frame, not skipped until the screen changes.
  shown_valid = false;
  void* pixels = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(texture, nullptr, &pixels, &pitch) != 0) return;
  // The texture is 320 x 200; its rows are `pitch` bytes apart.
  const int pitch_pixels = pitch / 4;
  ConvertFrame(shown_screen, shown_dac, shown_pointer,
               std::span<uint32_t>(static_cast<uint32_t*>(pixels),
                                   static_cast<size_t>(pitch_pixels) * kScreenHeight),
               pitch_pixels);
  SDL_UnlockTexture(texture);
  int width = 0;
  int height = 0;
  if (SDL_GetRendererOutputSize(renderer, &width, &height) != 0) {
    SDL_GetWindowSize(window, &width, &height);
  }
  const Viewport viewport = ComputeViewport(width, height, options.aspect);
  const SDL_Rect target{viewport.x, viewport.y, viewport.width, viewport.height};
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  SDL_RenderClear(renderer);
  SDL_RenderCopy(renderer, texture, nullptr, &target);
  SDL_RenderPresent(renderer);
  shown_valid = true;
  ++present_count;
  last_present_ns = SteadyNs();
}

SdlHost::SdlHost(SdlWindowOptions options) : m_impl(std::make_unique<Impl>(std::move(options))) {}

SdlHost::~SdlHost() = default;

void SdlHost::AttachScreen(ScreenMemoryView screen_memory, DacView dac) {
  m_impl->screen = screen_memory.data();
  m_impl->dac = dac.data();
  m_impl->shown_valid = false;
}

void SdlHost::DetachScreen(ScreenMemoryView screen_memory) {
  if (screen_memory.data() != m_impl->screen) return;
  m_impl->screen = nullptr;
  m_impl->dac = nullptr;
  m_impl->shown_valid = false;
}

std::string SdlHost::EnterGraphicsMode() {
  Impl& impl = *m_impl;
  std::string reason = impl.OpenWindow();
  if (!reason.empty()) return reason;
  SDL_ShowWindow(impl.window);
  SDL_RaiseWindow(impl.window);
  // The system pointer is hidden over the window; the program draws its own.
  SDL_ShowCursor(SDL_DISABLE);
  SDL_StartTextInput();
  impl.graphics = true;
  impl.shown_valid = false;
  impl.Pump(0);
  impl.Present();
  return {};
}

void SdlHost::LeaveGraphicsMode() {
  Impl& impl = *m_impl;
  if (impl.window != nullptr) {
    SDL_StopTextInput();
    SDL_HideWindow(impl.window);
  }
  impl.graphics = false;
}

void SdlHost::SetWindowTitle(std::string_view utf8) {
  Impl& impl = *m_impl;
  impl.options.title = std::string(utf8);
  if (impl.window != nullptr) SDL_SetWindowTitle(impl.window, impl.options.title.c_str());
}

MouseState SdlHost::ReadMouse() {
  Impl& impl = *m_impl;
  // The program's two button tests of a poll come right after its key read, which fetched the
  // events. A fetch between them would hand a click that came meanwhile to the right-click test
  // instead of the held-left test, which then never sees it; so only a loop that watches the
  // mouse alone, with more samples in a row than one poll takes, fetches here.
  if (++impl.samples_since_pump > ButtonLatch::kSamplesPerPoll) impl.PumpIfDue();
  impl.PresentIfChanged();
  MouseState state;
  if (impl.left.Sample()) state.buttons |= 1;
  if (impl.right.Sample()) state.buttons |= 2;
  state.x = static_cast<uint16_t>(2 * impl.pointer.x);
  state.y = static_cast<uint16_t>(impl.pointer.y);
  return state;
}

MouseState SdlHost::PeekMouse() {
  Impl& impl = *m_impl;
  // A press that comes with this fetch waits for the next button test.
  impl.PumpIfDue();
  impl.PresentIfChanged();
  MouseState state;
  if (impl.left.Peek()) state.buttons |= 1;
  if (impl.right.Peek()) state.buttons |= 2;
  state.x = static_cast<uint16_t>(2 * impl.pointer.x);
  state.y = static_cast<uint16_t>(impl.pointer.y);
  return state;
}

void SdlHost::SetMousePosition(uint16_t x640, uint16_t y) {
  Impl& impl = *m_impl;
  // Motion already queued belongs to the old position; handle it before moving.
  if (impl.video_ready) impl.Pump(0);
  impl.pointer.x = std::min<int>(x640, 2 * kScreenWidth - 1) / 2;
  impl.pointer.y = std::min<int>(y, kScreenHeight - 1);
  // The desktop's pointer follows only while it is over the window; elsewhere it belongs to
  // the user's other programs.
  if (impl.graphics && impl.window != nullptr && SDL_GetMouseFocus() == impl.window) {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(impl.window, &width, &height);
    const PixelPoint target = WindowFromScreen(ComputeViewport(width, height, impl.options.aspect),
                                               impl.pointer.x, impl.pointer.y);
    SDL_WarpMouseInWindow(impl.window, target.x, target.y);
  }
}

void SdlHost::SetPointerShape(const CursorShape& shape) {
  m_impl->pointer.shape = shape;
}

void SdlHost::SetPointerVisible(bool visible) {
  m_impl->pointer.visible = visible;
}

int SdlHost::ReadKeyByte() {
  Impl& impl = *m_impl;
  impl.PresentIfChanged();
  if (!impl.keys.empty()) {
    impl.Pump(0);
  } else if (impl.ButtonActive()) {
    // A held button drives a tool or a repeat: look again after a millisecond, so the tool
    // follows the pointer smoothly.
    impl.Pump(1);
  } else {
    impl.IdleWait();
  }
  impl.PresentIfChanged();
  if (impl.keys.empty()) return -1;
  const uint8_t byte = impl.keys.front();
  impl.keys.pop_front();
  return byte;
}

uint32_t SdlHost::GetTicks() {
  Impl& impl = *m_impl;
  impl.PumpIfDue();
  impl.PresentIfChanged();
  return impl.clock.Ticks();
}

void SdlHost::WaitTickChange(uint32_t last) {
  Impl& impl = *m_impl;
  for (;;) {
    impl.PumpIfDue();
    impl.PresentIfChanged();
    const uint64_t now = impl.clock.SinceMidnight();
    if (TickCountAt(now) != last) return;
    // Sleep to the next tick boundary, in short steps while the window is open so that it keeps
    // answering the desktop (exposure, resizing) and showing new frames.
    const uint64_t wait_ns = NanosecondsUntilNextTick(now);
    if (impl.graphics && impl.window != nullptr) {
      SleepNs(std::min<uint64_t>(wait_ns, kTickWaitStepNs));
      impl.Pump(0);
    } else {
      SleepNs(wait_ns);
    }
  }
}

TimeOfDay SdlHost::GetTimeOfDay() {
  return LocalTimeOfDay();
}

void SdlHost::WriteLine(std::string_view line) {
  std::fwrite(line.data(), 1, line.size(), stdout);
  std::fputc('\n', stdout);
  std::fflush(stdout);
}

bool SdlHost::PollConsoleLine() {
  Impl& impl = *m_impl;
  impl.PumpIfDue();
  impl.PresentIfChanged();
  if (impl.console.PollLine(0)) return true;
  // Nothing typed yet: wait about a millisecond, so that a loop waiting for a line sleeps.
  if (impl.console.Closed()) {
    impl.Pump(1);
    return false;
  }
  return impl.console.PollLine(1);
}

void SdlHost::Present() {
  m_impl->Present();
}

uint64_t SdlHost::FrameNumber() {
  return m_impl->frame_number;
}

uint64_t SdlHost::PresentCount() const {
  return m_impl->present_count;
}

uint64_t SdlHost::LastPresentNs() const {
  return m_impl->last_present_ns;
}

std::string SdlHost::RendererName() const {
  SDL_RendererInfo info;
  if (m_impl->renderer == nullptr || SDL_GetRendererInfo(m_impl->renderer, &info) != 0) return {};
  return info.name;
}

}  // namespace px
