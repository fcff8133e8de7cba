#include "host/web_key_translator.h"

#include <gtest/gtest.h>
#include <ostream>

#include <vector>

#include "screen/keyboard.h"
#include "support/fake_host.h"

namespace px {
namespace {

enum Mod : unsigned { kNone = 0, kShift = 1, kCtrl = 2, kAlt = 4, kAltGraph = 8 };

struct WebCase {
  const char* name;
  const char* code;
  const char* key;  // UTF-8
  unsigned mods;
  std::vector<KeyCode> codes;
};

// Failure messages name the case instead of dumping its bytes.
void PrintTo(const WebCase& c, std::ostream* out) {
  *out << c.name;
}

// One browser key press through the translator, read back through PollKey as the program does.
std::vector<KeyCode> Translate(const WebCase& c) {
  WebKeyEvent event;
  event.code = c.code;
  event.key = c.key;
  event.shift = (c.mods & kShift) != 0;
  event.ctrl = (c.mods & kCtrl) != 0;
  event.alt = (c.mods & kAlt) != 0;
  event.alt_graph = (c.mods & kAltGraph) != 0;
  std::deque<uint8_t> buffer;
  const int count = TranslateWebKey(event, buffer);
  EXPECT_EQ(count, static_cast<int>(buffer.size()));
  test::FakeHost host;
  host.QueueKeyBytes(buffer);
  Keyboard keyboard(host);
  std::vector<KeyCode> codes;
  for (KeyCode code = keyboard.PollKey(); code != NoKey; code = keyboard.PollKey()) {
    codes.push_back(code);
  }
  return codes;
}

class WebKeyTest : public ::testing::TestWithParam<WebCase> {};

TEST_P(WebKeyTest, GivesTheProgramsKeyCode) {
  EXPECT_EQ(Translate(GetParam()), GetParam().codes);
}

const WebCase kWebCases[] = {
    {"Esc", "Escape", "Escape", kNone, {KeyEsc}},
    {"Enter", "Enter", "Enter", kNone, {KeyEnter}},
    {"KeypadEnter", "NumpadEnter", "Enter", kNone, {KeyEnter}},
    {"CtrlEnter", "Enter", "Enter", kCtrl, {10}},
    {"AltEnter", "Enter", "Enter", kAlt, {256 + 28}},
    {"Backspace", "Backspace", "Backspace", kNone, {KeyBackspace}},
    {"Tab", "Tab", "Tab", kNone, {KeyTab}},
    {"ShiftTab", "Tab", "Tab", kShift, {256 + 15}},
    {"F1", "F1", "F1", kNone, {KeyF1}},
    {"F10", "F10", "F10", kNone, {256 + 68}},
    {"F12", "F12", "F12", kNone, {KeyF12}},
    {"ShiftF12", "F12", "F12", kShift, {256 + 136}},
    {"AltF1", "F1", "F1", kAlt, {256 + 104}},
    {"Up", "ArrowUp", "ArrowUp", kNone, {KeyUp}},
    {"End", "End", "End", kNone, {KeyEnd}},
    {"Del", "Delete", "Delete", kNone, {KeyDel}},
    {"CtrlPgUp", "PageUp", "PageUp", kCtrl, {KeyCtrlPgUp}},
    {"CtrlPgDn", "PageDown", "PageDown", kCtrl, {KeyCtrlPgDn}},
    // The keypad: the browser has applied NumLock; a key name is the navigation key.
    {"KeypadHome", "Numpad7", "Home", kNone, {KeyHome}},
    {"KeypadDigit", "Numpad7", "7", kNone, {'7'}},
    {"KeypadDecimal", "NumpadDecimal", ".", kNone, {'.'}},
    {"KeypadDel", "NumpadDecimal", "Delete", kNone, {KeyDel}},
    {"KeypadCtrlPgDn", "Numpad3", "3", kCtrl, {KeyCtrlPgDn}},
    {"KeypadAltGivesNothing", "Numpad3", "3", kAlt, {}},
    {"KeypadFiveWithoutNumLock", "Numpad5", "Clear", kNone, {}},
    // Alt and Ctrl combinations follow the physical key, in any layout.
    {"AltX", "KeyX", "x", kAlt, {KeyAltX}},
    {"AltXRussianLayout", "KeyX", "ч", kAlt, {KeyAltX}},
    {"AltShiftX", "KeyX", "X", kAlt | kShift, {KeyAltX}},
    {"Alt1", "Digit1", "1", kAlt, {256 + 120}},
    {"Alt0", "Digit0", "0", kAlt, {256 + 129}},
    {"AltMinus", "Minus", "-", kAlt, {256 + 130}},
    {"CtrlA", "KeyA", "a", kCtrl, {1}},
    {"CtrlZRussianLayout", "KeyZ", "я", kCtrl, {26}},
    {"Ctrl2", "Digit2", "2", kCtrl, {256 + 3}},
    // Ctrl-[ types the Esc character, as on a PC.
    {"CtrlBracket", "BracketLeft", "[", kCtrl, {KeyEsc}},
    // Characters: what the layout typed, in code page 866.
    {"Letter", "KeyA", "a", kNone, {'a'}},
    {"ShiftLetter", "KeyA", "A", kShift, {'A'}},
    {"Space", "Space", " ", kNone, {' '}},
    {"CyrillicLetter", "KeyF", "а", kNone, {0xA0}},
    {"CyrillicCapital", "KeyF", "А", kShift, {0x80}},
    {"CyrillicYo", "Backquote", "ё", kNone, {0xF1}},
    // AltGr types characters (it may come as Ctrl with Alt).
    {"AltGraph", "KeyQ", "@", kAltGraph, {'@'}},
    {"CtrlAltIsAltGraph", "KeyE", "€", kCtrl | kAlt, {}},
    // Keys that type nothing.
    {"ShiftAlone", "ShiftLeft", "Shift", kShift, {}},
    {"DeadKey", "BracketLeft", "Dead", kNone, {}},
    {"OutsideTheCodePage", "KeyE", "€", kNone, {}},
    {"Unidentified", "", "Unidentified", kNone, {}},
};

INSTANTIATE_TEST_SUITE_P(WebKeys, WebKeyTest, ::testing::ValuesIn(kWebCases),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace px
