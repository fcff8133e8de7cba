// The SDL backend as a loadable module: the C table of display_module.h over an SdlHost.

#include <algorithm>
#include <cstring>
#include <new>
#include <string>
#include <string_view>

#include "host/display_module.h"
#include "host/sdl_host.h"

namespace px {
namespace {

// The cast checks nothing: host must be a live pointer from Create, never its null failure result.
SdlHost& HostOf(void* host) {
  return *static_cast<SdlHost*>(host);
}

RendererSetting RendererOf(int renderer) {
  switch (renderer) {
    case 1:
      return RendererSetting::kSoftware;
    case 2:
      return RendererSetting::kAccelerated;
    default:
      return RendererSetting::kAuto;
  }
}

void* Create(const char* title, int scale, int aspect, int renderer) {
  // Nothing may escape the module as an exception.
  try {
    SdlWindowOptions options;
    options.title = title != nullptr ? title : "";
    // A scale of 0 becomes 1 and 40 becomes 16, so the host gets one within its range.
    options.scale = std::clamp(scale, 1, kMaxWindowScale);
    options.aspect = aspect != 0;
    options.renderer = RendererOf(renderer);
    // SDL is not started yet, so a missing display shows up only in EnterGraphicsMode.
    return new SdlHost(std::move(options));
  } catch (...) {
    return nullptr;
  }
}

void Destroy(void* host) {
  delete static_cast<SdlHost*>(host);
}

// The host keeps both addresses and rereads them for later frames, so the buffers must hold the
// full kScreenBytes and kDacBytes and stay alive until detached.
void AttachScreen(void* host, const uint8_t* screen_memory, const uint8_t* dac) {
  HostOf(host).AttachScreen(ScreenMemoryView(screen_memory, kScreenBytes), DacView(dac, kDacBytes));
}

// Only the address is compared: detaching a screen that has already been replaced leaves the newer
// one attached.
void DetachScreen(void* host, const uint8_t* screen_memory) {
  HostOf(host).DetachScreen(ScreenMemoryView(screen_memory, kScreenBytes));
}

int EnterGraphicsMode(void* host, char* reason, size_t reason_size) {
  std::string why;
  try {
    why = HostOf(host).EnterGraphicsMode();
  } catch (...) {
    why = "No display: cannot open the picture window (out of memory)";
  }
  if (why.empty()) return 1;
  if (reason != nullptr && reason_size > 0) {
    // One byte is kept for the terminator: a reason_size of 8 takes at most 7 characters, and
    // longer text is cut.
    const size_t length = std::min(why.size(), reason_size - 1);
    std::memcpy(reason, why.data(), length);
    reason[length] = '\0';
  }
  return 0;
}

void LeaveGraphicsMode(void* host) {
  HostOf(host).LeaveGraphicsMode();
}

void SetWindowTitle(void* host, const char* title, size_t length) {
  try {
    HostOf(host).SetWindowTitle(std::string_view(title, length));
  } catch (...) {
    // Out of memory for a title: the window keeps the one it has.
  }
}

int MouseDriverPresent(void* host) {
  return HostOf(host).MouseDriverPresent() ? 1 : 0;
}

// Takes a button sample, which can use up a latched click, so an extra call may hide it from the
// program's next test.
void ReadMouse(void* host, uint16_t* buttons, uint16_t* x, uint16_t* y) {
  const MouseState state = HostOf(host).ReadMouse();
  *buttons = state.buttons;
  *x = state.x;
  *y = state.y;
}

void PeekMouse(void* host, uint16_t* buttons, uint16_t* x, uint16_t* y) {
  const MouseState state = HostOf(host).PeekMouse();
  *buttons = state.buttons;
  *x = state.x;
  *y = state.y;
}

// x640 counts 640 steps over 320 pixels: 101 lands on pixel 50 and reads back as 100.
void SetMousePosition(void* host, uint16_t x640, uint16_t y) {
  HostOf(host).SetMousePosition(x640, y);
}

void SetPointerShape(void* host, const uint16_t* screen_mask, const uint16_t* cursor_mask) {
  CursorShape shape;
  std::copy_n(screen_mask, shape.screen_mask.size(), shape.screen_mask.begin());
  std::copy_n(cursor_mask, shape.cursor_mask.size(), shape.cursor_mask.begin());
  HostOf(host).SetPointerShape(shape);
}

void SetPointerVisible(void* host, int visible) {
  HostOf(host).SetPointerVisible(visible != 0);
}

// Gives -1 for no key; 0 is a real byte, as in Alt-X, which arrives as 0 and then 45.
int ReadKeyByte(void* host) {
  return HostOf(host).ReadKeyByte();
}

uint32_t GetTicks(void* host) {
  return HostOf(host).GetTicks();
}

void WaitTickChange(void* host, uint32_t last) {
  HostOf(host).WaitTickChange(last);
}

void GetTimeOfDay(void* host, uint8_t* hour, uint8_t* minute) {
  const TimeOfDay time = HostOf(host).GetTimeOfDay();
  *hour = time.hour;
  *minute = time.minute;
}

void WriteLine(void* host, const char* line, size_t length) {
  HostOf(host).WriteLine(std::string_view(line, length));
}

int PollConsoleLine(void* host) {
  return HostOf(host).PollConsoleLine() ? 1 : 0;
}

uint64_t FrameNumber(void* host) {
  return HostOf(host).FrameNumber();
}

// The entries are matched by position, so their order must follow the struct; swapping ReadMouse
// and PeekMouse, alike in signature, would still compile.
constexpr PxDisplayModule kModule = {
    kDisplayModuleVersion,
    sizeof(PxDisplayModule),
    Create,
    Destroy,
    AttachScreen,
    DetachScreen,
    EnterGraphicsMode,
    LeaveGraphicsMode,
    SetWindowTitle,
    MouseDriverPresent,
    ReadMouse,
    PeekMouse,
    SetMousePosition,
    SetPointerShape,
    SetPointerVisible,
    ReadKeyByte,
    GetTicks,
    WaitTickChange,
    GetTimeOfDay,
    WriteLine,
    PollConsoleLine,
    FrameNumber,
};

}  // namespace
}  // namespace px

// Default visibility keeps this name exported even when the build hides symbols. The table is
// static and must not be freed.
extern "C" __attribute__((visibility("default"))) const PxDisplayModule* PxDisplayModuleTable() {
  return &px::kModule;
}
