#pragma once
// A control that repeats while it is held (the spinner arrows, the list arrows and track, the
// buttons marked Repeats): it acts once at the press, and only once the same press has been
// held for kRepeatDelayTicks (about 0.45 s) again at every event, at the pace the control's own
// waits give. A click of any usual length therefore acts exactly once.

#include <cstdint>

#include "screen/timer.h"
#include "toolkit/events.h"
#include "toolkit/tick_deadline.h"

namespace px {

inline constexpr uint32_t kRepeatDelayTicks = 8;

class HeldRepeat {
 public:
  // Made when the control starts, on the event that started it (its press has been acted on).
  HeldRepeat(Events& events, Timer& timer)
      : m_events(events), m_timer(timer), m_mark(events.PressMark()), m_press(events.LeftPress()) {}

  // At an event of the control's loop with the pointer over a part that repeats: true when the
  // part acts now. The Enter key acts at every key press; a new press acts at once (and counts
  // as acted on); the press already acted on acts again once it has been held long enough.
  bool Acts() {
    if (m_events.LastEvent() != KeyEnter) return false;
    const uint32_t press = m_events.LeftPress();
    if (press == 0) return true;
    if (press == m_press) {
      // The delay counts from the first look after the press's own action: reading the clock
      // is a poll, which must not come between an event and the pointer read it goes with.
      const uint32_t now = m_timer.GetTicks();
      if (!m_timing) {
        m_timing = true;
        m_since = now;
      }
      return ElapsedTicks(m_since, now) >= kRepeatDelayTicks;
    }
    if (!m_events.TakeClick(m_mark)) return false;
    m_press = press;
    m_timing = false;
    return true;
  }

 private:
  Events& m_events;
  Timer& m_timer;
  uint32_t m_mark;
  uint32_t m_press;
  uint32_t m_since = 0;
  bool m_timing = false;
};

}  // namespace px
