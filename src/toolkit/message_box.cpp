#include "toolkit/message_box.h"

#include <algorithm>
#include <string>

#include "screen/primitives.h"
#include "toolkit/toolkit.h"
#include "toolkit/ui_drawing.h"

namespace px {

void MessageBox(Toolkit& tk, std::string_view title, std::string_view text) {
  MessageRecord& m = tk.Message;
  // A text wider than the screen is cut, so that the window and its saved background always fit.
  const std::size_t fits = (kScreenWidth - 8) / std::max<std::size_t>(tk.CharW, 1);
  title = title.substr(0, std::min(fits, kMaxText));
  text = text.substr(0, std::min(fits, kMaxText));
  const std::size_t longest = std::max(title.size(), text.size());
  m.W = static_cast<uint16_t>(longest * tk.CharW + 8);
  m.H = static_cast<uint16_t>(3 * tk.CharH + 16);
  m.X = static_cast<uint16_t>((kScreenWidth - m.W) / 2);
  m.Y = static_cast<uint16_t>((kScreenHeight - std::min<int>(m.H, kScreenHeight)) / 2);
  m.Title = std::string(title);
  m.Text = std::string(text);
  // The save is sized from the message's real size.
  m.Save = MakePicture(std::size_t{m.W} * m.H + kPictureHeaderBytes);

  // The click or key that caused the message never dismisses it, however long it is held.
  const uint32_t opened = tk.events.PressMark();
  const auto x = static_cast<int16_t>(m.X);
  const auto y = static_cast<int16_t>(m.Y);
  tk.mouse.MouseShow();
  tk.mouse.MouseHide();
  GetImage(tk.vga, x, y, static_cast<int16_t>(x + m.W - 1), static_cast<int16_t>(y + m.H - 1),
           m.Save);
  DrawWindowFrame(tk, m.Title, x, y, m.W, m.H);
  DrawUiText(tk, static_cast<int16_t>(x + 4), static_cast<int16_t>(y + 20), tk.TextColour, m.Text);
  tk.mouse.MouseShow();

  tk.timer.WaitTicks(10);
  KeyCode k = tk.events.GetEvent();
  while (k != KeyEsc && !tk.events.TakeClick(opened)) k = tk.events.GetEvent();

  tk.mouse.MouseHide();
  PutImage(tk.vga, x, y, m.Save);
  tk.mouse.MouseShow();
}

void ShowOutOfMemory(Toolkit& tk) {
  MessageBox(tk, "Error", "Not enough memory.");
}

}  // namespace px
