#include "converter/resize_key.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace px {
namespace {

struct NumberCase {
  const char* text;
  std::optional<int32_t> value;
};

TEST(ParseResizeNumberTest, DecimalAndHexadecimalSyntax) {
  const NumberCase cases[] = {
      {"160", 160},
      {"0", 0},
      {" 7", 7},  // leading blanks are skipped
      {"   +12", 12},
      {"+5", 5},
      {"-5", -5},
      {"007", 7},
      {"2147483647", 2147483647},  // the decimal limits
      {"-2147483647", -2147483647},
      {"2147483648", std::nullopt},   // overflow
      {"-2147483648", std::nullopt},  // below the symmetric range
      {"99999999999", std::nullopt},
      {"00000000002147483647", 2147483647},
      {"$40", 64},
      {"$ff", 255},
      {"$Ff", 255},
      {"$7FFFFFFF", 2147483647},
      {"$80000000", INT32_MIN},  // hexadecimal digits fill all 32 bits
      {"$FFFFFFFF", -1},
      {"$000000010", 16},            // leading zeros do not count against the 32 bits
      {"$100000000", std::nullopt},  // more than 32 bits
      {"-$10", -16},
      {" $40", 64},
      {"$", std::nullopt},  // no digits
      {"-$", std::nullopt},
      {"", std::nullopt},
      {"+", std::nullopt},  // a sign alone
      {"-", std::nullopt},
      {"   ", std::nullopt},
      {"12a", std::nullopt},  // nothing may follow
      {"7 ", std::nullopt},
      {"abc", std::nullopt},
      {"$4g", std::nullopt},
      {"0x40", std::nullopt},
      {"1.5", std::nullopt},
      {"+-1", std::nullopt},
      {"- 1", std::nullopt},
      {"\t7", std::nullopt},  // only blanks are skipped
  };
  for (const NumberCase& c : cases) {
    EXPECT_EQ(ParseResizeNumber(c.text), c.value) << '"' << c.text << '"';
  }
}

struct KeyCase {
  const char* key;
  ResizeKeyKind kind;
  const char* value_text;
};

TEST(ClassifyResizeKeyTest, SearchesInTableOrderValueFromThirdOrFourthCharacter) {
  const KeyCase cases[] = {
      {"-x160", ResizeKeyKind::kWidth, "160"},
      {"-y100", ResizeKeyKind::kHeight, "100"},
      {"-ax2", ResizeKeyKind::kWidthTimes, "2"},
      {"-ay3", ResizeKeyKind::kHeightTimes, "3"},
      {"-x", ResizeKeyKind::kWidth, ""},
      {"-ax", ResizeKeyKind::kWidthTimes, ""},
      {"-x$40", ResizeKeyKind::kWidth, "$40"},
      {"-xabc", ResizeKeyKind::kWidth, "abc"},
      // The searches look anywhere in the key, but the value text always starts at a fixed place.
      {"--x5", ResizeKeyKind::kWidth, "x5"},
      {"a-y5", ResizeKeyKind::kHeight, "y5"},
      // "-x" is searched first, so a key holding both is a width key.
      {"-y5-x6", ResizeKeyKind::kWidth, "5-x6"},
      {"-ay2-x3", ResizeKeyKind::kWidth, "y2-x3"},
      // "-ax" before "-y".
      {"-ax2-y3", ResizeKeyKind::kWidthTimes, "2-y3"},
      {"-z5", ResizeKeyKind::kNone, ""},
      {"-X5", ResizeKeyKind::kNone, ""},  // lower case only
      {"x5", ResizeKeyKind::kNone, ""},
      {"-v", ResizeKeyKind::kNone, ""},
      {"", ResizeKeyKind::kNone, ""},
  };
  for (const KeyCase& c : cases) {
    const ResizeKey key = ClassifyResizeKey(c.key);
    EXPECT_EQ(key.kind, c.kind) << c.key;
    EXPECT_EQ(key.value_text, c.value_text) << c.key;
  }
}

}  // namespace
}  // namespace px
