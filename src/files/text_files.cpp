#include <string>

#include "files/file_services.h"

namespace px {

namespace {

constexpr std::size_t kTextChunkBytes = 4096;
// DOS text lines were read into strings of at most 255 characters.
constexpr std::size_t kMaxLineChars = 255;

}  // namespace

uint16_t TextFileReader::Open(const std::string& name) {
  m_buffer.clear();
  m_pos = 0;
  m_eof = false;
  const uint16_t code = m_file.OpenRead(name);
  if (code != kErrorNone) {
    m_eof = true;
    return code;
  }
  Refill();
  return kErrorNone;
}

void TextFileReader::Refill() {
  if (m_pos < m_buffer.size() || m_eof) return;
  m_buffer.resize(kTextChunkBytes);
  m_buffer.resize(m_file.IsOpen() ? m_file.Read(m_buffer.data(), m_buffer.size()) : 0);
  m_pos = 0;
  if (m_buffer.empty()) m_eof = true;
}

std::string TextFileReader::ReadLine() {
  // One character more than a line keeps, so that the CR of a CR LF ending can be told apart.
  std::string line;
  bool ended_by_lf = false;
  while (!AtEnd()) {
    const char c = m_buffer[m_pos++];
    Refill();
    if (c == '\n') {
      ended_by_lf = true;
      break;
    }
    if (line.size() <= kMaxLineChars) line.push_back(c);
  }
  if (ended_by_lf && !line.empty() && line.back() == '\r') line.pop_back();
  if (line.size() > kMaxLineChars) line.resize(kMaxLineChars);
  return line;
}

bool TextFileReader::AtEnd() const {
  return m_eof && m_pos >= m_buffer.size();
}

uint16_t TextFileReader::Close() {
  m_buffer.clear();
  m_pos = 0;
  m_eof = true;
  return m_file.Close();
}

uint16_t TextFileWriter::Create(const std::string& name) {
  return m_file.Create(name);
}

void TextFileWriter::WriteLine(std::string_view line) {
  std::string out(line);
  out += "\r\n";
  m_file.Write(out.data(), out.size());
}

uint16_t TextFileWriter::Close() {
  return m_file.Close();
}

}  // namespace px
