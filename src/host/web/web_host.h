#pragma once
// The browser host: Pixtor compiled to WebAssembly in a web page. Implements the Host interface
// over a canvas, the page's keyboard and pointer events and performance.now(); the JavaScript
// half is web_host_library.js.
//
// Where it differs from the SDL backend (sdl_host.h):
//   - The frame is converted through the same frame.h functions (DAC, pointer compositing) and
//       put into a 320 x 200 canvas with putImageData; the page scales the canvas (pixelated,
//       4:3) and hides the system cursor over it.
//   - Events are queued by the page's listeners and fetched at the same points of a poll as the
//       SDL backend fetches its events, through the same ButtonLatch, so a short click is seen
//       exactly as there.
//   - The program's loops never return to the browser by themselves: every wait yields through
//       Asyncify. An idle poll sleeps until the next event, the next tick or a held-back frame; a
//       poll with a button held yields for about a millisecond; any other host call yields once
//       a frame has passed since the last yield, so the page keeps painting and receiving events.
//   - There is no window to warp the system pointer in, no close button, and no standard input:
//       SetMousePosition moves the drawn pointer only, and no console line ever arrives.

#include <cstdint>
#include <memory>
#include <string>

#include "host/host.h"

namespace px {

class WebHost : public Host {
 public:
  WebHost();
  ~WebHost() override;
  WebHost(const WebHost&) = delete;
  WebHost& operator=(const WebHost&) = delete;

  void AttachScreen(ScreenMemoryView screen_memory, DacView dac) override;
  void DetachScreen(ScreenMemoryView screen_memory) override;
  std::string EnterGraphicsMode() override;
  void LeaveGraphicsMode() override;
  void SetWindowTitle(std::string_view utf8) override;
  bool MouseDriverPresent() override { return true; }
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
  struct Impl;
  std::unique_ptr<Impl> m_impl;
};

}  // namespace px
