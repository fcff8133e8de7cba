/*
 * Keeps the answer in a member that the button actions set while RunWindow runs the window, and
 * that Ask returns once the window is left.
 */
#include "shell/yes_no_question.h"

#include "shell/question_frame.h"
#include "toolkit/toolkit.h"
#include "toolkit/ui_strings.h"
#include "toolkit/window_loop.h"

namespace px {
namespace {

constexpr uint16_t kFirstLineSlot = 4;

}  // namespace

void YesNoQuestion::Build(std::string_view title, uint16_t help_topic, std::string_view first_line,
                          std::string_view second_line) {
  Window& w = m_window;
  InitWindow(title, m_x, m_y, 220, 80, 5, NoDraw, w);
  w.NoClock = 1;
  // Both answers close the window; what they set tells them apart.
  AddButton(
      1, help_topic, 39, 65, 51, "Yes",
      [this] {
        m_answer = Answer::kYes;
        return kResultClose;
      },
      w);
  AddButton(
      2, help_topic, 129, 65, 51, "No",
      [this] {
        m_answer = Answer::kNo;
        return kResultClose;
      },
      w);
  AddQuestionFrame(m_tk, w);
  AddLabel(kFirstLineSlot, 8, 22, first_line, w);
  AddLabel(5, 8, 42, second_line, w);
}

void YesNoQuestion::SetFirstLine(std::string_view text) {
  // Overwrites the label that Build put in this slot, so it has to run after Build.
  m_window.Controls[kFirstLineSlot].Text = std::string(text);
}

YesNoQuestion::Answer YesNoQuestion::Ask() {
  // Without this reset, a "Yes" from an earlier run would be returned again when the window is
  // left by Esc.
  m_answer = Answer::kNeither;
  RunWindow(m_tk, m_window);
  return m_answer;
}

}  // namespace px
