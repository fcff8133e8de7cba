#include "toolkit/events.h"

namespace px {

KeyCode Events::GetEvent() {
  m_event_press = 0;
  const KeyCode key = m_keyboard.PollKey();
  if (key != NoKey) return key;
  // Held, the left button repeats Enter on every call, so held actions repeat.
  if (m_mouse.MouseLeftDown()) {
    if (!m_left_down) ++m_presses;
    m_left_down = true;
    m_event_press = m_presses;
    return KeyEnter;
  }
  m_left_down = false;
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
