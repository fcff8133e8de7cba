#pragma once
// The file kind a name stands for, chosen by the extension written in it: the File window loads
// and saves by this, never by its format buttons.

#include <string_view>

namespace px {

enum class FileKind { kNone, kVga, kBlk, kBmp, kPng, kPal, kFnt };

// Substring tests in the order VGA, BLK, BMP, PNG, PAL, FNT, each in its all-lower and all-upper
// form
// (".vga" or ".VGA"); a later match replaces an earlier one, so "x.vga.bmp" is BMP and "x.Bmp"
// is none. `name` is the file name alone, without its directory.
FileKind FileKindOfName(std::string_view name);

// VGA, BLK, BMP and PNG files hold the picture itself.
constexpr bool IsPictureKind(FileKind kind) {
  return kind == FileKind::kVga || kind == FileKind::kBlk || kind == FileKind::kBmp ||
         kind == FileKind::kPng;
}

}  // namespace px
