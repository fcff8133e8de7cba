#pragma once
// The entry points of a display backend built as a loadable module (px_sdl_display.so), which a
// program loads only once it needs a window (see DisplayModuleHost). They are plain C: the
// module carries its own copy of the C++ runtime, so no C++ object or exception may cross.
// Each entry mirrors the Host call of the same name; `host` is what `create` returned. A call
// added to Host needs its entry here, in the module (sdl_display_module.cpp) and in the loader
// (display_module_host.cpp).

#include <cstddef>
#include <cstdint>

extern "C" {

// Raised whenever an entry is added, removed or changes its meaning.
inline constexpr uint32_t kDisplayModuleVersion = 3;
// The name of the module's one exported function, of type PxDisplayModuleEntry.
inline constexpr char kDisplayModuleEntryName[] = "PxDisplayModuleTable";

struct PxDisplayModule {
  uint32_t version;  // kDisplayModuleVersion of the module's build
  uint32_t size;     // sizeof(PxDisplayModule) of the module's build
  // A new backend with the window's title (UTF-8), starting scale (1..16), aspect (0 or 1) and
  // renderer setting (0 the program's choice, 1 software, 2 accelerated); null when it cannot be
  // made.
  void* (*create)(const char* title, int scale, int aspect, int renderer);
  void (*destroy)(void* host);
  // kScreenBytes of screen memory and kDacBytes of DAC values.
  void (*attach_screen)(void* host, const uint8_t* screen_memory, const uint8_t* dac);
  void (*detach_screen)(void* host, const uint8_t* screen_memory);
  // 1 on success. 0 on failure, with the reason copied into `reason` (cut to fit, always ended
  // with a NUL).
  int (*enter_graphics_mode)(void* host, char* reason, size_t reason_size);
  void (*leave_graphics_mode)(void* host);
  void (*set_window_title)(void* host, const char* title, size_t length);
  int (*mouse_driver_present)(void* host);
  void (*read_mouse)(void* host, uint16_t* buttons, uint16_t* x, uint16_t* y);
  void (*peek_mouse)(void* host, uint16_t* buttons, uint16_t* x, uint16_t* y);
  void (*set_mouse_position)(void* host, uint16_t x640, uint16_t y);
  // Both masks are 16 words, the top row first.
  void (*set_pointer_shape)(void* host, const uint16_t* screen_mask, const uint16_t* cursor_mask);
  void (*set_pointer_visible)(void* host, int visible);
  int (*read_key_byte)(void* host);
  uint32_t (*get_ticks)(void* host);
  void (*wait_tick_change)(void* host, uint32_t last);
  void (*get_time_of_day)(void* host, uint8_t* hour, uint8_t* minute);
  void (*write_line)(void* host, const char* line, size_t length);
  int (*poll_console_line)(void* host);
  uint64_t (*frame_number)(void* host);
};

using PxDisplayModuleEntry = const PxDisplayModule* (*)();

}  // extern "C"
