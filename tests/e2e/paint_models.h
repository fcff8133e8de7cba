#pragma once
// Independent models of what the Editor's tools leave on the picture, written from the rules of
// the drawing operations rather than with the screen layer, so that a whole-program run can be
// checked against them: Bresenham lines, rectangle outlines and insides, stamps cut at the
// screen's edges, and the fill inside a closed outline.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <utility>
#include <vector>

namespace px::test {

using ModelPoint = std::pair<int, int>;
using ModelPixels = std::set<ModelPoint>;

inline bool OnModelScreen(int x, int y) {
  return x >= 0 && x < 320 && y >= 0 && y < 200;
}

// The line drawn downwards from its upper end; at an error of zero or more the minor axis steps.
inline ModelPixels ModelLine(int x1, int y1, int x2, int y2) {
  if (y1 > y2) {
    std::swap(x1, x2);
    std::swap(y1, y2);
  }
  const int dx = std::abs(x2 - x1);
  const int dy = y2 - y1;
  const int sx = x2 > x1 ? 1 : -1;
  ModelPixels out;
  int x = x1;
  int y = y1;
  const auto plot = [&] {
    if (OnModelScreen(x, y)) out.insert({x, y});
  };
  plot();
  if (dx > dy) {
    int error = 2 * dy - dx;
    for (int i = 0; i < dx; ++i) {
      if (error >= 0) {
        ++y;
        error -= 2 * dx;
      }
      error += 2 * dy;
      x += sx;
      plot();
    }
  } else {
    int error = 2 * dx - dy;
    for (int i = 0; i < dy; ++i) {
      if (error >= 0) {
        x += sx;
        error -= 2 * dy;
      }
      error += 2 * dx;
      ++y;
      plot();
    }
  }
  return out;
}

// Every pixel of the rectangle spanned by two corners, cut at the screen's edges.
inline ModelPixels ModelRect(int x1, int y1, int x2, int y2) {
  ModelPixels out;
  for (int y = std::min(y1, y2); y <= std::max(y1, y2); ++y) {
    for (int x = std::min(x1, x2); x <= std::max(x1, x2); ++x) {
      if (OnModelScreen(x, y)) out.insert({x, y});
    }
  }
  return out;
}

// The one-pixel outline of that rectangle.
inline ModelPixels ModelOutline(int x1, int y1, int x2, int y2) {
  ModelPixels out;
  for (const ModelPoint& p : ModelRect(x1, y1, x2, y2)) {
    if (p.first == std::min(x1, x2) || p.first == std::max(x1, x2) ||
        p.second == std::min(y1, y2) || p.second == std::max(y1, y2)) {
      out.insert(p);
    }
  }
  return out;
}

inline void AddPixels(ModelPixels& to, const ModelPixels& from) {
  to.insert(from.begin(), from.end());
}

}  // namespace px::test
