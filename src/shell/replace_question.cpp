/*
 * Turns a file name into a one-line question for the shared yes/no window and reduces that
 * window's three possible answers to true or false; Build must run before Ask.
 */
#include "shell/replace_question.h"

namespace px {
namespace {

// What fits in the sunken box in the interface font's 6-pixel characters.
constexpr std::size_t kQuestionChars = 34;
constexpr std::string_view kQuestionStart = "Replace ";
constexpr std::string_view kQuestionEnd = "?";
constexpr std::string_view kCut = "...";

}  // namespace

std::string ReplaceQuestion::QuestionText(std::string_view name) {
  // The fixed words take 9 of the 34 characters, leaving 25, so a 30-character name becomes "..."
  // and its last 22.
  const std::size_t room = kQuestionChars - kQuestionStart.size() - kQuestionEnd.size();
  std::string shown(name);
  if (shown.size() > room)
    shown = std::string(kCut) + shown.substr(shown.size() - (room - kCut.size()));
  return std::string(kQuestionStart) + shown + std::string(kQuestionEnd);
}

void ReplaceQuestion::Build() {
  m_question.Build(" Replace file", kReplaceHelpTopic, QuestionText(""),
                   "A file of this name exists.");
}

bool ReplaceQuestion::Ask(std::string_view name) {
  m_question.SetFirstLine(QuestionText(name));
  return m_question.Ask() == YesNoQuestion::Answer::kYes;
}

}  // namespace px
