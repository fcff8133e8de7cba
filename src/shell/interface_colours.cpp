#include "shell/interface_colours.h"

#include <climits>
#include <cstdint>
#include <initializer_list>
#include <optional>

#include "toolkit/toolkit.h"

namespace px {

namespace {

// One palette entry unpacked from its three consecutive bytes; the tests treat 63 as full
// intensity.
struct Rgb {
  uint8_t r;
  uint8_t g;
  uint8_t b;
};

using ColourTest = bool (*)(Rgb c);

// The lowest entry that passes the first test any entry passes; each test is a whole pass over
// the 256 entries before the next is tried.
std::optional<uint8_t> Search(const Palette& palette, std::initializer_list<ColourTest> tests) {
  // The tests are the outer loop so that an exact match at entry 200 wins over a loose match at
  // entry 3.
  for (const ColourTest test : tests) {
    for (int i = 0; i < 256; ++i) {
      const Rgb c{palette[i * 3], palette[i * 3 + 1], palette[i * 3 + 2]};
      if (test(c)) return static_cast<uint8_t>(i);
    }
  }
  return std::nullopt;
}

// The entry nearest to `wanted` by the sum of the squared differences of the components, the
// lowest on a tie; entries of the colour `avoid` only when the palette has no other.
uint8_t Nearest(const Palette& palette, Rgb wanted, std::optional<Rgb> avoid = std::nullopt) {
  int best = -1;
  int best_distance = INT_MAX;
  for (int i = 0; i < 256; ++i) {
    const Rgb c{palette[i * 3], palette[i * 3 + 1], palette[i * 3 + 2]};
    if (avoid && c.r == avoid->r && c.g == avoid->g && c.b == avoid->b) continue;
    const int dr = c.r - wanted.r;
    const int dg = c.g - wanted.g;
    const int db = c.b - wanted.b;
    const int distance = dr * dr + dg * dg + db * db;
    if (distance < best_distance) {
      best = i;
      best_distance = distance;
    }
  }
  if (best < 0) return Nearest(palette, wanted);
  return static_cast<uint8_t>(best);
}

// Search, or where no test finds an entry the one nearest to `wanted`: an index kept from the
// last palette may be any colour in this one, black text on black.
uint8_t SearchOrNearest(const Palette& palette, Rgb wanted, std::initializer_list<ColourTest> tests,
                        std::optional<Rgb> avoid = std::nullopt) {
  const std::optional<uint8_t> found = Search(palette, tests);
  return found ? *found : Nearest(palette, wanted, avoid);
}

Rgb ColourOf(const Palette& palette, uint8_t index) {
  return {palette[index * 3u], palette[index * 3u + 1], palette[index * 3u + 2]};
}

constexpr bool Is(Rgb c, uint8_t r, uint8_t g, uint8_t b) {
  return c.r == r && c.g == g && c.b == b;
}

constexpr bool Within(uint8_t v, uint8_t low, uint8_t high) {
  return v >= low && v <= high;
}

}  // namespace

void PickInterfaceColours(const Palette& palette, Toolkit& tk) {
  tk.TextColour = SearchOrNearest(palette, {0, 0, 0},
                                  {
                                      [](Rgb c) { return Is(c, 0, 0, 0); },
                                      [](Rgb c) { return c.r < 17 && c.g < 17 && c.b < 17; },
                                  });
  tk.LightColour = SearchOrNearest(palette, {63, 63, 63},
                                   {
                                       [](Rgb c) { return Is(c, 63, 63, 63); },
                                       [](Rgb c) { return c.r > 50 && c.g > 50 && c.b > 50; },
                                   });
  tk.TitleColour = Search(palette, {
                                       [](Rgb c) { return Is(c, 0, 0, 32); },
                                       [](Rgb c) { return Is(c, 0, 0, 42); },
                                       [](Rgb c) {
                                         const int dominant = 3 * c.b / 4;
                                         return c.b >= 32 && c.r < dominant && c.g < dominant;
                                       },
                                   })
                       .value_or(tk.TextColour);
  // Edges and the marks of check and radio items are drawn in the shadow colour on light
  // ground: a nearest shadow of the light colour itself would hide them.
  tk.ShadowColour = SearchOrNearest(
      palette, {32, 32, 32},
      {
          [](Rgb c) { return Is(c, 32, 32, 32); },
          [](Rgb c) { return Is(c, 21, 21, 21); },
          [](Rgb c) { return Within(c.r, 18, 32) && Within(c.g, 18, 32) && Within(c.b, 18, 32); },
      },
      ColourOf(palette, tk.LightColour));
  tk.FaceColour = SearchOrNearest(
      palette, {48, 48, 48},
      {
          [](Rgb c) { return Is(c, 48, 48, 48); },
          [](Rgb c) { return Is(c, 42, 42, 42); },
          [](Rgb c) { return Within(c.r, 36, 48) && Within(c.g, 37, 48) && Within(c.b, 36, 48); },
      });
}

}  // namespace px
