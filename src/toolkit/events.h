#pragma once
// The event stream of every interactive loop: keys first, then the left button held down as
// Enter, then one right click as Esc. The mouse is sampled only when no key is waiting.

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

 private:
  Keyboard& m_keyboard;
  Mouse& m_mouse;
};

}  // namespace px
