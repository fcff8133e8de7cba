#pragma once
// A mouse button as the program samples it. The desktop delivers presses and releases as events,
// and a short click or a touchpad tap can press and release between two samples; the latch keeps
// such a press visible for exactly the samples the program's button tests need, so no click is
// lost and none is seen twice.
//
// Each poll of the program reads the buttons twice, one read right after the other: the
// held-left test, then (when it fails) the right-click test. The left test acts on every sample
// that finds the button down, so a released left press is reported by one sample. The right test
// needs a sample of its own that finds the button down and a later one that finds it up, and
// the left test of the same poll reads the buttons first, so a released right press is reported
// by two. Between two presses the button is reported up for two samples (one whole poll), so the
// next press is again first seen by a left test and its click by a right test that saw the
// button down.

namespace px {

class ButtonLatch {
 public:
  // Button reads in one poll of the program.
  static constexpr int kSamplesPerPoll = 2;
  // Samples that report a press released before it was sampled.
  static constexpr int kLeftSamples = 1;
  static constexpr int kRightSamples = kSamplesPerPoll;
  // Samples reporting the button up between one press and the next waiting press.
  static constexpr int kUpSamplesBetweenPresses = kSamplesPerPoll;
  // At most this many presses wait to be reported; a further press while the program does not
  // sample (it is busy) joins the last one, so a burst of impatient clicks is not replayed at
  // length.
  static constexpr int kMaxWaitingPresses = 4;

  explicit ButtonLatch(int samples_per_press) : m_samples_per_press(samples_per_press) {}

  void Press();
  void Release();
  // True while the press being reported is down or still owes samples; presses are reported in
  // the order they came.
  bool Sample();
  // What Sample would report now, changing nothing (a read of the pointer's position).
  bool Peek() const;
  // True while the button is down, a press waits to be reported, or the release of the press
  // being reported has not been sampled yet: the program is in the middle of a click or a drag.
  bool Active() const;

 private:
  int m_samples_per_press;
  bool m_down = false;
  bool m_reporting = false;  // a press is being reported ...
  int m_owed = 0;            // ... and owes this many samples more, down or not
  int m_up_owed = 0;         // up samples still due before the next press
  int m_waiting = 0;         // presses not reported by any sample yet (the last may be down)
};

}  // namespace px
