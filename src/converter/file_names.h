#pragma once
// How Viewcon reads its first argument and names the files it writes.

#include <cstdint>
#include <string>
#include <string_view>

namespace px {

// Input and output kinds; 0 is none of them.
inline constexpr uint16_t kKindNone = 0;
inline constexpr uint16_t kKindVga = 1;
inline constexpr uint16_t kKindBlk = 2;
inline constexpr uint16_t kKindBmp = 3;
inline constexpr uint16_t kKindPng = 4;

// ".vga", ".blk", ".bmp" or ".png" for kinds 1..4, empty for anything else.
std::string_view KindExtension(uint16_t kind);

// Searches the file name (the argument after its last "/") for ".vga", ".blk", ".bmp" and ".png",
// each all in lower or all in upper case, in this order; the last one found decides. Mixed case
// (".Bmp") has kind 0.
uint16_t InputKind(std::string_view argument);

// A pattern contains "*." somewhere; "?" alone does not make one.
bool IsPattern(std::string_view argument);

// The text up to and including the last "/", or empty when there is none.
std::string DirectoryPart(std::string_view path);

// The name of the converted file: in the file name (never in a directory of the path) the dot
// that starts the extension (the last one) and up to three characters after it are removed, then
// the extension of `output_kind` is appended. A file name without a dot gets the extension
// appended.
std::string OutputName(std::string_view name, uint16_t output_kind);

}  // namespace px
