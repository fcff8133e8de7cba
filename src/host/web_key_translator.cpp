#include "host/web_key_translator.h"

#include <array>
#include <optional>
#include <string>

#include "host/pc/cp866.h"
#include "host/pc/scan_codes.h"

namespace px {
namespace {

struct Modifiers {
  bool shift = false;
  bool ctrl = false;
  bool alt = false;
  // AltGr, or Ctrl and Alt together as some desktops report it: those presses type characters.
  bool alt_gr = false;
};

// What one key press puts into the keyboard buffer.
struct KeyBytes {
  uint8_t count = 0;
  uint8_t bytes[2] = {0, 0};
};

KeyBytes Character(uint8_t ch) {
  return KeyBytes{1, {ch, 0}};
}
KeyBytes Extended(uint8_t scan) {
  if (scan == 0) return KeyBytes{};
  return KeyBytes{2, {0, scan}};
}

uint8_t Pick(const KeyScans& scans, const Modifiers& m) {
  // The BIOS looks at Alt first, then Ctrl, then Shift.
  if (m.alt && !m.alt_gr) return scans.alt;
  if (m.ctrl && !m.alt_gr) return scans.ctrl;
  if (m.shift) return scans.shift;
  return scans.plain;
}

struct NamedScans {
  std::string_view code;
  const KeyScans* scans;
};

constexpr std::array<NamedScans, 10> kNavigationKeys{{
    {"Insert", &kInsertScans},
    {"Delete", &kDeleteScans},
    {"Home", &kHomeScans},
    {"End", &kEndScans},
    {"PageUp", &kPageUpScans},
    {"PageDown", &kPageDownScans},
    {"ArrowUp", &kUpScans},
    {"ArrowDown", &kDownScans},
    {"ArrowLeft", &kLeftScans},
    {"ArrowRight", &kRightScans},
}};

// The keypad keys that are navigation keys when they do not type digits.
constexpr std::array<NamedScans, 10> kKeypadKeys{{
    {"Numpad0", &kInsertScans},
    {"NumpadDecimal", &kDeleteScans},
    {"Numpad7", &kHomeScans},
    {"Numpad1", &kEndScans},
    {"Numpad9", &kPageUpScans},
    {"Numpad3", &kPageDownScans},
    {"Numpad8", &kUpScans},
    {"Numpad2", &kDownScans},
    {"Numpad4", &kLeftScans},
    {"Numpad6", &kRightScans},
}};

template <std::size_t N>
const KeyScans* Find(const std::array<NamedScans, N>& table, std::string_view code) {
  for (const NamedScans& entry : table) {
    if (entry.code == code) return entry.scans;
  }
  return nullptr;
}

// "F1".."F12" as 0..11, else -1.
int FunctionKeyIndex(std::string_view code) {
  if (code.size() < 2 || code.size() > 3 || code[0] != 'F') return -1;
  int number = 0;
  for (const char c : code.substr(1)) {
    if (c < '0' || c > '9') return -1;
    number = number * 10 + (c - '0');
  }
  return number >= 1 && number <= 12 ? number - 1 : -1;
}

// "KeyA".."KeyZ" as 0..25, else -1.
int LetterIndex(std::string_view code) {
  if (code.size() != 4 || code.substr(0, 3) != "Key" || code[3] < 'A' || code[3] > 'Z') return -1;
  return code[3] - 'A';
}

// "Digit0".."Digit9" as 0..9, else -1.
int DigitIndex(std::string_view code) {
  if (code.size() != 6 || code.substr(0, 5) != "Digit" || code[5] < '0' || code[5] > '9') {
    return -1;
  }
  return code[5] - '0';
}

// The PC scan code of a physical key with Alt held: letters, the top row of digits, and the
// punctuation keys of the enhanced keyboard. 0 for keys that have none.
uint8_t AltScan(std::string_view code) {
  if (const int letter = LetterIndex(code); letter >= 0) {
    return kLetterScans[static_cast<std::size_t>(letter)];
  }
  if (const int digit = DigitIndex(code); digit >= 0) return AltDigitScan(digit);
  struct Punctuation {
    std::string_view code;
    uint8_t scan;
  };
  static constexpr std::array<Punctuation, 11> kPunctuation{{
      {"BracketLeft", kScanAltLeftBracket},
      {"BracketRight", kScanAltRightBracket},
      {"Semicolon", kScanAltSemicolon},
      {"Quote", kScanAltApostrophe},
      {"Backquote", kScanAltGrave},
      {"Backslash", kScanAltBackslash},
      {"Comma", kScanAltComma},
      {"Period", kScanAltPeriod},
      {"Slash", kScanAltSlash},
      {"Minus", kScanAltMinus},
      {"Equal", kScanAltEquals},
  }};
  for (const Punctuation& p : kPunctuation) {
    if (p.code == code) return p.scan;
  }
  return 0;
}

// The control character of a physical key with Ctrl held (letters give 1..26 in any layout).
// Ctrl-2 is the NUL character, which the keyboard delivers as the extended key 3.
KeyBytes CtrlKey(std::string_view code) {
  if (const int letter = LetterIndex(code); letter >= 0) {
    return Character(static_cast<uint8_t>(1 + letter));
  }
  if (code == "BracketLeft") return Character(27);
  if (code == "Backslash") return Character(28);
  if (code == "BracketRight") return Character(29);
  if (code == "Digit6") return Character(30);
  if (code == "Minus") return Character(31);
  if (code == "Digit2") return Extended(kScanCtrl2);
  return KeyBytes{};
}

// The typed character, when the key's text is exactly one character of code page 866 that is
// not a control character; a key name ("Shift", "Dead", "Home") is longer than one character.
KeyBytes TypedCharacter(std::string_view key) {
  const std::string bytes = Cp866FromUtf8(key, '\0');
  if (bytes.size() != 1) return KeyBytes{};
  const auto byte = static_cast<uint8_t>(bytes[0]);
  if (byte < 0x20 || byte == 0x7F) return KeyBytes{};
  return Character(byte);
}

KeyBytes Translate(const WebKeyEvent& event) {
  Modifiers m;
  m.shift = event.shift;
  m.ctrl = event.ctrl;
  m.alt = event.alt;
  m.alt_gr = event.alt_graph || (event.ctrl && event.alt);
  const bool combo = !m.alt_gr && (m.alt || m.ctrl);
  const std::string_view code = event.code;

  if (const int f = FunctionKeyIndex(code); f >= 0) {
    return Extended(Pick(kFunctionKeyScans[static_cast<std::size_t>(f)], m));
  }
  if (const KeyScans* nav = Find(kNavigationKeys, code)) return Extended(Pick(*nav, m));
  if (const KeyScans* nav = Find(kKeypadKeys, code)) {
    // The browser has already applied NumLock and Shift: a digit or a decimal sign is text, a
    // key name is the navigation key. The BIOS tests Ctrl before NumLock, so Ctrl with a keypad
    // key is its Ctrl code in every lock state. Alt with the keypad composes a character code on
    // a PC, which is not offered here.
    if (m.alt && !m.alt_gr) return KeyBytes{};
    if (m.ctrl && !m.alt_gr) return Extended(nav->ctrl);
    const KeyBytes typed = TypedCharacter(event.key);
    if (typed.count > 0) return typed;
    if (event.key.size() > 1) return Extended(nav->plain);
    return KeyBytes{};
  }
  if (code == "Enter" || code == "NumpadEnter") {
    if (m.alt && !m.alt_gr) return Extended(kScanAltEnter);
    return Character(m.ctrl && !m.alt_gr ? 10 : 13);
  }
  if (code == "Escape") {
    if (m.alt && !m.alt_gr) return Extended(kScanAltEsc);
    return Character(27);
  }
  if (code == "Backspace") {
    if (m.alt && !m.alt_gr) return Extended(kScanAltBackspace);
    return Character(m.ctrl && !m.alt_gr ? 127 : 8);
  }
  if (code == "Tab") {
    if (m.alt && !m.alt_gr) return Extended(kScanAltTab);
    if (m.ctrl && !m.alt_gr) return Extended(kScanCtrlTab);
    if (m.shift) return Extended(kScanShiftTab);
    return Character(9);
  }
  if (combo) {
    if (m.alt) return Extended(AltScan(code));
    return CtrlKey(code);
  }
  return TypedCharacter(event.key);
}

}  // namespace

int TranslateWebKey(const WebKeyEvent& event, std::deque<uint8_t>& buffer) {
  const KeyBytes key = Translate(event);
  for (uint8_t i = 0; i < key.count; ++i) buffer.push_back(key.bytes[i]);
  return key.count;
}

}  // namespace px
