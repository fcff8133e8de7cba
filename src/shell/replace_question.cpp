#include "shell/replace_question.h"

#include "shell/question_frame.h"
#include "toolkit/toolkit.h"
#include "toolkit/ui_strings.h"
#include "toolkit/window_loop.h"

namespace px {
namespace {

constexpr uint16_t kQuestionSlot = 4;
// What fits in the sunken box in the interface font's 6-pixel characters.
constexpr std::size_t kQuestionChars = 34;
constexpr std::string_view kQuestionStart = "Replace ";
constexpr std::string_view kQuestionEnd = "?";
constexpr std::string_view kCut = "...";

}  // namespace

std::string ReplaceQuestion::QuestionText(std::string_view name) {
  const std::size_t room = kQuestionChars - kQuestionStart.size() - kQuestionEnd.size();
  std::string shown(name);
  if (shown.size() > room)
    shown = std::string(kCut) + shown.substr(shown.size() - (room - kCut.size()));
  return std::string(kQuestionStart) + shown + std::string(kQuestionEnd);
}

void ReplaceQuestion::Build() {
  Window& w = m_window;
  InitWindow(" Replace file", m_x, m_y, 220, 80, 5, NoDraw, w);
  w.NoClock = 1;
  // Both answers close the window; the result tells them apart.
  AddButton(
      1, kReplaceHelpTopic, 39, 65, 51, "Yes",
      [this] {
        m_yes = true;
        return kResultClose;
      },
      w);
  AddButton(
      2, kReplaceHelpTopic, 129, 65, 51, "No", [] { return kResultClose; }, w);
  AddQuestionFrame(m_tk, w);
  AddLabel(kQuestionSlot, 8, 22, QuestionText(""), w);
  AddLabel(5, 8, 42, "A file of this name exists.", w);
}

bool ReplaceQuestion::Ask(std::string_view name) {
  m_yes = false;
  m_window.Controls[kQuestionSlot].Text = QuestionText(name);
  RunWindow(m_tk, m_window);
  return m_yes;
}

}  // namespace px
