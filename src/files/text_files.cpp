/*
 * Reads text line by line through a chunk buffer, and writes text by collecting it whole in
 * memory. The reader takes a named file or a caller's byte source and refills its buffer as soon
 * as it runs dry, so the end is known before the next line is asked for. The writer tests its
 * target at creation but saves only when closed, in one call.
 */
#include <algorithm>
#include <cstring>
#include <string>
#include <utility>

#include "files/file_services.h"
#include "files/safe_save.h"

namespace px {

namespace {

constexpr std::size_t kTextChunkBytes = 4096;
// DOS text lines were read into strings of at most 255 characters.
constexpr std::size_t kMaxLineChars = 255;

}  // namespace

void TextFileReader::Reset() {
  m_file.Close();
  m_external = nullptr;
  m_open = false;
  m_buffer.clear();
  m_pos = 0;
  // A closed reader counts as being at its end, so ReadLine then returns an empty line without
  // reading.
  m_eof = true;
}

uint16_t TextFileReader::Open(const std::string& name) {
  Reset();
  const uint16_t code = m_file.OpenRead(name);
  if (code != kErrorNone) return code;
  m_open = true;
  m_eof = false;
  Refill();
  return kErrorNone;
}

void TextFileReader::Open(ByteSource& source) {
  Reset();
  // The source is only pointed to, so it must stay alive until Close or the next Open.
  m_external = &source;
  m_open = true;
  m_eof = false;
  Refill();
}

void TextFileReader::Refill() {
  if (m_pos < m_buffer.size() || m_eof) return;
  ByteSource& source = m_external != nullptr ? *m_external : m_file;
  m_buffer.resize(kTextChunkBytes);
  // A short read just shrinks the chunk; only an empty one marks the end.
  m_buffer.resize(m_open ? source.Read(m_buffer.data(), m_buffer.size()) : 0);
  m_pos = 0;
  if (m_buffer.empty()) m_eof = true;
}

std::string TextFileReader::ReadLine() {
  // One character more than a line keeps, so that the CR of a CR LF ending can be told apart.
  std::string line;
  bool ended_by_lf = false;
  while (!AtEnd()) {
    // The rest of the line in this chunk, found with one search rather than byte by byte.
    const char* start = m_buffer.data() + m_pos;
    const std::size_t left = m_buffer.size() - m_pos;
    const auto* lf = static_cast<const char*>(std::memchr(start, '\n', left));
    const std::size_t length = lf != nullptr ? static_cast<std::size_t>(lf - start) : left;
    if (line.size() <= kMaxLineChars) {
      line.append(start, std::min(length, kMaxLineChars + 1 - line.size()));
    }
    m_pos += length;
    if (lf != nullptr) {
      ++m_pos;
      ended_by_lf = true;
    }
    Refill();
    if (ended_by_lf) break;
  }
  if (ended_by_lf && !line.empty() && line.back() == '\r') line.pop_back();
  // With 255 characters and CR LF, 256 are kept, the CR is dropped and 255 return; of 300
  // characters, the 256th is cut here and the rest was skipped above.
  if (line.size() > kMaxLineChars) line.resize(kMaxLineChars);
  return line;
}

bool TextFileReader::AtEnd() const {
  return m_eof && m_pos >= m_buffer.size();
}

uint16_t TextFileReader::Close() {
  // Taken before Reset, which drops the pointer to the source.
  const uint16_t fault = m_external != nullptr ? m_external->Fault() : kErrorNone;
  const uint16_t closed = m_file.Close();
  Reset();
  return fault != kErrorNone ? fault : closed;
}

uint16_t TextFileWriter::Create(const std::string& name) {
  m_name = name;
  m_text.clear();
  m_created = true;
  m_create_error = SaveTargetError(name);
  return m_create_error;
}

void TextFileWriter::WriteLine(std::string_view line) {
  m_text.append(line);
  m_text += "\r\n";
}

uint16_t TextFileWriter::Close() {
  if (!m_created) return kErrorNone;
  m_created = false;
  std::string text = std::move(m_text);
  m_text.clear();
  // A refused Create is reported again here and the text is dropped without trying to save.
  if (m_create_error != kErrorNone) return m_create_error;
  return SaveFileSafely(m_name,
                        std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

}  // namespace px
