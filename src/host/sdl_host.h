#pragma once
// The real host: a desktop window through SDL2, the keyboard and mouse of that window, the
// monotonic clock and the process's standard input and output. SDL is started only when the
// graphics screen is first asked for, so a program that stays in text mode (the converter's
// conversions) runs without a display. The window is drawn by SDL's software renderer where the
// only OpenGL is a software one, else by an accelerated renderer (renderer_choice.h). This header
// does not include SDL.

#include <cstdint>
#include <memory>
#include <string>

#include "host/host.h"
#include "host/renderer_choice.h"

namespace px {

struct SdlWindowOptions {
  std::string title = "Pixtor";
  int scale = 3;        // the window's starting integer scale, 1..kMaxWindowScale
  bool aspect = false;  // pixels 1.2 times taller than wide, as on a 4:3 VGA monitor
  // Which renderer is tried first; the other is the fallback when it cannot be created.
  RendererSetting renderer = RendererSetting::kAuto;
};

inline constexpr int kDefaultWindowScale = 3;
inline constexpr int kMaxWindowScale = 16;

// PIXTOR_SCALE: a whole number 1..kMaxWindowScale; anything else (or unset) gives `fallback`.
int ParseScaleSetting(const char* text, int fallback = kDefaultWindowScale);
// PIXTOR_ASPECT: "1" turns the 4:3 aspect on; anything else leaves it off.
bool ParseAspectSetting(const char* text);
// The options from PIXTOR_SCALE, PIXTOR_ASPECT and PIXTOR_RENDERER, with the given window title.
SdlWindowOptions WindowOptionsFromEnvironment(std::string title);

class SdlHost : public Host {
 public:
  explicit SdlHost(SdlWindowOptions options = WindowOptionsFromEnvironment("Pixtor"));
  ~SdlHost() override;
  SdlHost(const SdlHost&) = delete;
  SdlHost& operator=(const SdlHost&) = delete;

  void AttachScreen(ScreenMemoryView screen_memory, DacView dac) override;
  void DetachScreen(ScreenMemoryView screen_memory) override;
  // Opens (or shows again) the window. On failure returns "No display: cannot open the picture
  // window (SDL: ...)" and stays in text mode.
  std::string EnterGraphicsMode() override;
  void LeaveGraphicsMode() override;
  void SetWindowTitle(std::string_view utf8) override;
  bool MouseDriverPresent() override { return true; }
  // A sample of the buttons: a press released before it was sampled is reported by one sample
  // (left) or two (right), the samples the program's button tests need (ButtonLatch).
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

  // Shows the screen memory now, whatever changed (the host calls present by themselves; this is
  // for measuring a present). Does nothing outside the graphics mode.
  void Present();
  // How many frames were presented so far, and when the latest was (the steady clock's reading,
  // in nanoseconds; 0 before the first).
  uint64_t PresentCount() const;
  uint64_t LastPresentNs() const;
  // The name of SDL's renderer drawing the window ("software", "opengl", ...); empty while no
  // window is open.
  std::string RendererName() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> m_impl;
};

}  // namespace px
