#pragma once
// The stand-in for DOS, the BIOS, the VGA adapter, the mouse driver and the keyboard.
// Two implementations: the SDL2 backend (a real window) and the headless backend (tests).
// The host only shows the screen memory and DAC that Vga owns, and reports raw input;
// the counting rules, scales and latches of the devices live above it.

#include <array>
#include <cstdint>
#include <cstdio>
#include <span>
#include <string>
#include <string_view>

namespace px {

inline constexpr int kScreenWidth = 320;
inline constexpr int kScreenHeight = 200;
inline constexpr int kScreenBytes = kScreenWidth * kScreenHeight;
inline constexpr int kDacBytes = 768;

// The screen memory and the DAC as the host reads them: their sizes are part of the type, so a
// shorter buffer cannot be handed over.
using ScreenMemoryView = std::span<const uint8_t, kScreenBytes>;
using DacView = std::span<const uint8_t, kDacBytes>;

// Raw state as the mouse driver reports it in the 320 x 200 mode.
struct MouseState {
  uint16_t buttons = 0;  // bit 0 left, bit 1 right
  uint16_t x = 0;        // horizontal position on the driver's 640-unit scale, 0..639
  uint16_t y = 0;        // 0..199
};

// A graphics pointer in the mouse driver's form: 16 rows of screen mask (ANDed) and 16 rows of
// cursor mask (XORed), one word per row from the top, the leftmost pixel in bit 15.
// The hot spot is always the top-left corner.
struct CursorShape {
  std::array<uint16_t, 16> screen_mask;
  std::array<uint16_t, 16> cursor_mask;
};

struct TimeOfDay {
  uint8_t hour = 0;
  uint8_t minute = 0;
};

// The BIOS timer: 1193182 / 65536 ticks a second, counted from midnight.
inline constexpr uint32_t kTicksPerDay = 0x1800B0;

class Host {
 public:
  virtual ~Host() = default;

  // --- Video BIOS ---
  // Gives the host the screen memory and the DAC (6-bit values) to show. Both stay owned by Vga,
  // which detaches them before they go away.
  virtual void AttachScreen(ScreenMemoryView screen_memory, DacView dac) = 0;
  // Forgets the attached screen if it is this screen memory (a newer screen stays attached). The
  // host then shows black until a screen is attached again.
  virtual void DetachScreen(ScreenMemoryView screen_memory) = 0;
  // Switches to the 320 x 200 graphics screen. Returns an empty string on success, else one line
  // saying why there is no graphics screen (no display, ...).
  virtual std::string EnterGraphicsMode() = 0;
  // Back to the text screen: the window (if any) is hidden.
  virtual void LeaveGraphicsMode() = 0;
  // The title of the desktop window, in UTF-8; it stays for later graphics-mode episodes until
  // changed. A host without a window has nothing to name and ignores it.
  virtual void SetWindowTitle(std::string_view /*utf8*/) {}

  // --- Mouse driver ---
  virtual bool MouseDriverPresent() = 0;
  // Samples the buttons and reads the position. A host that keeps a short click visible until
  // the program has seen it uses it up in the samples that report it.
  virtual MouseState ReadMouse() = 0;
  // The position, and the buttons as a sample now would report them, without using up a kept
  // click: for the position reads, so that a click is left to the button tests.
  virtual MouseState PeekMouse() { return ReadMouse(); }
  virtual void SetMousePosition(uint16_t x640, uint16_t y) = 0;
  virtual void SetPointerShape(const CursorShape& shape) = 0;
  virtual void SetPointerVisible(bool visible) = 0;

  // --- Keyboard (DOS direct console input) ---
  // Returns -1 when nothing is waiting, else the next byte: a character, or 0 followed (on the
  // next call) by the PC scan code of an extended key. When nothing is waiting it may wait: with a
  // mouse button held about a millisecond, else until the next desktop event or tick change (a
  // tick at most), so an idle loop sleeps and a held-button loop stays smooth.
  virtual int ReadKeyByte() = 0;

  // --- BIOS timer and clock ---
  virtual uint32_t GetTicks() = 0;
  // Sleeps until the tick count differs from `last` (a changed value or the midnight wrap).
  virtual void WaitTickChange(uint32_t last) = 0;
  virtual TimeOfDay GetTimeOfDay() = 0;

  // --- Console ---
  // Writes one line (code page 866 bytes, no line end) to standard output.
  virtual void WriteLine(std::string_view line) = 0;
  // Writes one line to standard error: what a failure was caused by, beside the program's own
  // texts on standard output, so that scripts reading those keep working. The caller has made
  // the line printable.
  virtual void WriteErrorLine(std::string_view line) {
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fputc('\n', stderr);
  }
  // True once a whole line has arrived on standard input since the last true; never blocks,
  // but may wait about a millisecond when no line has come. End of input is not a line.
  virtual bool PollConsoleLine() = 0;

  // --- Frame pacing ---
  // A host that shows a changed screen at most once per frame (about 60 a second) numbers the
  // frames it has begun, from 1. A loop that redraws at every poll (a shape following the
  // pointer) may skip a redraw while the number is the one of its last redraw: that redraw has
  // not been looked at yet, so a new one would never be seen. 0: the host shows every change,
  // and no redraw may be skipped.
  virtual uint64_t FrameNumber() { return 0; }
};

}  // namespace px
