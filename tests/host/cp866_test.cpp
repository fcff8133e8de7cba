#include "host/pc/cp866.h"

#include <gtest/gtest.h>

namespace px {
namespace {

struct Cp866Case {
  const char* utf8;
  std::string cp866;
};

TEST(Cp866, KnownCharactersBothWays) {
  const Cp866Case cases[] = {
      {"Ok", "Ok"},       {" Ошибка", "\x20\x8E\xE8\xA8\xA1\xAA\xA0"},
      {"А", "\x80"},      {"Я", "\x9F"},
      {"а", "\xA0"},      {"п", "\xAF"},
      {"р", "\xE0"},      {"я", "\xEF"},
      {"Ё", "\xF0"},      {"ё", "\xF1"},
      {"░", "\xB0"},      {"═", "\xCD"},
      {"█", "\xDB"},      {"№", "\xFC"},
      {"\u00A0", "\xFF"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Cp866FromUtf8(c.utf8), c.cp866) << c.utf8;
    EXPECT_EQ(Utf8FromCp866(c.cp866), c.utf8) << c.utf8;
  }
}

TEST(Cp866, EveryByteRoundTrips) {
  for (int b = 0; b < 256; ++b) {
    const std::string byte(1, static_cast<char>(b));
    EXPECT_EQ(Cp866FromUtf8(Utf8FromCp866(byte)), byte) << b;
  }
}

TEST(Cp866, UnknownAndMalformedInputBecomesReplacement) {
  EXPECT_EQ(Cp866FromUtf8("a€b"), "a?b");          // the euro sign is not in the code page
  EXPECT_EQ(Cp866FromUtf8("x\xFFy", '#'), "x#y");  // a stray byte
  EXPECT_EQ(Cp866FromUtf8("\xD0"), "?");           // a sequence cut short at the end
  EXPECT_EQ(Cp866FromUtf8("\xD0"
                          "A"),
            "?A");  // a lead byte without its continuation
  EXPECT_EQ(Cp866FromCodePoint(0x20AC), -1);
}

}  // namespace
}  // namespace px
