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

struct ApplyCase {
  const char* key;
  ResizeKeyResult result;
  int32_t width;
  int32_t height;
};

TEST(ApplyResizeKeyTest, TargetsAreTheNumberOrTheLoadedSideTimesItIn32Bits) {
  // Loaded 100 x 50 unless the case says otherwise; the targets start there.
  const ApplyCase cases[] = {
      {"-x64", ResizeKeyResult::kValid, 64, 50},
      {"-y7", ResizeKeyResult::kValid, 100, 7},
      {"-ax3", ResizeKeyResult::kValid, 300, 50},
      {"-ay-2", ResizeKeyResult::kValid, 100, -100},
      {"-ax$FFFFFFFF", ResizeKeyResult::kValid, -100, 50},
      // 100 x 21474837 = 2147483700 wraps to a negative width.
      {"-ax21474837", ResizeKeyResult::kValid, static_cast<int32_t>(2147483700u), 50},
      {"-ax2147483647", ResizeKeyResult::kValid, static_cast<int32_t>(100u * 2147483647u), 50},
      {"-xabc", ResizeKeyResult::kInvalid, 0, 50},  // stored at once, as 0
      {"-ay", ResizeKeyResult::kInvalid, 100, 0},
      {"-z5", ResizeKeyResult::kIgnored, 100, 50},
  };
  for (const ApplyCase& c : cases) {
    ResizeTargets targets{100, 50};
    EXPECT_EQ(ApplyResizeKey(c.key, 100, 50, targets), c.result) << c.key;
    EXPECT_EQ(targets.width, c.width) << c.key;
    EXPECT_EQ(targets.height, c.height) << c.key;
  }
  // The largest loaded sides: 65535 x 65537 = 2^32 - 1 wraps to -1.
  ResizeTargets targets{0, 0};
  EXPECT_EQ(ApplyResizeKey("-ay65537", 65535, 65535, targets), ResizeKeyResult::kValid);
  EXPECT_EQ(targets.height, -1);
}

struct CheckCase {
  int32_t width;
  int32_t height;
  ResizeCheck check;
};

TEST(CheckResizeTargetsTest, ProductFirstThenTheScreensSides) {
  const CheckCase cases[] = {
      {320, 200, ResizeCheck::kFits},
      {1, 1, ResizeCheck::kFits},
      {320, 201, ResizeCheck::kTooManyPixels},
      {64001, 1, ResizeCheck::kTooManyPixels},
      {321, 199, ResizeCheck::kOutsideScreen},  // 63879 pixels pass, but it is wider than 320
      {321, 1, ResizeCheck::kOutsideScreen},
      {1, 201, ResizeCheck::kOutsideScreen},
      {0, 200, ResizeCheck::kOutsideScreen},
      {-5, 10, ResizeCheck::kOutsideScreen},  // a negative product passes the pixel test
      {-5, -10, ResizeCheck::kOutsideScreen},
      {65536, 65536, ResizeCheck::kOutsideScreen},  // the product wraps to 0
      {INT32_MIN, 2, ResizeCheck::kOutsideScreen},
  };
  for (const CheckCase& c : cases) {
    EXPECT_EQ(CheckResizeTargets({c.width, c.height}), c.check) << c.width << " x " << c.height;
  }
}

}  // namespace
}  // namespace px
