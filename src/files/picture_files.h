#pragma once
// The picture-file layer: VGA, BLK and BMP readers and writers sharing one result code.

#include <cstdint>
#include <string>
#include <string_view>

#include "files/picture.h"

namespace px {

class File;

inline constexpr uint16_t kNeedVgaFile = 50;
inline constexpr uint16_t kNeedBlkFile = 51;
inline constexpr uint16_t kNeedBmpFile = 52;
inline constexpr uint16_t kNeedBmp8Bits = 53;
inline constexpr uint16_t kNeedBmpUncompressed = 54;
// A file the readers cannot handle safely (sizes out of range, a record larger than the buffer);
// outside the table, so its text is "Error".
inline constexpr uint16_t kUnreadablePicture = 55;
// A picture whose width and height claim more pixels than its buffer holds cannot be written
// whole; outside the table too.
inline constexpr uint16_t kUnwritablePicture = 56;

// The text of a picture-file code; unlisted codes read "Error".
std::string_view PictureFileErrorText(uint16_t code);

class PictureFiles {
 public:
  // Returns the code of the last operation and resets it to 0.
  uint16_t TakePictureFileError();

  void LoadVga(const std::string& name, Palette& palette, Picture& picture);
  void SaveVga(const std::string& name, const Palette& palette, const Picture& picture);
  void LoadBlk(const std::string& name, Palette& palette, Picture& picture);
  void SaveBlk(const std::string& name, const Palette& palette, const Picture& picture);
  void LoadBmp(const std::string& name, Palette& palette, Picture& picture);
  void SaveBmp(const std::string& name, const Palette& palette, const Picture& picture);

 private:
  // Opens a picture file for reading and tests its name for the extension; false (with the
  // code set and the file closed) when the reader must stop.
  bool OpenPictureFile(File& file, const std::string& name, std::string_view extension,
                       uint16_t wrong_extension_code);

  uint16_t m_code = 0;
};

}  // namespace px
