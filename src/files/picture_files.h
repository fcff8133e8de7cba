#pragma once
// The picture-file layer: VGA, BLK, BMP and PNG readers and writers sharing one result code.

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "files/picture.h"

namespace px {

class ByteSource;
class File;

// The layer's result code. Its own type keeps it out of the other layers' text tables; the
// numbers are the ones users see and the file services report.
enum class PictureFileCode : uint16_t {
  kOk = 0,
  // The operating system's numbers of a failed open or create.
  kFileNotFound = 2,
  kPathNotFound = 3,
  kTooManyOpenFiles = 4,
  kAccessDenied = 5,
  kInvalidAccess = 12,
  // Failures after a good open (a read, write or close failed, the disk is full).
  kWriteFault = 29,
  kReadFault = 30,
  kNeedVgaFile = 50,
  kNeedBlkFile = 51,
  kNeedBmpFile = 52,
  kNeedBmp8Bits = 53,
  kNeedBmpUncompressed = 54,
  // A damaged file, or one the readers cannot take safely (sizes out of range, a record larger
  // than the buffer, pixel data that starts past the end of the file). Outside the table, so its
  // text is "Error".
  kUnreadablePicture = 55,
  // A picture whose width and height claim more pixels than its buffer holds cannot be written
  // whole; outside the table too.
  kUnwritablePicture = 56,
  // PNG pictures, read and written beside the three classic formats.
  kNeedPngFile = 57,
  // A PNG of true colour, 16-bit samples or an alpha channel: only palette and grey PNGs of at
  // most 8 bits a pixel become a picture with a palette.
  kNeedPngPalette = 58,
  // A build without the PNG library (the web page) reads and writes no PNG.
  kNoPngSupport = 59,
};

// The text of a picture-file code; unlisted codes read "Error".
std::string_view PictureFileErrorText(PictureFileCode code);
std::ostream& operator<<(std::ostream& out, PictureFileCode code);

// The whole content of the file each writer saves, built in memory; no value when the picture
// claims more pixels than its buffer holds (kUnwritablePicture).
std::optional<std::vector<uint8_t>> VgaFileBytes(const Palette& palette, const Picture& picture);
std::optional<std::vector<uint8_t>> BlkFileBytes(const Palette& palette, const Picture& picture);
std::optional<std::vector<uint8_t>> BmpFileBytes(const Palette& palette, const Picture& picture);
// Also no value for a picture without pixels, which PNG cannot hold.
std::optional<std::vector<uint8_t>> PngFileBytes(const Palette& palette, const Picture& picture);

class PictureFiles {
 public:
  // Returns the code of the last operation and resets it to kOk.
  PictureFileCode TakePictureFileError();

  // The readers open the named file, test the name for the extension and read it. A refusal
  // (every code but kOk and the faults) leaves palette and picture exactly as they were.
  void LoadVga(const std::string& name, Palette& palette, Picture& picture);
  void LoadBlk(const std::string& name, Palette& palette, Picture& picture);
  void LoadBmp(const std::string& name, Palette& palette, Picture& picture);
  void LoadPng(const std::string& name, Palette& palette, Picture& picture);
  // The same readers over a source whose name has passed the extension test; the source is read
  // from its start. This is how tests and fuzz targets read from memory.
  void LoadVga(ByteSource& source, Palette& palette, Picture& picture);
  void LoadBlk(ByteSource& source, Palette& palette, Picture& picture);
  void LoadBmp(ByteSource& source, Palette& palette, Picture& picture);
  // PNG is read whole or not at all: every refusal and every fault (a damaged or cut file, a
  // failed read) leaves palette and picture as they were.
  void LoadPng(ByteSource& source, Palette& palette, Picture& picture);

  // The writers save the file with SaveFileSafely in one write (the VGA and BLK writers straight
  // from the palette and the picture), and a failed save keeps the old file.
  void SaveVga(const std::string& name, const Palette& palette, const Picture& picture);
  void SaveBlk(const std::string& name, const Palette& palette, const Picture& picture);
  void SaveBmp(const std::string& name, const Palette& palette, const Picture& picture);
  void SavePng(const std::string& name, const Palette& palette, const Picture& picture);

 private:
  // Opens a picture file for reading and tests its name for the extension; false (with the
  // code set and the file closed) when the reader must stop.
  bool OpenPictureFile(File& file, const std::string& name, std::string_view extension,
                       PictureFileCode wrong_extension_code);
  // Closes a file that was read; a failure of the close is the code if nothing failed before.
  void FinishReading(File& file);
  // Sets the code from a save's result; no value means the picture could not be written whole.
  void Saved(std::optional<uint16_t> save_code);

  PictureFileCode m_code = PictureFileCode::kOk;
};

}  // namespace px
