#include "screen/keyboard.h"

#include <gtest/gtest.h>
#include <ostream>

#include <vector>

#include "support/fake_host.h"

namespace px {
namespace {

using test::FakeHost;

struct PollCase {
  const char* name;
  // An extended key takes two entries, 0 and then its scan code: {0, 59} is F1, 256 + 59 = 315.
  std::vector<int> bytes;
  std::vector<KeyCode> codes;  // every PollKey result until the buffer is empty, then NoKey
};

// Failure messages name the case instead of dumping its bytes.
void PrintTo(const PollCase& c, std::ostream* out) {
  *out << c.name;
}

class PollKeyTest : public ::testing::TestWithParam<PollCase> {};

TEST_P(PollKeyTest, TurnsBufferBytesIntoKeyCodes) {
  FakeHost host;
  host.QueueKeyBytes(GetParam().bytes);
  Keyboard keyboard(host);
  // Each call must take one whole key and no more. In OneKeyPerCall the first call uses 0 and 72,
  // the second 'q' and the third 13.
  for (const KeyCode expected : GetParam().codes) EXPECT_EQ(keyboard.PollKey(), expected);
  EXPECT_EQ(keyboard.PollKey(), NoKey);
  // NoKey alone does not prove that the buffer is empty. This matters for the lone zero, which
  // must be consumed although it yields no key.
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
    [](const ::testing::TestParamInfo<PollCase>& test) { return test.param.name; });

TEST(PollKey, NeverWaitsWhenNothingIsThere) {
  FakeHost host;
  Keyboard keyboard(host);
  EXPECT_EQ(keyboard.PollKey(), NoKey);
  // One read in all, counting construction too: an empty buffer is reported at once and not polled
  // again.
  EXPECT_EQ(host.key_reads, 1);
}

// The named codes come from the scan-code table; these are the numbers the program tests for.
TEST(KeyCodes, NamedCodesHaveTheirNumbers) {
  struct Case {
    const char* name;
    KeyCode code;
    // Written as a plain number so that a change to a named constant fails here. NoKey is 511,
    // which keeps it apart from the plain byte 255.
    KeyCode number;
  };
  const Case cases[] = {
      {"Backspace", KeyBackspace, 264},
      {"Tab", KeyTab, 265},
      {"Enter", KeyEnter, 269},
      {"Esc", KeyEsc, 283},
      {"Alt-X", KeyAltX, 301},
      {"F1", KeyF1, 315},
      {"F2", KeyF2, 316},
      {"F3", KeyF3, 317},
      {"Home", KeyHome, 327},
      {"Up", KeyUp, 328},
      {"PgUp", KeyPgUp, 329},
      {"Left", KeyLeft, 331},
      {"Right", KeyRight, 333},
      {"End", KeyEnd, 335},
      {"Down", KeyDown, 336},
      {"PgDn", KeyPgDn, 337},
      {"Ins", KeyIns, 338},
      {"Del", KeyDel, 339},
      {"Ctrl-PgDn", KeyCtrlPgDn, 374},
      {"Ctrl-PgUp", KeyCtrlPgUp, 388},
      {"F11", KeyF11, 389},
      {"F12", KeyF12, 390},
      {"none", NoKey, 511},
  };
  for (const Case& c : cases) EXPECT_EQ(c.code, c.number) << c.name;
}

}  // namespace
}  // namespace px
