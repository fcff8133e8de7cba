#include "files/bmp_rle.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

#include "files/byte_source.h"

namespace px {

namespace {

// Sequential bytes of a source, fetched a block at a time: a file of run-length data is read in a
// few large reads. The block is no larger than the data, so a small bitmap costs a small block.
class ByteStream {
 public:
  ByteStream(ByteSource& source, std::size_t data_bytes)
      : m_source(source), m_block(std::clamp<std::size_t>(data_bytes, 1, 64 * 1024)) {}

  // The next byte, or -1 at the end of the data.
  int Next() {
    if (m_pos == m_length && !Fill()) return -1;
    return m_block[m_pos++];
  }

  // The next `n` bytes into `out`; fewer at the end of the data. Returns how many came.
  std::size_t NextBytes(uint8_t* out, std::size_t n) {
    std::size_t got = 0;
    while (got < n && (m_pos < m_length || Fill())) {
      const std::size_t take = std::min(n - got, m_length - m_pos);
      std::memcpy(out + got, m_block.data() + m_pos, take);
      m_pos += take;
      got += take;
    }
    return got;
  }

 private:
  // The next block; false at the end of the data.
  bool Fill() {
    if (m_ended) return false;
    m_length = m_source.Read(m_block.data(), m_block.size());
    m_pos = 0;
    if (m_length == 0) m_ended = true;
    return !m_ended;
  }

  ByteSource& m_source;
  std::vector<uint8_t> m_block;
  std::size_t m_pos = 0;
  std::size_t m_length = 0;
  bool m_ended = false;
};

// `count` pixels alternating between `first` and `second`, first `first`.
void FillAlternating(uint8_t* pixels, std::size_t count, uint8_t first, uint8_t second) {
  for (std::size_t i = 0; i < count; ++i) pixels[i] = (i & 1) != 0 ? second : first;
}

// The current row of the decoding and the column where the next pixel goes.
class RowCursor {
 public:
  RowCursor(std::size_t width, std::size_t rows, BmpRowSink& sink)
      : m_row(width, 0), m_rows(rows), m_sink(sink) {}

  std::size_t X() const { return m_x; }
  std::size_t Y() const { return m_y; }
  // A pixel at the cursor; right of the last column it is dropped (writers encode the padding of
  // a row as pixels, ImageMagick for one).
  void Put(uint8_t value) {
    if (m_x < m_row.size()) {
      m_row[m_x] = value;
      m_dirty = std::max(m_dirty, m_x + 1);
    }
    ++m_x;
  }

  // `count` pixels at the cursor, as `count` calls of Put would set them.
  void PutBytes(const uint8_t* pixels, std::size_t count) {
    if (m_x < m_row.size()) {
      const std::size_t fit = std::min(count, m_row.size() - m_x);
      if (fit > 0) {
        std::memcpy(m_row.data() + m_x, pixels, fit);
        m_dirty = std::max(m_dirty, m_x + fit);
      }
    }
    m_x += count;
  }

  // `count` pixels alternating between `first` and `second`, first `first`, filled a row at a
  // time rather than pixel by pixel; those right of the last column are dropped.
  void PutRun(std::size_t count, uint8_t first, uint8_t second) {
    const std::size_t end = std::min(m_x + count, m_row.size());
    if (m_x < end) {
      if (first == second) {
        std::memset(m_row.data() + m_x, first, end - m_x);
      } else {
        FillAlternating(m_row.data() + m_x, end - m_x, first, second);
      }
      m_dirty = std::max(m_dirty, end);
    }
    m_x += count;
  }

  // Hands the current row on and starts row y at column x (y greater than the current row).
  void MoveTo(std::size_t x, std::size_t y) {
    if (y != m_y) {
      Deliver();
      m_y = y;
    }
    m_x = x;
  }

  // Hands on the row the decoding ended in.
  void Finish() {
    if (m_y < m_rows) Deliver();
  }

 private:
  void Deliver() {
    m_sink.Row(m_y, m_row);
    // Only the part written is cleared, so that rows of a wide, sparse bitmap cost what they
    // hold, not their width.
    std::fill_n(m_row.begin(), m_dirty, uint8_t{0});
    m_dirty = 0;
  }

  std::vector<uint8_t> m_row;
  std::size_t m_rows;
  BmpRowSink& m_sink;
  std::size_t m_x = 0;
  std::size_t m_y = 0;
  std::size_t m_dirty = 0;
};

// RLE escape codes, after a 0 count byte.
constexpr int kEndOfLine = 0;
constexpr int kEndOfBitmap = 1;
constexpr int kMove = 2;

}  // namespace

void DecodeBmpRle(ByteSource& source, std::size_t data_bytes, int bits, std::size_t width,
                  std::size_t rows, BmpRowSink& sink) {
  ByteStream in(source, data_bytes);
  RowCursor cursor(width, rows, sink);
  const bool four_bits = bits == 4;
  for (;;) {
    const int count = in.Next();
    const int value = in.Next();
    if (count < 0 || value < 0) break;
    if (count > 0) {
      // A run of one index (RLE8) or of two alternating ones, high nibble first (RLE4).
      const auto byte = static_cast<uint8_t>(value);
      if (four_bits) {
        cursor.PutRun(static_cast<std::size_t>(count), byte >> 4, byte & 0x0F);
      } else {
        cursor.PutRun(static_cast<std::size_t>(count), byte, byte);
      }
      continue;
    }
    if (value == kEndOfLine) {
      if (cursor.Y() + 1 >= rows) break;
      cursor.MoveTo(0, cursor.Y() + 1);
      continue;
    }
    if (value == kEndOfBitmap) break;
    if (value == kMove) {
      const int dx = in.Next();
      const int dy = in.Next();
      if (dx < 0 || dy < 0) break;
      const std::size_t x = cursor.X() + static_cast<std::size_t>(dx);
      const std::size_t y = cursor.Y() + static_cast<std::size_t>(dy);
      if (x > width || y >= rows) break;
      cursor.MoveTo(x, y);
      continue;
    }
    // A literal run of `value` pixels, padded to a whole number of 16-bit words; the pixels the
    // data still holds are put even when it ends inside the run.
    const auto literal_bytes = static_cast<std::size_t>(four_bits ? (value + 1) / 2 : value);
    std::array<uint8_t, 255> bytes{};
    const std::size_t got = in.NextBytes(bytes.data(), literal_bytes);
    if (!four_bits) {
      cursor.PutBytes(bytes.data(), got);
    } else {
      for (std::size_t i = 0; i < got; ++i) {
        cursor.Put(static_cast<uint8_t>(bytes[i] >> 4));
        if (2 * i + 1 < static_cast<std::size_t>(value)) {
          cursor.Put(static_cast<uint8_t>(bytes[i] & 0x0F));
        }
      }
    }
    if (got < literal_bytes || ((literal_bytes & 1) != 0 && in.Next() < 0)) break;
  }
  cursor.Finish();
}

}  // namespace px
