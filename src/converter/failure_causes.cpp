/*
 * Turns a picture-file code into one line of printable ASCII: a fixed text or the system's own
 * error text is chosen first, then name and cause are escaped separately and joined. An empty
 * cause means no line at all.
 */
#include "converter/failure_causes.h"

#include <sys/stat.h>

#include <cstdio>
#include <cstring>

#include "files/file_services.h"

namespace px {

namespace {

std::string Cause(PictureFileCode code, const std::string& name) {
  switch (code) {
    case PictureFileCode::kAccessDenied: {
      // "Access denied" covers a named pipe or a device too, which no permission would help.
      struct stat st {};
      // stat follows symbolic links, so a link to a pipe counts as a pipe. Regular files,
      // directories and a failed stat give no cause.
      if (stat(name.c_str(), &st) == 0 && !S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode)) {
        return "not a regular file";
      }
      return {};
    }
    case PictureFileCode::kReadFault:
      return "could not be read (cut short, or a read error)";
    case PictureFileCode::kWriteFault:
      return "could not be written whole (disk full or write error); the old file is kept";
    case PictureFileCode::kUnreadablePicture:
      return "damaged, or not a picture this program can read";
    case PictureFileCode::kUnwritablePicture:
      return "a picture of width or height 0 cannot be written in this format";
    default:
      break;
  }
  const auto number = static_cast<uint16_t>(code);
  // Codes above the base carry an errno value as the difference: base + 2 gives the text of error
  // 2.
  if (number > kErrorHostBase) return std::strerror(number - kErrorHostBase);
  return {};
}

}  // namespace

std::string PrintableText(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  for (const char c : bytes) {
    // Without the cast, a signed char 0xE9 would be negative and print as FFFFFFE9, not E9.
    const auto byte = static_cast<unsigned char>(c);
    // Doubling keeps a literal "\x1B" in a name distinct from an escaped byte 0x1B.
    if (byte == '\\') {
      out += "\\\\";
    } else if (byte >= 0x20 && byte < 0x7F) {
      out += c;
    } else {
      char hex[5];
      std::snprintf(hex, sizeof hex, "\\x%02X", byte);
      out += hex;
    }
  }
  return out;
}

std::string FailureCauseLine(PictureFileCode code, const std::string& name) {
  const std::string cause = Cause(code, name);
  if (cause.empty()) return {};
  return PrintableText(name) + ": " + PrintableText(cause);
}

}  // namespace px
