#pragma once
// GoogleTest checks over pictures. A refused load is checked with ChangesSince
// (support/refused_load.h): EXPECT_EQ(ChangesSince(before, palette, picture), "").

#include <gtest/gtest.h>

#include "files/picture.h"

namespace px::test {

// Width, height and the whole pixel storage, the bytes past the picture included.
inline void ExpectSamePicture(const Picture& actual, const Picture& expected) {
  EXPECT_EQ(actual.width, expected.width);
  EXPECT_EQ(actual.height, expected.height);
  EXPECT_TRUE(actual.pixels == expected.pixels);
}

}  // namespace px::test
