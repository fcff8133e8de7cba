/*
 * Merges keyboard and mouse into one key stream and numbers each left press as polling finds it,
 * so a held button can repeat while TakeClick lets a press act once.
 */
#include "toolkit/events.h"

namespace px {

KeyCode Events::GetEvent() {
  if (m_passed) {
    m_passed = false;
    return m_event;
  }
  // Zero marks an Enter from the keyboard, which TakeClick accepts whatever the mark.
  m_event_press = 0;
  m_event = m_keyboard.PollKey();
  if (m_event != NoKey) return m_event;
  // Held, the left button repeats Enter on every call, so held actions repeat.
  if (m_mouse.MouseLeftDown()) {
    if (!m_left_down) ++m_presses;
    m_left_down = true;
    m_event_press = m_presses;
    m_event = KeyEnter;
    return m_event;
  }
  m_left_down = false;
  m_event = m_mouse.MouseRightClicked() ? KeyEsc : NoKey;
  return m_event;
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

bool Events::TakeClick(uint32_t mark) {
  if (m_event != KeyEnter) return false;
  if (m_event_press == 0) return true;
  // With mark 3, press 4 is taken once; its repeats and press 3 are refused.
  if (m_event_press <= mark || m_event_press == m_taken) return false;
  m_taken = m_event_press;
  return true;
}

bool Events::WaitNextClick(uint32_t mark) {
  for (;;) {
    if (WaitEvent() != KeyEnter) return false;
    if (TakeClick(mark)) return true;
  }
}

}  // namespace px
