#include <gtest/gtest.h>

#include <string>

#include "shell/replace_question.h"

namespace px {
namespace {

TEST(ReplaceQuestion, NamesTheFileAndCutsALongNameAtItsFront) {
  struct Case {
    std::string name;
    std::string question;
  };
  const Case cases[] = {
      {"logo.bmp", "Replace logo.bmp?"},
      // 25 characters fit whole beside "Replace " and "?" in the 34 of the box.
      {"abcdefghijklmnopqrstu.blk", "Replace abcdefghijklmnopqrstu.blk?"},
      {"../pictures/of/the/summer/logo.bmp", "Replace ...of/the/summer/logo.bmp?"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ReplaceQuestion::QuestionText(c.name), c.question) << c.name;
  }
}

}  // namespace
}  // namespace px
