#pragma once
// Loading and saving by the file name's extension, and the error messages of the file layers.

#include <functional>
#include <span>
#include <string>

#include "files/palette_files.h"
#include "files/picture.h"
#include "files/picture_files.h"
#include "shell/file_kind.h"
#include "shell/font_image.h"

namespace px {

// Shows a message window (title and one line of text, both code page 866) and returns when the
// user has dismissed it.
using ShowMessageFn = std::function<void(const std::string& title, const std::string& text)>;

class FileOperations {
 public:
  FileOperations(PictureFiles& pictures, PaletteFiles& palettes, ShowMessageFn show_message);

  // Loads path + name by the name's extension: VGA, BLK, BMP and PNG into `picture` and `palette`,
  // PAL into `palette` alone, FNT into `font_image`; an unknown extension reads nothing and says
  // so. A failure leaves the targets as they were and is reported in a message window. Returns
  // the kind of file read whole, or kNone.
  FileKind LoadByExtension(const std::string& path, const std::string& name, Palette& palette,
                           Picture& picture, std::span<uint8_t> font_image);

  // Saves to path + name by the name's extension: VGA (only a 320 x 200 picture; any other size
  // is refused with a message and nothing is written), BLK, BMP and PNG write `picture` with
  // `palette`, PAL the palette alone, FNT the bytes of `font_image`; an unknown extension writes
  // nothing and says so. Failures are reported in a message window. Returns the kind of file
  // written whole, or kNone when nothing was written, the save was refused, or a layer reported a
  // failure.
  FileKind SaveByExtension(const std::string& path, const std::string& name, const Palette& palette,
                           const Picture& picture, std::span<const uint8_t> font_image);

  // True when SaveByExtension would try to write `name` for `picture`: a known extension, and
  // for VGA a 320 x 200 picture.
  static bool WouldWrite(const std::string& name, const Picture& picture);

  // Shows the codes the two file layers have collected, the picture layer's first, each under
  // the title " Ошибка". Returns true when both were 0.
  bool ReportFileErrors();

  // The message for a name whose extension names no file kind.
  void ShowUnknownKind();

 private:
  PictureFiles& m_pictures;
  PaletteFiles& m_palettes;
  ShowMessageFn m_show_message;
};

}  // namespace px
