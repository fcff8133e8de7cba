#pragma once
// The help file's text: a DOS text file of lines numbered from 1, read whole into memory once,
// so that showing a row never reopens the file. A topic is the run of lines from its first line
// up to the first following line that equals the end marker exactly, or to the end of the file.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace px {

class ByteSource;

// Lines a list can ever ask for: a topic starts at a 16-bit line number and runs for at most
// 32767 lines (a list's item count is signed 16-bit). Lines past this are never shown or counted.
inline constexpr int32_t kHelpLinesKept = 65535 + 32767 - 1;
inline constexpr int16_t kMaxTopicLines = 32767;

class HelpFileText {
 public:
  // Reads the file's lines (each cut to 255 characters) and closes it. Returns 0, or the error
  // number of the failed open, or the read fault; after a failure no lines are held.
  uint16_t Load(const std::string& name);
  // The same from a byte source (a file already open, or memory): returns 0 or its fault.
  uint16_t Load(ByteSource& source);
  // Holds `lines` instead of a file's (tests and the fuzz target build help texts in memory).
  void SetLines(std::vector<std::string> lines);

  int32_t LineCount() const { return static_cast<int32_t>(m_lines.size()); }
  // Line n, 1-based; empty for a line before the first or past the last.
  std::string_view ReadTextLine(int32_t n) const;
  // The number of lines from line `topic` onwards before the first line equal to `marker`
  // (0 when line `topic` is itself a marker). The count stops at the end of the file, so a topic
  // without its marker runs to the last line, and a topic line beyond the file has no lines.
  int16_t HelpTopicLength(int32_t topic, std::string_view marker) const;

 private:
  std::vector<std::string> m_lines;
};

}  // namespace px
