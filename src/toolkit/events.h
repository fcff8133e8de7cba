#pragma once
// The event stream of every interactive loop: keys first, then the left button held down as
// Enter, then one right click as Esc. The mouse is sampled only when no key is waiting.

#include <cstdint>

#include "screen/key_codes.h"
#include "screen/keyboard.h"
#include "screen/mouse.h"

namespace px {

class Events {
 public:
  Events(Keyboard& keyboard, Mouse& mouse) : m_keyboard(keyboard), m_mouse(mouse) {}

  // Never waits; NoKey when there is nothing.
  KeyCode GetEvent();
  // Polls until there is an event.
  KeyCode WaitEvent();
  // Polls until KeyEnter or KeyEsc and returns it; every other key is read and dropped.
  KeyCode WaitClick();

  // The press of the left button that the last GetEvent came from, numbered from 1 in the order
  // the presses were seen; 0 when the last event was not the held button. A press lasts from the
  // first event that finds the button down to the next sample that finds it up (a key read in
  // between samples nothing and leaves it going), so a loop can act once per press instead of
  // once per event.
  uint32_t LeftPress() const { return m_event_press; }

 private:
  Keyboard& m_keyboard;
  Mouse& m_mouse;
  uint32_t m_presses = 0;
  uint32_t m_event_press = 0;
  bool m_left_down = false;
};

}  // namespace px
