/*
 * Holds a help text in memory as numbered lines and measures topics in it; both loads and SetLines
 * replace whatever was held, and the lookups then work on memory alone.
 */
#include "toolkit/help_text.h"

#include <algorithm>

#include "files/file_services.h"

namespace px {
namespace {

// The lines of an open reader, up to the last a list can ask for; none after a failed read.
uint16_t ReadLines(TextFileReader& reader, std::vector<std::string>& lines) {
  while (!reader.AtEnd() && lines.size() < std::size_t{kHelpLinesKept}) {
    lines.push_back(reader.ReadLine());
  }
  // Close reports a read fault met along the way, so a partly read file is dropped whole instead
  // of being shown cut short.
  const uint16_t closed = reader.Close();
  if (closed != kErrorNone) lines.clear();
  return closed;
}

}  // namespace

uint16_t HelpFileText::Load(const std::string& name) {
  m_lines.clear();
  TextFileReader reader;
  const uint16_t opened = reader.Open(name);
  if (opened != kErrorNone) return opened;
  return ReadLines(reader, m_lines);
}

uint16_t HelpFileText::Load(ByteSource& source) {
  m_lines.clear();
  TextFileReader reader;
  reader.Open(source);
  return ReadLines(reader, m_lines);
}

void HelpFileText::SetLines(std::vector<std::string> lines) {
  m_lines = std::move(lines);
  if (LineCount() > kHelpLinesKept) m_lines.resize(kHelpLinesKept);
}

std::string_view HelpFileText::ReadTextLine(int32_t n) const {
  if (n < 1 || n > LineCount()) return {};
  return m_lines[static_cast<std::size_t>(n - 1)];
}

int16_t HelpFileText::HelpTopicLength(int32_t topic, std::string_view marker) const {
  if (topic < 1) return 0;
  const int32_t last = std::min(LineCount(), topic + int32_t{kMaxTopicLines} - 1);
  int32_t line = topic;
  while (line <= last && ReadTextLine(line) != marker) ++line;
  return static_cast<int16_t>(line - topic);
}

}  // namespace px
