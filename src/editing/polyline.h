#pragma once
// The anchor rule of the "Figure" tool. The first press starts the figure at the pointer. Every
// later press fixes the rubber line that is on the screen: the next segment starts at the end of
// the rubber line drawn last, so successive clicks give connected segments however short each
// click is (a click seen by one poll only still joins the figure at the point shown).

#include "editing/paint_devices.h"

namespace px {

class PolylineAnchor {
 public:
  bool Started() const { return m_started; }
  // The start of the rubber line.
  PaintPoint Anchor() const { return m_anchor; }

  // A press with the pointer at `pointer`. Returns true when it fixed a segment: the screen, which
  // shows that segment, then becomes the new snapshot.
  bool Press(PaintPoint pointer) {
    if (!m_started) {
      m_started = true;
      m_anchor = pointer;
      m_last_end = pointer;
      return false;
    }
    m_anchor = m_last_end;
    return true;
  }

  // The rubber line was drawn from the anchor to `end`.
  void RubberDrawn(PaintPoint end) { m_last_end = end; }

 private:
  bool m_started = false;
  PaintPoint m_anchor;
  PaintPoint m_last_end;
};

}  // namespace px
