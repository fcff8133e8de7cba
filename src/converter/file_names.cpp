#include "converter/file_names.h"

#include <array>

#include "files/file_services.h"
#include "files/safe_save.h"

namespace px {

namespace {

constexpr std::array<std::string_view, 4> kExtensions = {".vga", ".blk", ".bmp", ".png"};

// The dot and the three characters of an 8.3 extension.
constexpr std::size_t kExtensionLength = 4;

}  // namespace

std::string_view KindExtension(uint16_t kind) {
  if (kind < kKindVga || kind > kKindPng) return {};
  return kExtensions[kind - 1];
}

uint16_t InputKind(std::string_view argument) {
  // Only the file name counts: a directory such as "pics.bmp/" says nothing about the file.
  const std::size_t slash = argument.rfind('/');
  const std::string_view file_name =
      slash == std::string_view::npos ? argument : argument.substr(slash + 1);
  // A save's temporary file left by a crash is nobody's picture.
  if (IsSaveTemporaryName(file_name)) return kKindNone;
  // As Pixtor's File window finds kinds: the extension all in lower or all in upper case, so that
  // names from DOS disks (GIRL.BMP) are read too.
  uint16_t kind = kKindNone;
  for (uint16_t k = kKindVga; k <= kKindPng; ++k) {
    if (NameHasExtension(file_name, KindExtension(k))) kind = k;
  }
  return kind;
}

bool IsPattern(std::string_view argument) {
  return argument.find("*.") != std::string_view::npos;
}

std::string DirectoryPart(std::string_view path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string_view::npos) return {};
  // The slash stays, so a file name can be appended directly.
  return std::string(path.substr(0, slash + 1));
}

std::string OutputName(std::string_view name, uint16_t output_kind) {
  const std::size_t slash = name.rfind('/');
  const std::size_t file_start = slash == std::string_view::npos ? 0 : slash + 1;
  std::string result(name);
  const std::size_t dot = name.rfind('.');
  // A dot before file_start belongs to a directory. At most four characters go, so "pic.jpeg"
  // becomes "picg.bmp" for kKindBmp.
  if (dot != std::string_view::npos && dot >= file_start) result.erase(dot, kExtensionLength);
  result += KindExtension(output_kind);
  return result;
}

}  // namespace px
