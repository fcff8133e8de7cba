// The window title through both backends: set before the window opens and while it is open.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <string>

#include "host/headless_host.h"
#include "host/sdl_host.h"

namespace px {
namespace {

// The window SDL shows now, if there is exactly one.
SDL_Window* TheShownWindow() {
  SDL_Window* found = nullptr;
  for (uint32_t id = 1; id < 256; ++id) {
    SDL_Window* window = SDL_GetWindowFromID(id);
    if (window == nullptr || (SDL_GetWindowFlags(window) & SDL_WINDOW_SHOWN) == 0) continue;
    if (found != nullptr) return nullptr;
    found = window;
  }
  return found;
}

TEST(WindowTitle, SdlWindowTakesTheTitleBeforeAndWhileItIsOpen) {
  const char* driver = std::getenv("SDL_VIDEODRIVER");
  if (driver == nullptr || std::string(driver) != "dummy") {
    GTEST_SKIP() << "needs SDL_VIDEODRIVER=dummy";
  }
  std::array<uint8_t, kScreenBytes> screen{};
  std::array<uint8_t, kDacBytes> dac{};
  SdlHost host(SdlWindowOptions{"Viewcon", 1, false});
  host.AttachScreen(screen, dac);
  host.SetWindowTitle("a.bmp \u2014 Enter to continue");
  ASSERT_EQ(host.EnterGraphicsMode(), "");
  SDL_Window* window = TheShownWindow();
  ASSERT_NE(window, nullptr);
  EXPECT_STREQ(SDL_GetWindowTitle(window), "a.bmp \u2014 Enter to continue");
  host.SetWindowTitle("b.bmp \u2014 Enter to continue");
  EXPECT_STREQ(SDL_GetWindowTitle(window), "b.bmp \u2014 Enter to continue");
  // The title stays for the next time the window is shown.
  host.LeaveGraphicsMode();
  ASSERT_EQ(host.EnterGraphicsMode(), "");
  EXPECT_STREQ(SDL_GetWindowTitle(window), "b.bmp \u2014 Enter to continue");
  host.LeaveGraphicsMode();
}

TEST(WindowTitle, HeadlessHostKeepsTheLastTitle) {
  HeadlessHost host;
  EXPECT_EQ(host.WindowTitle(), "");
  host.SetWindowTitle("a.bmp \u2014 Enter to continue");
  EXPECT_EQ(host.WindowTitle(), "a.bmp \u2014 Enter to continue");
}

}  // namespace
}  // namespace px
