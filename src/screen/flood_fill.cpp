#include "screen/flood_fill.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace px {
namespace {

// The lists start with room for the usual case (160 seeds in a row, 100 seeds for the opposite
// direction) and grow when a shape has more, so that every fill completes.
constexpr std::size_t kRowSeedCapacity = 160;
constexpr std::size_t kTurnSeedCapacity = 100;

struct TurnSeed {
  int32_t x;
  int32_t y;
};

// The state of one FloodFill call: the screen bounds it may touch, the colours, the present
// direction and the four seed lists.
class Filler {
 public:
  Filler(Vga& vga, uint8_t border, uint8_t fill)
      : m_screen(vga.Memory().data()), m_border(border), m_fill(fill) {
    const ClipRectangle& clip = vga.ClipRect();
    m_left = clip.left;
    m_right = std::min<int32_t>(clip.right, kScreenWidth - 1);
    m_top = clip.top;
    m_bottom = std::min<int32_t>(clip.bottom, kScreenHeight - 1);
    m_row_current.reserve(kRowSeedCapacity);
    m_row_next.reserve(kRowSeedCapacity);
    m_turn_pending.reserve(kTurnSeedCapacity);
    m_turn_collecting.reserve(kTurnSeedCapacity);
  }

  bool Contains(int32_t x, int32_t y) const {
    return x >= m_left && x <= m_right && y >= m_top && y <= m_bottom;
  }

  uint8_t At(int32_t x, int32_t y) const {
    return m_screen[static_cast<std::size_t>(y) * kScreenWidth + static_cast<std::size_t>(x)];
  }

  void Run(int32_t x, int32_t y) {
    m_direction = -1;
    FillDirection(x, y);
    while (!m_turn_collecting.empty()) {
      std::swap(m_turn_pending, m_turn_collecting);
      m_direction = -m_direction;
      while (!m_turn_pending.empty()) {
        const TurnSeed seed = m_turn_pending.back();
        FillDirection(seed.x, seed.y);
        m_turn_pending.pop_back();
      }
    }
  }

 private:
  void Set(int32_t x, int32_t y) {
    m_screen[static_cast<std::size_t>(y) * kScreenWidth + static_cast<std::size_t>(x)] = m_fill;
  }

  // Fills the span through (x, y) and leaves one seed at the left end of every run of eligible
  // pixels in the two neighbouring rows.
  void ScanSpan(int32_t x, int32_t y) {
    // Only the border colour stops the walk to the left; filled pixels do not.
    while (x - 1 >= m_left && At(x - 1, y) != m_border) --x;
    bool row_flag = true;
    bool turn_flag = true;
    const int32_t ahead = y + m_direction;
    const int32_t behind = y - m_direction;
    const bool ahead_in = ahead >= m_top && ahead <= m_bottom;
    const bool behind_in = behind >= m_top && behind <= m_bottom;
    do {
      Set(x, y);
      if (ahead_in && At(x, ahead) != m_border) {
        if (row_flag) {
          m_row_next.push_back(x);
          row_flag = false;
        }
      } else {
        row_flag = true;
      }
      if (behind_in && At(x, behind) != m_border && At(x, behind) != m_fill) {
        if (turn_flag) {
          m_turn_collecting.push_back({x, behind});
          turn_flag = false;
        }
      } else {
        turn_flag = true;
      }
      ++x;
    } while (x <= m_right && At(x, y) != m_border && At(x, y) != m_fill);
  }

  // Fills from (x, y) row by row in the present direction as far as the area reaches.
  void FillDirection(int32_t x, int32_t y) {
    m_row_current.clear();
    m_row_next.clear();
    ScanSpan(x, y);
    y += m_direction;
    do {
      std::swap(m_row_current, m_row_next);
      while (!m_row_current.empty()) {
        const int32_t seed_x = m_row_current.back();
        ScanSpan(seed_x, y);
        m_row_current.pop_back();
      }
      y += m_direction;
    } while (!m_row_next.empty());
  }

  uint8_t* m_screen;
  uint8_t m_border;
  uint8_t m_fill;
  int32_t m_left = 0;
  int32_t m_right = 0;
  int32_t m_top = 0;
  int32_t m_bottom = 0;
  int32_t m_direction = -1;
  std::vector<int32_t> m_row_current;
  std::vector<int32_t> m_row_next;
  std::vector<TurnSeed> m_turn_pending;
  std::vector<TurnSeed> m_turn_collecting;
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
