#pragma once
// Readable names for parameterised tests. A case type gets a PrintTo, which gtest also uses for
// GetParam() in failure messages, and PrintedName turns that text into the test's name: letters
// and digits stay, a minus sign becomes "m", every other run of characters one underscore.

#include <gtest/gtest.h>

#include <cctype>
#include <string>

namespace px::test {

struct PrintedName {
  template <typename Param>
  std::string operator()(const ::testing::TestParamInfo<Param>& info) const {
    std::string name;
    for (const char c : ::testing::PrintToString(info.param)) {
      if (std::isalnum(static_cast<unsigned char>(c)) != 0) {
        name += c;
      } else if (c == '-') {
        name += 'm';
      } else if (!name.empty() && name.back() != '_') {
        name += '_';
      }
    }
    while (!name.empty() && name.back() == '_') name.pop_back();
    return name.empty() ? "case_" + std::to_string(info.index) : name;
  }
};

}  // namespace px::test
