#pragma once
// The VGA device model: 64000 bytes of screen memory, the 256-entry DAC, the mode and ClipRect.
// Drawing operations are free functions taking Vga& (primitives.h, stretch_put.h, shapes.h,
// flood_fill.h). A Vga without a host draws into memory only (the converter's resize).

#include <array>
#include <cstdint>
#include <string>

#include "files/picture.h"
#include "host/host.h"
#include "screen/flood_fill_work.h"

namespace px {

// Inclusive bounds of the pixels the clipped operations may set.
struct ClipRectangle {
  uint16_t left = 0;
  uint16_t right = kScreenWidth - 1;
  uint16_t top = 0;
  uint16_t bottom = kScreenHeight - 1;
};

class Vga {
 public:
  explicit Vga(Host* host = nullptr);
  // Detaches the screen memory from the host, which never reads it after this.
  ~Vga();
  Vga(const Vga&) = delete;
  Vga& operator=(const Vga&) = delete;

  std::array<uint8_t, kScreenBytes>& Memory() { return m_memory; }
  const std::array<uint8_t, kScreenBytes>& Memory() const { return m_memory; }
  // The DAC as 768 6-bit values.
  const Palette& Dac() const { return m_dac; }
  Palette& DacRegisters() { return m_dac; }
  const ClipRectangle& ClipRect() const { return m_clip; }
  // The program keeps the whole screen as its clip rectangle; a narrower one confines the
  // clipped operations to it.
  void SetClipRect(const ClipRectangle& clip) { m_clip = clip; }
  bool InGraphicsMode() const { return m_graphics; }
  void SetGraphicsFlag(bool on) { m_graphics = on; }
  Host* GetHost() const { return m_host; }
  FloodFillWork& FillWork() { return m_fill_work; }

 private:
  Host* m_host;
  std::array<uint8_t, kScreenBytes> m_memory{};
  Palette m_dac{};
  ClipRectangle m_clip;
  bool m_graphics = false;
  FloodFillWork m_fill_work;
};

}  // namespace px
