// fontgen: compiles text-art glyph sources into an FNT font file.
//
//   fontgen OUTPUT.fnt SOURCE.txt [MORE.txt ...]
//
// A source starts with the header line "width W height H" and holds blocks of one glyph each:
// a line "char CODE ..." (CODE decimal or 0x hexadecimal, the rest a free label), followed by
// exactly one line per stored row: 8 rows of 8 characters for a small-form font (width and
// height both at most 8), 16 rows of 16 for a large-form one. "#" is a drawn pixel, "." a clear
// one, the leftmost character the leftmost pixel. Outside a block, blank lines and lines
// starting with "#" are comments. Several sources may together make one font (imported letters
// and hand-drawn glyphs): their headers must agree, and each of the 256 codes must be defined
// exactly once among them.

#include <array>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Header {
  int width = 0;
  int height = 0;
  bool operator==(const Header&) const = default;
};

struct Font {
  std::optional<Header> header;
  int rows = 0;  // stored rows (and columns) per glyph: 8 or 16
  std::array<std::vector<uint16_t>, 256> glyphs;
  std::array<std::string, 256> defined_at;
};

bool Fail(const std::string& where, const std::string& message) {
  std::cerr << where << ": " << message << "\n";
  return false;
}

// A character code: decimal, or hexadecimal after "0x". A leading zero does not make it octal,
// so "065" is 65 as a reader of the source expects.
std::optional<int> ParseNumber(const std::string& text) {
  const bool hex = text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
  const std::string digits = hex ? text.substr(2) : text;
  if (digits.empty() || digits.size() > 4) return std::nullopt;
  int value = 0;
  for (const char c : digits) {
    int digit = -1;
    if (c >= '0' && c <= '9') digit = c - '0';
    if (hex && c >= 'a' && c <= 'f') digit = c - 'a' + 10;
    if (hex && c >= 'A' && c <= 'F') digit = c - 'A' + 10;
    if (digit < 0) return std::nullopt;
    value = value * (hex ? 16 : 10) + digit;
  }
  return value;
}

bool ReadSource(const std::string& path, Font& font) {
  std::ifstream in(path);
  if (!in) return Fail(path, "cannot open");
  std::string line;
  int line_number = 0;
  std::optional<Header> header;
  auto where = [&] { return path + ":" + std::to_string(line_number); };
  while (std::getline(in, line)) {
    ++line_number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    std::istringstream words(line);
    std::string keyword;
    words >> keyword;
    if (keyword == "width") {
      Header h;
      std::string height_word;
      if (!(words >> h.width >> height_word >> h.height) || height_word != "height") {
        return Fail(where(), "expected \"width W height H\"");
      }
      if (h.width < 0 || h.width > 255 || h.height < 0 || h.height > 255) {
        return Fail(where(), "width and height are bytes (0..255)");
      }
      if (header) return Fail(where(), "a second header");
      if (font.header && !(*font.header == h)) {
        return Fail(where(), "the header differs from the first source's");
      }
      header = h;
      font.header = h;
      font.rows = (h.width > 8 || h.height > 8) ? 16 : 8;
      continue;
    }
    if (keyword != "char") return Fail(where(), "expected a header, a \"char\" line or a comment");
    if (!header) return Fail(where(), "a glyph before the header");
    std::string code_text;
    words >> code_text;
    const std::optional<int> code = ParseNumber(code_text);
    if (!code || *code < 0 || *code > 255) return Fail(where(), "the code must be 0..255");
    if (!font.defined_at[*code].empty()) {
      return Fail(where(),
                  "code " + code_text + " is already defined at " + font.defined_at[*code]);
    }
    font.defined_at[*code] = where();
    std::vector<uint16_t> glyph;
    for (int r = 0; r < font.rows; ++r) {
      if (!std::getline(in, line)) return Fail(where(), "the glyph ends early");
      ++line_number;
      if (!line.empty() && line.back() == '\r') line.pop_back();
      if (static_cast<int>(line.size()) != font.rows) {
        return Fail(where(), "a row must have " + std::to_string(font.rows) + " characters");
      }
      uint16_t bits = 0;
      for (int c = 0; c < font.rows; ++c) {
        if (line[c] != '.' && line[c] != '#') return Fail(where(), "rows hold only '.' and '#'");
        if (line[c] == '#') bits |= static_cast<uint16_t>(1u << (font.rows - 1 - c));
      }
      glyph.push_back(bits);
    }
    font.glyphs[*code] = std::move(glyph);
  }
  if (!header) return Fail(path, "no \"width W height H\" header");
  return true;
}

// The FNT layout: width byte, height byte, then 256 glyphs in code order. Small form: one byte
// per row, bit 7 the leftmost pixel. Large form: one little-endian word per row, bit 15 the
// leftmost pixel.
std::vector<uint8_t> Encode(const Font& font) {
  std::vector<uint8_t> out;
  out.push_back(static_cast<uint8_t>(font.header->width));
  out.push_back(static_cast<uint8_t>(font.header->height));
  for (const auto& glyph : font.glyphs) {
    for (uint16_t bits : glyph) {
      if (font.rows == 8) {
        out.push_back(static_cast<uint8_t>(bits));
      } else {
        out.push_back(static_cast<uint8_t>(bits & 0xFF));
        out.push_back(static_cast<uint8_t>(bits >> 8));
      }
    }
  }
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::cerr << "usage: fontgen OUTPUT.fnt SOURCE.txt [MORE.txt ...]\n";
    return 2;
  }
  Font font;
  for (int i = 2; i < argc; ++i) {
    if (!ReadSource(argv[i], font)) return 1;
  }
  for (int code = 0; code < 256; ++code) {
    if (font.glyphs[code].empty()) {
      std::cerr << "no glyph for code " << code << "\n";
      return 1;
    }
  }
  const std::vector<uint8_t> bytes = Encode(font);
  std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  out.close();
  if (!out) {
    std::cerr << argv[1] << ": cannot write\n";
    std::remove(argv[1]);
    return 1;
  }
  return 0;
}
