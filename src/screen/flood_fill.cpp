#include "screen/flood_fill.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "screen/flood_fill_work.h"

namespace px {
namespace {

// One FloodFill call. A pixel is open when it lies in the clip rectangle, is not the border
// colour and has not been reached yet; the colour it holds otherwise does not matter, so pixels
// already in the fill colour are passed through like any other. Reaching a pixel claims the whole
// open span around it at once (filled, marked, queued), so every span is queued once, the queue
// never holds more than kMaxFillSpans, and each pixel is read a bounded number of times: by the
// claim of its own span and by the scans of the spans above and below it.
class Filler {
 public:
  Filler(Vga& vga, uint8_t border, uint8_t fill)
      : m_screen(vga.Memory().data()),
        m_reached(vga.FillWork().reached),
        m_pending(vga.FillWork().pending),
        m_border(border),
        m_fill(fill) {
    const ClipRectangle& clip = vga.ClipRect();
    m_left = clip.left;
    m_right = std::min<int32_t>(clip.right, kScreenWidth - 1);
    m_top = clip.top;
    m_bottom = std::min<int32_t>(clip.bottom, kScreenHeight - 1);
  }

  bool Contains(int32_t x, int32_t y) const {
    return x >= m_left && x <= m_right && y >= m_top && y <= m_bottom;
  }

  uint8_t At(int32_t x, int32_t y) const { return m_screen[Offset(x, y)]; }

  void Run(int32_t x, int32_t y) {
    m_reached.reset();
    m_pending.clear();
    if (m_pending.capacity() < kMaxFillSpans) m_pending.reserve(kMaxFillSpans);
    Claim(x, y);
    while (!m_pending.empty()) {
      const FillSpan span = m_pending.back();
      m_pending.pop_back();
      ScanRow(span, span.y - 1);
      ScanRow(span, span.y + 1);
    }
  }

 private:
  static std::size_t Offset(int32_t x, int32_t y) {
    return static_cast<std::size_t>(y) * kScreenWidth + static_cast<std::size_t>(x);
  }

  // Called only for columns inside the clip rectangle.
  bool Open(int32_t x, int32_t y) const {
    const std::size_t at = Offset(x, y);
    return !m_reached[at] && m_screen[at] != m_border;
  }

  // Fills, marks and queues the open span through the open pixel (x, y); returns its right end.
  int32_t Claim(int32_t x, int32_t y) {
    int32_t left = x;
    while (left > m_left && Open(left - 1, y)) --left;
    int32_t right = x;
    while (right < m_right && Open(right + 1, y)) ++right;
    for (int32_t i = left; i <= right; ++i) {
      const std::size_t at = Offset(i, y);
      m_reached[at] = true;
      m_screen[at] = m_fill;
    }
    m_pending.push_back(
        {static_cast<int16_t>(left), static_cast<int16_t>(right), static_cast<int16_t>(y)});
    return right;
  }

  // Claims every open span of row y that touches the columns of the span.
  void ScanRow(const FillSpan& span, int32_t y) {
    if (y < m_top || y > m_bottom) return;
    for (int32_t x = span.left; x <= span.right; ++x) {
      if (Open(x, y)) x = Claim(x, y);
    }
  }

  uint8_t* m_screen;
  std::bitset<kScreenBytes>& m_reached;
  std::vector<FillSpan>& m_pending;
  uint8_t m_border;
  uint8_t m_fill;
  int32_t m_left = 0;
  int32_t m_right = 0;
  int32_t m_top = 0;
  int32_t m_bottom = 0;
};

}  // namespace

void FloodFill(Vga& vga, int16_t x, int16_t y, uint8_t border, uint8_t fill) {
  Filler filler(vga, border, fill);
  // A seed outside the clip rectangle fills nothing: no row or column outside it is ever touched.
  if (!filler.Contains(x, y)) return;
  if (filler.At(x, y) == border) return;
  filler.Run(x, y);
}

}  // namespace px
