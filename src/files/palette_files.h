#pragma once
// The palette-file layer: PAL files, with a result code of its own that FNT images share.

#include <cstdint>
#include <string>
#include <string_view>

#include "files/picture.h"

namespace px {

inline constexpr uint16_t kNeedPalFile = 50;
inline constexpr uint16_t kNeedFntFile = 51;

std::string_view PaletteFileErrorText(uint16_t code);

class PaletteFiles {
 public:
  uint16_t TakePaletteFileError();
  // Lets the FNT reader and writer report through this layer's code.
  void SetPaletteFileCode(uint16_t code) { m_code = code; }

  void LoadPal(const std::string& name, Palette& palette);
  void SavePal(const std::string& name, const Palette& palette);

 private:
  uint16_t m_code = 0;
};

}  // namespace px
