#include "host/button_latch.h"

#include <gtest/gtest.h>
#include <ostream>

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>

#include "screen/keyboard.h"
#include "screen/mouse.h"
#include "toolkit/events.h"

namespace px {
namespace {

// One latch driven by a script, one character per step:
//   P press, R release,
//   S a sample that must report the button down, s one that must report it up,
//   K / k what a peek must report (down / up), A / a what Active must say.
struct LatchCase {
  const char* name;
  int samples_per_press;
  const char* script;
};

// Failure messages name the case instead of dumping its bytes.
void PrintTo(const LatchCase& c, std::ostream* out) {
  *out << c.name;
}

constexpr int kLeft = ButtonLatch::kLeftSamples;
constexpr int kRight = ButtonLatch::kRightSamples;

class LatchTable : public ::testing::TestWithParam<LatchCase> {};

TEST_P(LatchTable, ReportsEachPressForTheSamplesItNeeds) {
  const LatchCase& c = GetParam();
  ButtonLatch latch(c.samples_per_press);
  const std::string_view script = c.script;
  for (size_t i = 0; i < script.size(); ++i) {
    const std::string at = std::string(script.substr(0, i)) + "[" + script[i] + "]";
    switch (script[i]) {
      case 'P':
        latch.Press();
        break;
      case 'R':
        latch.Release();
        break;
      case 'S':
      case 's':
        EXPECT_EQ(latch.Sample(), script[i] == 'S') << at;
        break;
      case 'K':
      case 'k':
        EXPECT_EQ(latch.Peek(), script[i] == 'K') << at;
        break;
      case 'A':
      case 'a':
        EXPECT_EQ(latch.Active(), script[i] == 'A') << at;
        break;
      case ' ':
        break;
      default:
        FAIL() << "bad script step " << at;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Sequences, LatchTable,
    ::testing::Values(
        LatchCase{"NeverPressedIsUp", kLeft, "a sss k"},
        // Left: a press released before any sample is reported by exactly one.
        LatchCase{"LeftTapIsOneSample", kLeft, "PR Ssss"},
        LatchCase{"LeftHeldIsDownUntilReleased", kLeft, "P SSSS R ss"},
        LatchCase{"LeftPressHeldOverOneSample", kLeft, "P S R ss"},
        // Two taps before a sample: each is reported, with a whole poll (two samples) of up
        // between, so the second is again first seen by a held-left test.
        LatchCase{"LeftTwoTapsAreTwoPresses", kLeft, "PRPR S ss S ss"},
        LatchCase{"LeftTapDuringTheUpSamples", kLeft, "PR S s PR s S ss"},
        LatchCase{"LeftReleaseAndTapBetweenTwoSamplesOfAHold", kLeft, "P SS R PR ss S ss"},
        LatchCase{"LeftTapAfterTheUpSamplesIsSeenAtOnce", kLeft, "PR S ss PR S ss"},
        LatchCase{"LeftPressWhileTheLastOneWaitsAndIsHeld", kLeft, "PR P S ss SSS R ss"},
        // A busy program: presses beyond the limit join the last one.
        LatchCase{"LeftBurstIsCut", kLeft, "PRPRPRPRPRPR S ss S ss S ss S ssss"},
        // A press the desktop reports twice (its release lost) is one press.
        LatchCase{"LeftRepeatedPressIsOne", kLeft, "PP S R ss"},
        LatchCase{"ReleaseWithoutPressIsNothing", kLeft, "R ss a"},
        // Right: a released press is reported by the left test's and the right test's sample.
        LatchCase{"RightTapIsTwoSamples", kRight, "PR SS sss"},
        LatchCase{"RightHeldIsDownUntilReleased", kRight, "P SSSS R ss"},
        LatchCase{"RightPressReleasedAfterOneSampleOwesOneMore", kRight, "P S R S ss"},
        LatchCase{"RightTwoTapsAreTwoClicks", kRight, "PRPR SS ss SS ss"},
        // A peek reports what a sample would and uses up nothing.
        LatchCase{"PeekTakesNothingLeft", kLeft, "k PR KK S kk s"},
        LatchCase{"PeekTakesNothingRight", kRight, "PR K S K S k s"},
        LatchCase{"PeekDuringTheUpSamples", kLeft, "PRPR S k s k s K S k"},
        // Active: down, a press still to be reported, or its release not sampled yet.
        LatchCase{"ActiveWhileHeld", kLeft, "a P A S A SS A R A s a"},
        LatchCase{"ActiveUntilATapIsReported", kLeft, "PR A S A s a"},
        LatchCase{"ActiveUntilARightTapIsReported", kRight, "PR A S A S A s a"},
        LatchCase{"ActiveWhileATapWaitsBehindUpSamples", kLeft, "PRPR S A s A s A S A s a"}),
    [](const ::testing::TestParamInfo<LatchCase>& test) { return test.param.name; });

// The latches under the program's own button tests: a host whose ReadMouse samples a left-style
// and a right-style latch, and whose PeekMouse peeks at them, driven through Mouse and Events.
class LatchHost : public Host {
 public:
  ButtonLatch left{ButtonLatch::kLeftSamples};
  ButtonLatch right{ButtonLatch::kRightSamples};
  std::deque<int> keys;

  void AttachScreen(ScreenMemoryView, DacView) override {}
  void DetachScreen(ScreenMemoryView) override {}
  std::string EnterGraphicsMode() override { return {}; }
  void LeaveGraphicsMode() override {}
  bool MouseDriverPresent() override { return true; }
  MouseState ReadMouse() override {
    MouseState state;
    state.buttons = static_cast<uint16_t>((left.Sample() ? 1 : 0) | (right.Sample() ? 2 : 0));
    return state;
  }
  MouseState PeekMouse() override {
    MouseState state;
    state.buttons = static_cast<uint16_t>((left.Peek() ? 1 : 0) | (right.Peek() ? 2 : 0));
    return state;
  }
  void SetMousePosition(uint16_t, uint16_t) override {}
  void SetPointerShape(const CursorShape&) override {}
  void SetPointerVisible(bool) override {}
  int ReadKeyByte() override {
    if (keys.empty()) return -1;
    const int byte = keys.front();
    keys.pop_front();
    return byte;
  }
  uint32_t GetTicks() override { return 0; }
  void WaitTickChange(uint32_t) override {}
  TimeOfDay GetTimeOfDay() override { return {}; }
  void WriteLine(std::string_view) override {}
  bool PollConsoleLine() override { return false; }
};

// Script: L / l press / release the left button, R / r the right one, k a key typed ('k'),
// x a position read (MouseX and MouseY); E, C, . and K the event the next GetEvent must give
// (Enter, Esc, NoKey, the key 'k').
struct EventsCase {
  const char* name;
  const char* script;
};

// Failure messages name the case instead of dumping its bytes.
void PrintTo(const EventsCase& c, std::ostream* out) {
  *out << c.name;
}

class LatchEvents : public ::testing::TestWithParam<EventsCase> {};

TEST_P(LatchEvents, OneClickIsOneEvent) {
  LatchHost host;
  Keyboard keyboard(host);
  Mouse mouse(host);
  mouse.MouseInit();
  Events events(keyboard, mouse);
  const std::string_view script = GetParam().script;
  for (size_t i = 0; i < script.size(); ++i) {
    const std::string at = std::string(script.substr(0, i)) + "[" + script[i] + "]";
    switch (script[i]) {
      case 'L':
        host.left.Press();
        break;
      case 'l':
        host.left.Release();
        break;
      case 'R':
        host.right.Press();
        break;
      case 'r':
        host.right.Release();
        break;
      case 'k':
        host.keys.push_back('k');
        break;
      case 'x':
        mouse.MouseX();
        mouse.MouseY();
        break;
      case 'E':
        EXPECT_EQ(events.GetEvent(), KeyEnter) << at;
        break;
      case 'C':
        EXPECT_EQ(events.GetEvent(), KeyEsc) << at;
        break;
      case 'K':
        EXPECT_EQ(events.GetEvent(), KeyCode{'k'}) << at;
        break;
      case '.':
        EXPECT_EQ(events.GetEvent(), NoKey) << at;
        break;
      case ' ':
        break;
      default:
        FAIL() << "bad script step " << at;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Sequences, LatchEvents,
    ::testing::Values(EventsCase{"LeftTapIsOneEnter", "Ll E ...."},
                      EventsCase{"PositionReadsLeaveTheTap", "Ll xx E x ..."},
                      // A button that shows itself pressed, reads the position and waits: its next
                      // poll must not see the click again.
                      EventsCase{"TapDuringAnActivation", "Ll E x Ll x . E ..."},
                      EventsCase{"TwoLeftTapsAreTwoEnters", "LlLl E . E ..."},
                      EventsCase{"HeldLeftRepeats", "L EEEE l ..."},
                      EventsCase{"RightTapIsOneEsc", "Rr . C ...."},
                      EventsCase{"RightTapWithPositionReads", "Rr x . x C x ..."},
                      EventsCase{"TwoRightTapsAreTwoEscs", "RrRr . C . C ..."},
                      EventsCase{"HeldRightIsOneEscAfterTheRelease", "R ... r C ..."},
                      EventsCase{"LeftTapThenRightTap", "Ll E Rr . C ..."},
                      EventsCase{"RightTapThenLeftTap", "Rr . Ll E C ..."},
                      // A key read first leaves the latched click to the next poll.
                      EventsCase{"KeyBeforeATap", "k Ll K E ..."},
                      EventsCase{"KeyBeforeARightTap", "k Rr K . C ..."}),
    [](const ::testing::TestParamInfo<EventsCase>& test) { return test.param.name; });

}  // namespace
}  // namespace px
