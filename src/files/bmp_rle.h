#pragma once
// Run-length encoded BMP pixel data (RLE8 and RLE4), decoded row by row with every run and move
// checked against the picture.

#include <cstddef>
#include <cstdint>
#include <span>

namespace px {

class ByteSource;

// Takes the decoded rows in the order they are stored in the file.
class BmpRowSink {
 public:
  virtual ~BmpRowSink() = default;
  // `stored_row` counts from the first row in the file; `pixels` holds the row's colour indices,
  // 0 where the data gave none. Each row comes at most once and in increasing order; a row the
  // data skips or never reaches does not come at all and is all 0.
  virtual void Row(std::size_t stored_row, std::span<const uint8_t> pixels) = 0;
};

// Decodes the RLE8 (`bits` 8) or RLE4 (`bits` 4) data that `source` holds from its current
// position, for a bitmap of `width` x `rows` pixels (both at least 1). `data_bytes`, the size of
// that data, only bounds the block it is read in: the data is read to its end in any case.
//
// Runs, literal runs, end of line, moves and end of bitmap are read as the format defines them.
// Pixels of runs that lie right of the last column are dropped (writers encode a row's padding
// as pixels). An end of line on the last row or a move out of the picture (past its right edge,
// below its last row) ends the decoding, as do the end of the data and the end-of-bitmap mark:
// the rest stays 0.
void DecodeBmpRle(ByteSource& source, std::size_t data_bytes, int bits, std::size_t width,
                  std::size_t rows, BmpRowSink& sink);

}  // namespace px
