#include "host/key_translator.h"

#include <SDL2/SDL_keycode.h>
#include <gtest/gtest.h>
#include <ostream>

#include <string>
#include <variant>
#include <vector>

#include "screen/keyboard.h"
#include "support/fake_host.h"

namespace px {
namespace {

// One desktop event as the SDL backend passes it on.
struct Down {
  // The key as the layout names it, while scancode is its place on the keyboard. The Russian
  // layout rows pair a Cyrillic keycode with the scancode of X or A and still expect Alt-X or
  // Ctrl-A.
  int32_t keycode;
  int32_t scancode;
  uint16_t mod = KMOD_NONE;
  uint32_t timestamp = 100;
};
struct Text {
  // May hold several characters, each with its own code, or characters that give none, such as
  // control characters.
  std::string utf8;
  uint32_t timestamp = 100;
};
using Event = std::variant<Down, Text>;

// Feeds the events to a translator and reads the keyboard buffer back through PollKey, as the
// program does.
std::vector<KeyCode> Translate(const std::vector<Event>& events) {
  // A new translator for each list, because it remembers the last press to judge the text after
  // it: a press left over from one row could swallow the text of the next.
  KeyTranslator translator;
  // One buffer for the whole list, so the codes keep the order of the events. A special key takes
  // two bytes, 0 and then a number: F1 puts in 0 and 59, which PollKey gives back as 256 + 59 =
  // 315.
  std::deque<uint8_t> buffer;
  for (const Event& event : events) {
    if (const auto* down = std::get_if<Down>(&event)) {
      translator.KeyDown({down->keycode, down->scancode, down->mod, down->timestamp}, buffer);
    } else {
      const auto& text = std::get<Text>(event);
      translator.TextInput(text.utf8, text.timestamp, buffer);
    }
  }
  test::FakeHost host;
  host.QueueKeyBytes(buffer);
  Keyboard keyboard(host);
  std::vector<KeyCode> codes;
  // NoKey means that nothing is left to read; it ends the loop and is not stored. Events that give
  // nothing thus yield an empty list, which is what rows such as CtrlAlone expect.
  for (KeyCode code = keyboard.PollKey(); code != NoKey; code = keyboard.PollKey()) {
    codes.push_back(code);
  }
  return codes;
}

struct MappingCase {
  const char* name;
  std::vector<Event> events;
  std::vector<KeyCode> codes;
};

// Failure messages name the case instead of dumping its bytes.
void PrintTo(const MappingCase& c, std::ostream* out) {
  *out << c.name;
}

class KeyMappingTest : public ::testing::TestWithParam<MappingCase> {};

TEST_P(KeyMappingTest, GivesTheProgramsKeyCode) {
  EXPECT_EQ(Translate(GetParam().events), GetParam().codes);
}

// A printable key as SDL reports it: the key press (which gives nothing) and then its text.
std::vector<Event> Typed(int32_t keycode, int32_t scancode, std::string text, uint16_t mod = 0) {
  // Both events get the same stamp of 100. With Alt held the text has to be swallowed, or AltX
  // would give 301 and then 120; without Alt or Ctrl the press is silent and the text alone gives
  // the code.
  return {Down{keycode, scancode, mod}, Text{std::move(text)}};
}

constexpr uint16_t kCtrl = KMOD_LCTRL;
constexpr uint16_t kAlt = KMOD_LALT;
constexpr uint16_t kShift = KMOD_LSHIFT;

// Russian layout: the key in the place of X types "ч", the one in the place of A types "ф".
constexpr int32_t kKeyChe = 0x0447;
// SDL uses the Unicode number of the character as the keycode of a printable key, so this value
// says nothing about the Latin letter A; only the scancode in the row does.
constexpr int32_t kKeyEf = 0x0444;

// Codes up to 255 are characters, and 256 + n is a special key. Enter, Backspace, Tab and Esc
// belong to the second kind: Enter is 256 + 13 = 269, which Ctrl-M has to give too, while Ctrl-A
// stays a plain 1. Codes written as one number follow the same rule, so Alt-X is 256 + 45 = 301
// and Ctrl-PgDn is 256 + 118 = 374.
const MappingCase kMappingCases[] = {
    MappingCase{"Esc", {Down{SDLK_ESCAPE, SDL_SCANCODE_ESCAPE}}, {283}},
    MappingCase{"Enter", {Down{SDLK_RETURN, SDL_SCANCODE_RETURN}}, {269}},
    MappingCase{"KeypadEnter", {Down{SDLK_KP_ENTER, SDL_SCANCODE_KP_ENTER}}, {269}},
    MappingCase{"Backspace", {Down{SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE}}, {264}},
    MappingCase{"Tab", {Down{SDLK_TAB, SDL_SCANCODE_TAB}}, {265}},
    MappingCase{"ShiftTab", {Down{SDLK_TAB, SDL_SCANCODE_TAB, kShift}}, {256 + 15}},
    // Systems that also send Enter or Tab as text must not get them twice.
    MappingCase{"EnterWithText", {Down{SDLK_RETURN, SDL_SCANCODE_RETURN}, Text{"\r"}}, {269}},
    MappingCase{"F1", {Down{SDLK_F1, SDL_SCANCODE_F1}}, {315}},
    MappingCase{"F10", {Down{SDLK_F10, SDL_SCANCODE_F10}}, {256 + 68}},
    MappingCase{"F11", {Down{SDLK_F11, SDL_SCANCODE_F11}}, {389}},
    MappingCase{"F12", {Down{SDLK_F12, SDL_SCANCODE_F12}}, {390}},
    MappingCase{"ShiftF1", {Down{SDLK_F1, SDL_SCANCODE_F1, kShift}}, {256 + 84}},
    MappingCase{"ShiftF12", {Down{SDLK_F12, SDL_SCANCODE_F12, kShift}}, {256 + 136}},
    MappingCase{"CtrlF10", {Down{SDLK_F10, SDL_SCANCODE_F10, kCtrl}}, {256 + 103}},
    MappingCase{"CtrlF11", {Down{SDLK_F11, SDL_SCANCODE_F11, KMOD_RCTRL}}, {256 + 137}},
    MappingCase{"AltF1", {Down{SDLK_F1, SDL_SCANCODE_F1, kAlt}}, {256 + 104}},
    MappingCase{"AltF12", {Down{SDLK_F12, SDL_SCANCODE_F12, kAlt}}, {256 + 140}},
    MappingCase{"Up", {Down{SDLK_UP, SDL_SCANCODE_UP}}, {328}},
    MappingCase{"Down", {Down{SDLK_DOWN, SDL_SCANCODE_DOWN}}, {336}},
    MappingCase{"Left", {Down{SDLK_LEFT, SDL_SCANCODE_LEFT}}, {331}},
    MappingCase{"Right", {Down{SDLK_RIGHT, SDL_SCANCODE_RIGHT}}, {333}},
    MappingCase{"Home", {Down{SDLK_HOME, SDL_SCANCODE_HOME}}, {327}},
    MappingCase{"End", {Down{SDLK_END, SDL_SCANCODE_END}}, {335}},
    MappingCase{"PgUp", {Down{SDLK_PAGEUP, SDL_SCANCODE_PAGEUP}}, {329}},
    MappingCase{"PgDn", {Down{SDLK_PAGEDOWN, SDL_SCANCODE_PAGEDOWN}}, {337}},
    MappingCase{"Ins", {Down{SDLK_INSERT, SDL_SCANCODE_INSERT}}, {338}},
    MappingCase{"Del", {Down{SDLK_DELETE, SDL_SCANCODE_DELETE}}, {339}},
    MappingCase{"ShiftDel", {Down{SDLK_DELETE, SDL_SCANCODE_DELETE, kShift}}, {339}},
    MappingCase{"CtrlPgUp", {Down{SDLK_PAGEUP, SDL_SCANCODE_PAGEUP, kCtrl}}, {388}},
    MappingCase{"CtrlPgDn", {Down{SDLK_PAGEDOWN, SDL_SCANCODE_PAGEDOWN, kCtrl}}, {374}},
    MappingCase{"CtrlLeft", {Down{SDLK_LEFT, SDL_SCANCODE_LEFT, kCtrl}}, {256 + 115}},
    MappingCase{"CtrlRight", {Down{SDLK_RIGHT, SDL_SCANCODE_RIGHT, kCtrl}}, {256 + 116}},
    MappingCase{"CtrlEnd", {Down{SDLK_END, SDL_SCANCODE_END, kCtrl}}, {256 + 117}},
    MappingCase{"CtrlHome", {Down{SDLK_HOME, SDL_SCANCODE_HOME, kCtrl}}, {256 + 119}},
    MappingCase{"CtrlUp", {Down{SDLK_UP, SDL_SCANCODE_UP, kCtrl}}, {256 + 141}},
    MappingCase{"CtrlDown", {Down{SDLK_DOWN, SDL_SCANCODE_DOWN, kCtrl}}, {256 + 145}},
    MappingCase{"CtrlIns", {Down{SDLK_INSERT, SDL_SCANCODE_INSERT, kCtrl}}, {256 + 146}},
    MappingCase{"CtrlDel", {Down{SDLK_DELETE, SDL_SCANCODE_DELETE, kCtrl}}, {256 + 147}},
    // The keypad with NumLock off is the navigation block; with it on, it types digits.
    MappingCase{"KeypadHome", {Down{SDLK_KP_7, SDL_SCANCODE_KP_7}}, {327}},
    MappingCase{"KeypadDel", {Down{SDLK_KP_PERIOD, SDL_SCANCODE_KP_PERIOD}}, {339}},
    MappingCase{"KeypadIns", {Down{SDLK_KP_0, SDL_SCANCODE_KP_0}}, {338}},
    MappingCase{"KeypadCtrlPgDn", {Down{SDLK_KP_3, SDL_SCANCODE_KP_3, kCtrl}}, {374}},
    // Ctrl comes before NumLock and Shift: Ctrl with a keypad key is always its Ctrl code.
    MappingCase{
        "KeypadCtrlPgDnNumLock", {Down{SDLK_KP_3, SDL_SCANCODE_KP_3, KMOD_NUM | kCtrl}}, {374}},
    MappingCase{"KeypadCtrlShiftPgUp", {Down{SDLK_KP_9, SDL_SCANCODE_KP_9, kCtrl | kShift}}, {388}},
    MappingCase{"KeypadCtrlHomeNumLockShift",
                {Down{SDLK_KP_7, SDL_SCANCODE_KP_7, KMOD_NUM | kCtrl | kShift}},
                {256 + 119}},
    MappingCase{"KeypadAltGivesNothing", {Down{SDLK_KP_3, SDL_SCANCODE_KP_3, kAlt}}, {}},
    MappingCase{"KeypadDigit", Typed(SDLK_KP_7, SDL_SCANCODE_KP_7, "7", KMOD_NUM), {'7'}},
    MappingCase{
        "KeypadShiftWithNumLock", {Down{SDLK_KP_8, SDL_SCANCODE_KP_8, KMOD_NUM | kShift}}, {328}},
    // Alt-X arrives as a key press and as the text "x": one key.
    MappingCase{"AltX", Typed(SDLK_x, SDL_SCANCODE_X, "x", kAlt), {301}},
    MappingCase{"RightAltX", Typed(SDLK_x, SDL_SCANCODE_X, "x", KMOD_RALT), {301}},
    MappingCase{"AltXNoText", {Down{SDLK_x, SDL_SCANCODE_X, kAlt}}, {301}},
    MappingCase{"AltXTextLater", {Down{SDLK_x, SDL_SCANCODE_X, kAlt, 100}, Text{"x", 101}}, {301}},
    MappingCase{"AltXRussianLayout", Typed(kKeyChe, SDL_SCANCODE_X, "ч", kAlt), {301}},
    MappingCase{"AltShiftX", Typed(SDLK_x, SDL_SCANCODE_X, "X", kAlt | kShift), {301}},
    MappingCase{"AltQ", Typed(SDLK_q, SDL_SCANCODE_Q, "q", kAlt), {256 + 16}},
    MappingCase{"AltP", Typed(SDLK_p, SDL_SCANCODE_P, "p", kAlt), {256 + 25}},
    MappingCase{"AltA", Typed(SDLK_a, SDL_SCANCODE_A, "a", kAlt), {256 + 30}},
    MappingCase{"AltL", Typed(SDLK_l, SDL_SCANCODE_L, "l", kAlt), {256 + 38}},
    MappingCase{"AltZ", Typed(SDLK_z, SDL_SCANCODE_Z, "z", kAlt), {256 + 44}},
    MappingCase{"AltM", Typed(SDLK_m, SDL_SCANCODE_M, "m", kAlt), {256 + 50}},
    MappingCase{"Alt1", Typed(SDLK_1, SDL_SCANCODE_1, "1", kAlt), {256 + 120}},
    MappingCase{"Alt9", Typed(SDLK_9, SDL_SCANCODE_9, "9", kAlt), {256 + 128}},
    MappingCase{"Alt0", Typed(SDLK_0, SDL_SCANCODE_0, "0", kAlt), {256 + 129}},
    MappingCase{"AltMinus", Typed(SDLK_MINUS, SDL_SCANCODE_MINUS, "-", kAlt), {256 + 130}},
    MappingCase{"AltEquals", Typed(SDLK_EQUALS, SDL_SCANCODE_EQUALS, "=", kAlt), {256 + 131}},
    // Ctrl with a letter is the control character, also in a Cyrillic layout.
    MappingCase{"CtrlA", {Down{SDLK_a, SDL_SCANCODE_A, kCtrl}}, {1}},
    MappingCase{"CtrlARussianLayout", Typed(kKeyEf, SDL_SCANCODE_A, "ф", kCtrl), {1}},
    MappingCase{"CtrlC", {Down{SDLK_c, SDL_SCANCODE_C, KMOD_RCTRL}}, {3}},
    MappingCase{"CtrlZ", {Down{SDLK_z, SDL_SCANCODE_Z, kCtrl}}, {26}},
    MappingCase{"CtrlShiftZ", {Down{SDLK_z, SDL_SCANCODE_Z, kCtrl | kShift}}, {26}},
    MappingCase{"CtrlM", {Down{SDLK_m, SDL_SCANCODE_M, kCtrl}}, {269}},
    MappingCase{"CtrlH", {Down{SDLK_h, SDL_SCANCODE_H, kCtrl}}, {264}},
    MappingCase{"CtrlI", {Down{SDLK_i, SDL_SCANCODE_I, kCtrl}}, {265}},
    MappingCase{
        "CtrlLeftBracket", {Down{SDLK_LEFTBRACKET, SDL_SCANCODE_LEFTBRACKET, kCtrl}}, {283}},
    // Characters come from text input, in code page 866.
    MappingCase{"LetterA", Typed(SDLK_a, SDL_SCANCODE_A, "a"), {97}},
    MappingCase{"CapitalA", Typed(SDLK_a, SDL_SCANCODE_A, "A", kShift), {65}},
    MappingCase{"CyrillicYa", Typed(0x044F, SDL_SCANCODE_Z, "я"), {0xEF}},
    MappingCase{"CyrillicYoCapital", Typed(0x0451, SDL_SCANCODE_GRAVE, "Ё", kShift), {0xF0}},
    MappingCase{"Word", {Text{"привет"}}, {0xAF, 0xE0, 0xA8, 0xA2, 0xA5, 0xE2}},
    MappingCase{"Space", Typed(SDLK_SPACE, SDL_SCANCODE_SPACE, " "), {32}},
    MappingCase{"NotInCodePageDropped", {Text{"a€b"}}, {97, 98}},
    MappingCase{"ControlTextDropped", {Text{"\x01\x1b\x7f"}}, {}},
    // AltGr (Ctrl and Alt together as some systems report it) types characters.
    MappingCase{"AltGrText", Typed(SDLK_q, SDL_SCANCODE_Q, "@", kCtrl | KMOD_RALT), {'@'}},
    MappingCase{"ModeText", Typed(SDLK_q, SDL_SCANCODE_Q, "@", KMOD_MODE), {'@'}},
    // Lock states alone change nothing.
    MappingCase{"CapsLockF1", {Down{SDLK_F1, SDL_SCANCODE_F1, KMOD_CAPS}}, {315}},
    MappingCase{"ShiftAlone", {Down{SDLK_LSHIFT, SDL_SCANCODE_LSHIFT, kShift}}, {}},
    MappingCase{"CtrlAlone", {Down{SDLK_LCTRL, SDL_SCANCODE_LCTRL, kCtrl}}, {}},
    MappingCase{"UnknownKey", {Down{SDLK_PRINTSCREEN, SDL_SCANCODE_PRINTSCREEN}}, {}},
};

INSTANTIATE_TEST_SUITE_P(Keys, KeyMappingTest, ::testing::ValuesIn(kMappingCases),
                         [](const ::testing::TestParamInfo<MappingCase>& test) {
                           return test.param.name;
                         });

struct SequenceCase {
  const char* name;
  std::vector<Event> events;
  std::vector<KeyCode> codes;
};

// Failure messages name the case instead of dumping its bytes.
void PrintTo(const SequenceCase& c, std::ostream* out) {
  *out << c.name;
}

class KeySequenceTest : public ::testing::TestWithParam<SequenceCase> {};

TEST_P(KeySequenceTest, ReportsEachPressOnce) {
  // The whole list is compared, so an extra code fails as much as a missing one. If the text of
  // RepeatedAltX leaked through, the result would be 301, 120, 301, 120 instead of 301, 301.
  EXPECT_EQ(Translate(GetParam().events), GetParam().codes);
}

// Together with AltXTextLater above, these rows bound how long a press may claim the text after
// it. There the text comes 1 ms after Alt-X (100, then 101) and must vanish; in
// ScriptTypesRightAfterEnter it comes 18 ms after Enter (1543, then 1561) and must be kept. A
// limit that is too wide loses typed letters, and one that is too narrow doubles the shortcut with
// its letter.
const SequenceCase kSequenceCases[] = {
    // Auto-repeat sends the press and its text again each time.
    SequenceCase{"RepeatedLetter",
                 {Down{SDLK_a, SDL_SCANCODE_A, 0, 1}, Text{"a", 1},
                  Down{SDLK_a, SDL_SCANCODE_A, 0, 40}, Text{"a", 40}},
                 {97, 97}},
    SequenceCase{"RepeatedAltX",
                 {Down{SDLK_x, SDL_SCANCODE_X, kAlt, 1}, Text{"x", 1},
                  Down{SDLK_x, SDL_SCANCODE_X, kAlt, 40}, Text{"x", 40}},
                 {301, 301}},
    // A key press that had no text does not eat the text of the next one.
    SequenceCase{
        "KeyWithoutTextThenLetter",
        {Down{SDLK_x, SDL_SCANCODE_X, kAlt, 1}, Down{SDLK_b, SDL_SCANCODE_B, 0, 9}, Text{"b", 9}},
        {301, 98}},
    SequenceCase{"CtrlAThenLetter",
                 {Down{SDLK_a, SDL_SCANCODE_A, kCtrl, 1}, Down{SDLK_LCTRL, SDL_SCANCODE_LCTRL},
                  Text{"b", 5}},
                 {1, 98}},
    // More text with the key's own time stamp belongs to it; text from later does not.
    SequenceCase{"TextOfTheSamePress",
                 {Down{SDLK_x, SDL_SCANCODE_X, kAlt, 7}, Text{"x", 7}, Text{"x", 7}},
                 {301}},
    SequenceCase{"LaterTextWithoutPress",
                 {Down{SDLK_x, SDL_SCANCODE_X, kAlt, 7}, Text{"x", 7}, Text{"y", 30}},
                 {301, 'y'}},
    // Text typed later through a key SDL cannot name comes without a key press of its own.
    SequenceCase{"TextWithoutPressAfterAKey",
                 {Down{SDLK_TAB, SDL_SCANCODE_TAB, kShift, 100}, Text{"п", 400}, Text{"р", 480}},
                 {256 + 15, 0xAF, 0xE0}},
    SequenceCase{
        "ScriptTypesRightAfterEnter",
        {Down{SDLK_RETURN, SDL_SCANCODE_RETURN, 0, 1543}, Text{"Ё", 1561}, Text{"ж", 1569}},
        {269, 0xF0, 0xA6}},
    SequenceCase{"EnterBetweenWords",
                 {Text{"да", 1}, Down{SDLK_RETURN, SDL_SCANCODE_RETURN, 0, 2},
                  Down{SDLK_n, SDL_SCANCODE_N, 0, 3}, Text{"n", 3}},
                 {0xA4, 0xA0, 269, 'n'}},
    SequenceCase{
        "Modifiers",
        {Down{SDLK_LALT, SDL_SCANCODE_LALT, kAlt, 1}, Down{SDLK_x, SDL_SCANCODE_X, kAlt, 2},
         Text{"x", 2}, Down{SDLK_F11, SDL_SCANCODE_F11, 0, 3},
         Down{SDLK_LCTRL, SDL_SCANCODE_LCTRL, kCtrl, 4},
         Down{SDLK_PAGEDOWN, SDL_SCANCODE_PAGEDOWN, kCtrl, 5}},
        {KeyAltX, KeyF11, KeyCtrlPgDn}},
};

INSTANTIATE_TEST_SUITE_P(Presses, KeySequenceTest, ::testing::ValuesIn(kSequenceCases),
                         [](const ::testing::TestParamInfo<SequenceCase>& test) {
                           return test.param.name;
                         });

}  // namespace
}  // namespace px
