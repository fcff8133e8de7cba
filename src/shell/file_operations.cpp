/*
 * Turns a file name into one call on the picture or palette file layer, chosen by FileKindOfName.
 * No result of those calls is used here: each layer keeps an error code, and ReportFileErrors
 * takes both afterwards and shows a message for each failure. A load or save gives its kind only
 * when neither layer held an error.
 */
#include "shell/file_operations.h"

#include <utility>

#include "host/pc/cp866.h"
#include "shell/shell_texts.h"

namespace px {

namespace {

constexpr uint16_t kVgaWidth = 320;
constexpr uint16_t kVgaHeight = 200;

}  // namespace

// Both file layers are held by reference, so they must outlive this object.
FileOperations::FileOperations(PictureFiles& pictures, PaletteFiles& palettes,
                               ShowMessageFn show_message)
    : m_pictures(pictures), m_palettes(palettes), m_show_message(std::move(show_message)) {}

FileKind FileOperations::LoadByExtension(const std::string& path, const std::string& name,
                                         Palette& palette, Picture& picture,
                                         std::span<uint8_t> font_image) {
  // The parts are joined with no separator, so a path that is not empty must end in one. The kind
  // comes from the name alone: a directory called "x.bmp/" does not count.
  const std::string file = path + name;
  const FileKind kind = FileKindOfName(name);
  switch (kind) {
    case FileKind::kVga:
      m_pictures.LoadVga(file, palette, picture);
      break;
    case FileKind::kBlk:
      m_pictures.LoadBlk(file, palette, picture);
      break;
    case FileKind::kBmp:
      m_pictures.LoadBmp(file, palette, picture);
      break;
    case FileKind::kPng:
      m_pictures.LoadPng(file, palette, picture);
      break;
    case FileKind::kPal:
      m_palettes.LoadPal(file, palette);
      break;
    case FileKind::kFnt:
      LoadFntImage(m_palettes, file, font_image);
      break;
    case FileKind::kNone:
      ShowUnknownKind();
      break;
  }
  const bool clean = ReportFileErrors();
  return clean ? kind : FileKind::kNone;
}

FileKind FileOperations::SaveByExtension(const std::string& path, const std::string& name,
                                         const Palette& palette, const Picture& picture,
                                         std::span<const uint8_t> font_image) {
  const std::string file = path + name;
  const FileKind kind = FileKindOfName(name);
  switch (kind) {
    case FileKind::kVga:
      if (picture.width != kVgaWidth || picture.height != kVgaHeight) {
        m_show_message(Cp866FromUtf8(kErrorTitleUtf8),
                       Cp866FromUtf8(kPictureSizeUtf8) + std::to_string(picture.width) +
                           std::string(kPictureSizeBy) + std::to_string(picture.height));
        // This return skips the shared report below, so the codes are taken here; a code left
        // behind would be blamed on the next operation.
        ReportFileErrors();
        return FileKind::kNone;
      }
      m_pictures.SaveVga(file, palette, picture);
      break;
    case FileKind::kBlk:
      m_pictures.SaveBlk(file, palette, picture);
      break;
    case FileKind::kBmp:
      m_pictures.SaveBmp(file, palette, picture);
      break;
    case FileKind::kPng:
      m_pictures.SavePng(file, palette, picture);
      break;
    case FileKind::kPal:
      m_palettes.SavePal(file, palette);
      break;
    case FileKind::kFnt:
      SaveFntImage(m_palettes, file, font_image);
      break;
    case FileKind::kNone:
      ShowUnknownKind();
      break;
  }
  const bool clean = ReportFileErrors();
  return clean ? kind : FileKind::kNone;
}

void FileOperations::ShowUnknownKind() {
  m_show_message(Cp866FromUtf8(kErrorTitleUtf8), std::string(kUnknownKindText));
}

bool FileOperations::WouldWrite(const std::string& name, const Picture& picture) {
  const FileKind kind = FileKindOfName(name);
  // Must keep the same size rule as SaveByExtension, because F3Command asks before overwriting
  // only when this is true: a 100 x 50 block gives false for "a.vga" and true for "a.bmp".
  if (kind == FileKind::kVga) return picture.width == kVgaWidth && picture.height == kVgaHeight;
  return kind != FileKind::kNone;
}

bool FileOperations::ReportFileErrors() {
  const std::string title = Cp866FromUtf8(kErrorTitleUtf8);
  // Both codes are taken before the result is formed, so a picture failure does not leave a
  // palette failure waiting for the next call.
  const PictureFileCode picture_code = m_pictures.TakePictureFileError();
  if (picture_code != PictureFileCode::kOk) {
    m_show_message(title, std::string(PictureFileErrorText(picture_code)));
  }
  const PaletteFileCode palette_code = m_palettes.TakePaletteFileError();
  if (palette_code != PaletteFileCode::kOk) {
    m_show_message(title, std::string(PaletteFileErrorText(palette_code)));
  }
  return picture_code == PictureFileCode::kOk && palette_code == PaletteFileCode::kOk;
}

}  // namespace px
