#include "screen/keyboard.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/fake_host.h"

namespace px {
namespace {

using test::FakeHost;

struct PollCase {
  const char* name;
  std::vector<int> bytes;
  std::vector<KeyCode> codes;  // every PollKey result until the buffer is empty, then NoKey
};

class PollKeyTest : public ::testing::TestWithParam<PollCase> {};

TEST_P(PollKeyTest, TurnsBufferBytesIntoKeyCodes) {
  FakeHost host;
  host.QueueKeyBytes(GetParam().bytes);
  Keyboard keyboard(host);
  for (const KeyCode expected : GetParam().codes) EXPECT_EQ(keyboard.PollKey(), expected);
  EXPECT_EQ(keyboard.PollKey(), NoKey);
  EXPECT_EQ(host.KeyBytesLeft(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, PollKeyTest,
    ::testing::Values(PollCase{"Nothing", {}, {}}, PollCase{"Esc", {27}, {KeyEsc}},
                      PollCase{"Enter", {13}, {KeyEnter}},
                      PollCase{"Backspace", {8}, {KeyBackspace}}, PollCase{"Tab", {9}, {KeyTab}},
                      PollCase{"LetterA", {'a'}, {97}}, PollCase{"CtrlC", {3}, {3}},
                      PollCase{"CtrlJ", {10}, {10}}, PollCase{"Cp866Ya", {0xEF}, {0xEF}},
                      PollCase{"Byte255", {255}, {255}}, PollCase{"F1", {0, 59}, {KeyF1}},
                      PollCase{"AltX", {0, 45}, {KeyAltX}}, PollCase{"F11", {0, 133}, {KeyF11}},
                      PollCase{"F12", {0, 134}, {KeyF12}},
                      PollCase{"CtrlPgDn", {0, 118}, {KeyCtrlPgDn}},
                      // Esc is 256 + 27, not 256 + its scan code 1; an extended scan 1 (Alt-Esc)
                      // stays a different key.
                      PollCase{"AltEsc", {0, 1}, {257}},
                      PollCase{"OneKeyPerCall", {0, 72, 'q', 13}, {KeyUp, 'q', KeyEnter}},
                      // An extended key whose scan code is 13 must not read as Enter.
                      PollCase{"ExtendedScan13", {0, 13}, {269}},
                      PollCase{"LoneZeroDropped", {0}, {}}),
    [](const ::testing::TestParamInfo<PollCase>& info) { return info.param.name; });

TEST(PollKey, NeverWaitsWhenNothingIsThere) {
  FakeHost host;
  Keyboard keyboard(host);
  EXPECT_EQ(keyboard.PollKey(), NoKey);
  EXPECT_EQ(host.key_reads, 1);
}

}  // namespace
}  // namespace px
