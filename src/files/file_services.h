#pragma once
// File and directory services over the host file system, with DOS's error numbers.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "files/byte_source.h"

namespace px {

// Error numbers of opening and creating, as DOS reported them.
inline constexpr uint16_t kErrorNone = 0;
inline constexpr uint16_t kErrorFileNotFound = 2;
inline constexpr uint16_t kErrorPathNotFound = 3;
inline constexpr uint16_t kErrorTooManyOpenFiles = 4;
inline constexpr uint16_t kErrorAccessDenied = 5;
inline constexpr uint16_t kErrorInvalidAccess = 12;
// Failures after a successful open (DOS's write and read faults): outside every text table, so
// they read "Error" and are never mistaken for success.
inline constexpr uint16_t kErrorWriteFault = 29;
inline constexpr uint16_t kErrorReadFault = 30;
// Other host conditions of opening become kErrorHostBase + errno, clear of every table.
inline constexpr uint16_t kErrorHostBase = 1000;

// The texts every file layer gives the numbers of failed opens; any other code reads "Error".
std::string_view OpenErrorText(uint16_t code);

// One entry of a file layer's own text table.
template <typename Code>
struct CodeText {
  Code code;
  std::string_view text;
};

// A file layer's text for its code: its own table first (its own codes, and any open error it
// names its own way), then the texts of failed opens, then "Error".
template <typename Code, std::size_t N>
std::string_view LayerErrorText(const CodeText<Code> (&own)[N], Code code) {
  for (const CodeText<Code>& entry : own) {
    if (entry.code == code) return entry.text;
  }
  return OpenErrorText(static_cast<uint16_t>(code));
}

// A file-services number as the result code of one file layer (PictureFileCode, PaletteFileCode,
// FontCode): the number is kept, only its type says which layer's text table it belongs to.
template <typename Code>
requires std::is_enum_v<Code>
constexpr Code FileCode(uint16_t file_error) {
  return static_cast<Code>(file_error);
}

// Maps a host errno of open() or creat() onto the numbers above; other conditions keep a number
// of their own outside the tables.
uint16_t ErrorNumberFromErrno(int err);

// The file layers' extension test: true when `name` (directory included) contains
// `lower_extension` (".vga") or its upper-case form (".VGA") anywhere. Mixed case (".Vga") fails.
bool NameHasExtension(std::string_view name, std::string_view lower_extension);

// A binary file, opened for reading or created (truncated). Move-only; closes itself. Saves go
// through SaveFileSafely, which never uses Create (a plain truncating create, kept for tests).
class File final : public ByteSource {
 public:
  File() = default;
  ~File();
  File(const File&) = delete;
  File& operator=(const File&) = delete;
  File(File&& other) noexcept;
  File& operator=(File&& other) noexcept;

  // Both return 0 or the error number of the failed open. OpenRead takes regular files only: a
  // directory, a named pipe or a device is refused with 5, without waiting on it.
  uint16_t OpenRead(const std::string& name);
  uint16_t Create(const std::string& name);

  // Returns the number of bytes read; fewer than n at the end of the file is not an error.
  std::size_t Read(void* buffer, std::size_t n) override;
  // Writes all n bytes or records a fault.
  void Write(const void* buffer, std::size_t n);
  // Size in bytes, or -1 after recording a fault. A regular file opened for reading gives the
  // size the open found, without asking the system again.
  int64_t Size() override;
  // Moves to a byte position from the start; a failure is recorded as a fault. In a regular file
  // opened for reading, a move to where the reading already is costs nothing.
  void Seek(int64_t position) override;
  // The fault recorded since the open (0 while all went well).
  uint16_t Fault() const override { return m_fault; }
  // Closes and returns 0, or the fault (kErrorReadFault / kErrorWriteFault) of any failure since
  // the open, the close included.
  uint16_t Close();

  bool IsOpen() const { return m_fd >= 0; }

 private:
  uint16_t FaultKind() const { return m_writing ? kErrorWriteFault : kErrorReadFault; }

  int m_fd = -1;
  uint16_t m_fault = 0;
  bool m_writing = false;
  // Kept only for a regular file opened for reading (else -1): its size as the open found it,
  // and the position, which only this object's reads and seeks move. (A file that another
  // program rewrites while it is read was never guarded against.)
  int64_t m_regular_size = -1;
  int64_t m_position = -1;
};

// A text file read by lines: lines end with CR LF (a lone LF is accepted too); a line is cut at
// 255 characters; reading past the last line gives empty lines.
class TextFileReader {
 public:
  // Reads the file `name`; returns 0 or the error number of the open.
  uint16_t Open(const std::string& name);
  // Reads from `source` (from its current position) instead; the source must outlive the reading.
  void Open(ByteSource& source);
  std::string ReadLine();
  bool AtEnd() const;
  // Returns 0, or the fault of a failed read or close.
  uint16_t Close();

 private:
  // Reads the next chunk once the current one is used up, so that AtEnd is known at all times.
  void Refill();
  void Reset();

  File m_file;
  ByteSource* m_external = nullptr;
  bool m_open = false;
  std::vector<char> m_buffer;
  std::size_t m_pos = 0;
  bool m_eof = false;
};

// A text file written by lines, each followed by CR LF. The lines are gathered in memory and
// written at Close in one SaveFileSafely, so a failed write keeps the old file.
class TextFileWriter {
 public:
  // Returns 0, or the error number a save of `name` meets at its start; then nothing is written.
  uint16_t Create(const std::string& name);
  void WriteLine(std::string_view line);
  // Writes the file; returns 0 or the error of the save.
  uint16_t Close();

 private:
  std::string m_name;
  std::string m_text;
  uint16_t m_create_error = 0;
  bool m_created = false;
};

// A search pattern split into its directory part (empty, or ending in "/") and the name mask after
// the last "/".
struct SearchPattern {
  std::string_view directory;
  std::string_view mask;
};
SearchPattern SplitSearchPattern(std::string_view pattern);

// True when anything (a file, a directory, a link, even a broken one) has the name `name`.
bool NameExists(const std::string& name);

// Directory search: `pattern` is a directory path (may be empty, relative or absolute, ending in
// "/") followed by a name with the wildcards "*" and "?", matched case-insensitively as DOS did.
// Yields the bare names of regular, non-hidden files, in the order the directory gives them.
std::vector<std::string> FindFiles(std::string_view pattern);

// True when `name` matches the DOS wildcard `pattern` ("*" any run, "?" one character),
// ignoring the case of ASCII letters. As on DOS, a pattern ending in ".*" also matches a name
// without any extension, so "*.*" matches every name.
bool WildcardMatch(std::string_view pattern, std::string_view name);

}  // namespace px
