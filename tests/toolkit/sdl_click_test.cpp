// A window of buttons and a spinner over the real desktop host (SDL's dummy video driver), clicked
// with taps that press and release at once, as `xdotool click` or a touchpad gives them: each tap
// acts once, however quickly the button's one-tick press is over.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include "fonts/fonts.h"
#include "host/sdl_host.h"
#include "screen/keyboard.h"
#include "screen/mouse.h"
#include "screen/primitives.h"
#include "screen/timer.h"
#include "screen/vga.h"
#include "toolkit/events.h"
#include "toolkit/records.h"
#include "toolkit/toolkit.h"
#include "toolkit/ui_strings.h"
#include "toolkit/window_loop.h"

namespace px {
namespace {

void Push(SDL_Event event) {
  SDL_PushEvent(&event);
}

// A press and a release at once, at a screen pixel (the window is at scale 1).
void Tap(uint8_t button, int x, int y) {
  for (const uint32_t type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
    SDL_Event event{};
    event.type = type;
    event.button.button = button;
    event.button.x = x;
    event.button.y = y;
    Push(event);
  }
}

void MoveTo(int x, int y) {
  SDL_Event event{};
  event.type = SDL_MOUSEMOTION;
  event.motion.x = x;
  event.motion.y = y;
  Push(event);
}

void PressEsc() {
  SDL_Event event{};
  event.type = SDL_KEYDOWN;
  event.key.keysym.sym = SDLK_ESCAPE;
  event.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
  Push(event);
}

struct SdlToolkit {
  SdlToolkit() {
    mouse.MouseInit();
    tk.DataDirectories = {PX_ASSETS_DIR};
  }

  SdlHost host{SdlWindowOptions{"Pixtor test", 1, false}};
  Vga vga{&host};
  Mouse mouse{host};
  Keyboard keyboard{host};
  Timer timer{host};
  Events events{keyboard, mouse};
  Fonts fonts;
  Toolkit tk{vga, mouse, keyboard, timer, events, fonts, host};
};

TEST(SdlClicks, EachTapOnAButtonOrASpinnerArrowActsOnce) {
  const char* driver = std::getenv("SDL_VIDEODRIVER");
  if (driver == nullptr || std::string(driver) != "dummy") {
    GTEST_SKIP() << "needs SDL_VIDEODRIVER=dummy";
  }
  SdlToolkit rig;
  ASSERT_EQ(SetGraphicsMode(rig.vga), "");
  ASSERT_EQ(InitToolkit(rig.tk, "px.fnt"), kStartupOk);

  uint16_t x = 50;
  uint16_t y = 40;
  Window window;
  int presses = 0;
  int32_t value = 10;
  std::atomic<bool> open = false;
  InitWindow(" Taps", x, y, 160, 80, 3, NoDraw, window);
  AddButton(
      1, 0, 10, 20, 40, "Count", [&] { return ++presses, kResultStay; }, window);
  AddSpinner(2, 0, 80, 50, 40, 0, 100, "N:", value, {}, window);
  // Runs at every idle poll of the window.
  AddHotKey(
      3, NoKey, [&] { return open = true, kResultStay; }, window);
  // Inside the button, and on the spinner's increase arrow.
  const int button_x = x + 30;
  const int button_y = y + 25;
  const int arrow_x = x + 80 + 40 - 5;
  const int arrow_y = y + 50 + 4;

  constexpr int kTaps = 5;
  std::atomic<bool> closed = false;
  // The user, once the window is open: taps the button, then the arrow, 70 ms apart (sometimes
  // within a button's one-tick press, sometimes after it), leaves the spinner with a click beside
  // the window, and closes it with Esc (again and again until it has closed, so a fault cannot
  // hang the test).
  std::thread user([&] {
    const auto pause = [] { std::this_thread::sleep_for(std::chrono::milliseconds(70)); };
    for (int i = 0; i < 100 && !open; ++i) pause();
    for (int i = 0; i < kTaps; ++i, pause()) Tap(SDL_BUTTON_LEFT, button_x, button_y);
    for (int i = 0; i < kTaps; ++i, pause()) Tap(SDL_BUTTON_LEFT, arrow_x, arrow_y);
    MoveTo(5, 5);
    Tap(SDL_BUTTON_LEFT, 5, 5);
    for (int i = 0; i < 100 && !closed; ++i, pause()) PressEsc();
  });
  const uint16_t result = RunWindow(rig.tk, window);
  closed = true;
  user.join();
  EXPECT_EQ(result, kResultStay);
  EXPECT_EQ(presses, kTaps);
  EXPECT_EQ(value, 10 + kTaps);
}

}  // namespace
}  // namespace px
