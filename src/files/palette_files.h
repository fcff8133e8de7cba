#pragma once
// The palette-file layer: PAL files, with a result code of its own that FNT images share.

#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>

#include "files/picture.h"

namespace px {

class ByteSource;

// The layer's result code, a type of its own: its 50 and 51 are not the picture layer's.
enum class PaletteFileCode : uint16_t {
  kOk = 0,
  // The operating system's numbers of a failed open or create.
  kFileNotFound = 2,
  kPathNotFound = 3,
  kTooManyOpenFiles = 4,
  kAccessDenied = 5,
  kInvalidAccess = 12,
  // Failures after a good open.
  kWriteFault = 29,
  kReadFault = 30,
  kNeedPalFile = 50,
  kNeedFntFile = 51,
};

// The text of a palette-file code; unlisted codes read "Error".
std::string_view PaletteFileErrorText(PaletteFileCode code);
std::ostream& operator<<(std::ostream& out, PaletteFileCode code);

class PaletteFiles {
 public:
  PaletteFileCode TakePaletteFileError();
  // Lets the FNT reader and writer report through this layer's code.
  void SetPaletteFileCode(PaletteFileCode code) { m_code = code; }

  void LoadPal(const std::string& name, Palette& palette);
  // The reader over a source whose name has passed the extension test, read from its start.
  void LoadPal(ByteSource& source, Palette& palette);
  // Saved with SaveFileSafely: a failed save keeps the old file.
  void SavePal(const std::string& name, const Palette& palette);

 private:
  PaletteFileCode m_code = PaletteFileCode::kOk;
};

}  // namespace px
