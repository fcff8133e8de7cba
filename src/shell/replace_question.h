#pragma once
// The question before F3 writes a block over a file that exists: " Replace file" with "Yes" and
// "No", laid out as the Information window. Only "Yes" lets the write go ahead; "No", Esc, a
// right click, the close box and Alt-X leave the file alone.

#include <cstdint>
#include <string>
#include <string_view>

#include "shell/yes_no_question.h"
#include "toolkit/records.h"

namespace px {

class Toolkit;

// The line of px.hlp where the question's help begins.
inline constexpr uint16_t kReplaceHelpTopic = 1100;

class ReplaceQuestion {
 public:
  explicit ReplaceQuestion(Toolkit& tk) : m_question(tk) {}

  // Fills the window record (once, at set-up).
  void Build();
  // Asks whether the file `name` (code page 866, as the file-name field shows it) may be
  // replaced; true only for "Yes".
  bool Ask(std::string_view name);

  Window& Record() { return m_question.Record(); }
  // "Replace NAME?", with a long name cut at its front so the end of it (the extension) shows.
  static std::string QuestionText(std::string_view name);

 private:
  YesNoQuestion m_question;
};

}  // namespace px
