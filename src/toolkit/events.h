#pragma once
// The event stream of every interactive loop: keys first, then the left button held down as
// Enter, then one right click as Esc. The mouse is sampled only when no key is waiting.
//
// A held left button is Enter at every poll, which is what the loops that follow a held button
// need (drawing, rubber bands, frames, dragging a window, painting a grid along a drag). What
// acts on a click acts on a press instead: the presses are numbered, a loop notes the last
// press seen when it starts (PressMark), and acts only on a press numbered above it that nothing
// has acted on yet (TakeClick). So a click does one thing however long the button rests on it,
// and the press that opened a window, chose a tool or started a pick does nothing there.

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

  // The event the last GetEvent returned.
  KeyCode LastEvent() const { return m_event; }
  // The press of the left button that the last event came from, numbered from 1 in the order
  // the presses were seen; 0 when the last event was not the held button (the Enter key, for
  // one). A press lasts from the first event that finds the button down to the next sample that
  // finds it up (a key read in between samples nothing and leaves it going).
  uint32_t LeftPress() const { return m_event_press; }
  // The number of the last press seen so far, held or not (0 before the first): a loop that
  // starts now and keeps it acts only on presses that begin later.
  uint32_t PressMark() const { return m_presses; }
  // True when the last event is the Enter key, or the held button of a press numbered above
  // `mark` (a PressMark) that began after the loop started.
  bool ClickAfter(uint32_t mark) const {
    return m_event == KeyEnter && (m_event_press == 0 || m_event_press > mark);
  }
  // True when the last event comes from a press that nothing has acted on yet.
  bool UntakenPress() const { return m_event_press != 0 && m_event_press != m_taken; }
  // A click to act on now: the Enter key, or the first event to reach a caller here of a press
  // that began after `mark` and that nothing has acted on yet. The press then counts as acted
  // on, so that every other loop lets its further events pass, wherever the pointer goes.
  bool TakeClick(uint32_t mark);
  // The wait of a pick: polls past the held button of a press from before `mark` (and past
  // NoKey) to the next event. True when it is a click to act on (the Enter key, or a press that
  // began after `mark`, which is then taken); false for anything else (a key, a right click).
  bool WaitNextClick(uint32_t mark);
  // The last event is read again by the next GetEvent, with the same press: an inner loop that a
  // click or key ended hands it on to the window that ran the loop.
  void PassOn() { m_passed = true; }

 private:
  Keyboard& m_keyboard;
  Mouse& m_mouse;
  uint32_t m_presses = 0;
  uint32_t m_event_press = 0;
  uint32_t m_taken = 0;
  KeyCode m_event = NoKey;
  bool m_left_down = false;
  bool m_passed = false;
};

}  // namespace px
