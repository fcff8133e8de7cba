#pragma once
// The desktop host of a program that mostly works in text mode (the converter): it answers the
// console itself and loads the SDL backend, a module with its display libraries, only when the
// program first needs more than the console, that is when it opens a window or reads the
// keyboard, mouse or clock. A run that only writes lines so never loads a display library.
//
// Until the backend is loaded, the screen, the pointer and the window title are kept and handed
// to it when it comes. When it cannot be loaded, a ConsoleHost takes its place: opening the
// window then fails with one line naming the cause, and everything else works as in text mode.

#include <memory>
#include <string>
#include <vector>

#include "host/host.h"
#include "host/sdl_host.h"

namespace px {

// The module's file name.
inline constexpr char kDisplayModuleFileName[] = "px_sdl_display.so";

// Where the module is looked for, in this order: beside the program's own file (the build tree,
// or a program unpacked in one folder), then the installed library directory as seen from the
// program's own (../lib/pixtor, wherever the prefix is), then as configured.
std::vector<std::string> DisplayModuleCandidates();

class DisplayModuleHost : public Host {
 public:
  explicit DisplayModuleHost(SdlWindowOptions options,
                             std::vector<std::string> module_paths = DisplayModuleCandidates());
  ~DisplayModuleHost() override;
  DisplayModuleHost(const DisplayModuleHost&) = delete;
  DisplayModuleHost& operator=(const DisplayModuleHost&) = delete;

  // True once the backend (the module, or the console stand-in when it failed) was set up.
  bool BackendReady() const { return m_backend != nullptr; }
  // True when the module itself was loaded.
  bool ModuleLoaded() const { return m_module_loaded; }

  void AttachScreen(ScreenMemoryView screen_memory, DacView dac) override;
  void DetachScreen(ScreenMemoryView screen_memory) override;
  std::string EnterGraphicsMode() override;
  void LeaveGraphicsMode() override;
  void SetWindowTitle(std::string_view utf8) override;
  bool MouseDriverPresent() override;
  MouseState ReadMouse() override;
  MouseState PeekMouse() override;
  void SetMousePosition(uint16_t x640, uint16_t y) override;
  void SetPointerShape(const CursorShape& shape) override;
  void SetPointerVisible(bool visible) override;
  int ReadKeyByte() override;
  uint32_t GetTicks() override;
  void WaitTickChange(uint32_t last) override;
  TimeOfDay GetTimeOfDay() override;
  void WriteLine(std::string_view line) override;
  bool PollConsoleLine() override;
  uint64_t FrameNumber() override;

 private:
  // The backend, loaded at the first call that needs it.
  Host& Backend();

  SdlWindowOptions m_options;
  std::vector<std::string> m_module_paths;
  std::unique_ptr<Host> m_backend;
  bool m_module_loaded = false;
  // What the program set before the backend came.
  const uint8_t* m_screen = nullptr;
  const uint8_t* m_dac = nullptr;
  bool m_shape_set = false;
  CursorShape m_shape{};
  bool m_pointer_visible = false;
  // Whether standard output is a terminal: -1 until the first line.
  int m_stdout_is_terminal = -1;
};

}  // namespace px
