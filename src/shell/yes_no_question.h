#pragma once
// A question with "Yes" and "No" under two lines of text, laid out as the Information window
// (220 x 80 at (50, 30)). Anything but the two buttons (Esc, a right click, the close box,
// Alt-X) answers neither, and the caller then does nothing.

#include <cstdint>
#include <string>
#include <string_view>

#include "toolkit/records.h"

namespace px {

class Toolkit;

class YesNoQuestion {
 public:
  enum class Answer { kYes, kNo, kNeither };

  explicit YesNoQuestion(Toolkit& tk) : m_tk(tk) {}

  // Fills the window record (once, at set-up); the texts are code page 866.
  void Build(std::string_view title, uint16_t help_topic, std::string_view first_line,
             std::string_view second_line);
  // Replaces the first line, for a question that names something.
  void SetFirstLine(std::string_view text);
  Answer Ask();

  Window& Record() { return m_window; }

 private:
  Toolkit& m_tk;
  Window m_window;
  uint16_t m_x = 50;
  uint16_t m_y = 30;
  Answer m_answer = Answer::kNeither;
};

}  // namespace px
