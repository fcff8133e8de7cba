#include "toolkit/events.h"

namespace px {

KeyCode Events::GetEvent() {
  const KeyCode key = m_keyboard.PollKey();
  if (key != NoKey) return key;
  // Held, the left button repeats Enter on every call, so held actions repeat.
  if (m_mouse.MouseLeftDown()) return KeyEnter;
  if (m_mouse.MouseRightClicked()) return KeyEsc;
  return NoKey;
}

KeyCode Events::WaitEvent() {
  KeyCode key = GetEvent();
  while (key == NoKey) key = GetEvent();
  return key;
}

KeyCode Events::WaitClick() {
  KeyCode key = GetEvent();
  while (key != KeyEnter && key != KeyEsc) key = GetEvent();
  return key;
}

}  // namespace px
