#include "host/key_translator.h"

#include <SDL.h>

#include <optional>
#include <string>

#include "host/pc/cp866.h"
#include "host/pc/scan_codes.h"

namespace px {
namespace {

// How long after a key press (in SDL's millisecond time stamps) its text may still arrive. SDL
// sends both from the same desktop event, so they share the time stamp or at most cross into the
// next millisecond; the next key a script types comes well over 10 ms later.
constexpr uint32_t kPressTextWindowMs = 1;

struct Modifiers {
  bool shift = false;
  bool ctrl = false;
  bool alt = false;
  // Ctrl and Alt together, or the Mode key, are AltGr on layouts that type characters with it:
  // those presses are text, not key combinations.
  bool alt_gr = false;
};

Modifiers ReadModifiers(uint16_t mod) {
  Modifiers m;
  m.shift = (mod & KMOD_SHIFT) != 0;
  m.ctrl = (mod & KMOD_CTRL) != 0;
  m.alt = (mod & KMOD_ALT) != 0;
  m.alt_gr = (mod & KMOD_MODE) != 0 || (m.ctrl && m.alt);
  return m;
}

// The PC scan code of a physical key with Alt held: letters, the top row of digits, and the
// punctuation keys of the enhanced keyboard. 0 for keys that have none.
uint8_t AltScan(int32_t scancode) {
  if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z) {
    return kLetterScans[static_cast<size_t>(scancode - SDL_SCANCODE_A)];
  }
  // SDL numbers the top row 1..9 then 0.
  if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_9) {
    return AltDigitScan(1 + (scancode - SDL_SCANCODE_1));
  }
  switch (scancode) {
    case SDL_SCANCODE_0:
      return AltDigitScan(0);
    case SDL_SCANCODE_LEFTBRACKET:
      return kScanAltLeftBracket;
    case SDL_SCANCODE_RIGHTBRACKET:
      return kScanAltRightBracket;
    case SDL_SCANCODE_SEMICOLON:
      return kScanAltSemicolon;
    case SDL_SCANCODE_APOSTROPHE:
      return kScanAltApostrophe;
    case SDL_SCANCODE_GRAVE:
      return kScanAltGrave;
    case SDL_SCANCODE_BACKSLASH:
      return kScanAltBackslash;
    case SDL_SCANCODE_COMMA:
      return kScanAltComma;
    case SDL_SCANCODE_PERIOD:
      return kScanAltPeriod;
    case SDL_SCANCODE_SLASH:
      return kScanAltSlash;
    case SDL_SCANCODE_MINUS:
      return kScanAltMinus;
    case SDL_SCANCODE_EQUALS:
      return kScanAltEquals;
    default:
      return 0;
  }
}

// The control character of a physical key with Ctrl held (letters give 1..26 in any layout).
// Ctrl-2 is the NUL character, which the keyboard delivers as the extended key 3.
struct CtrlResult {
  bool extended;
  uint8_t value;
};

std::optional<CtrlResult> CtrlCharacter(int32_t scancode) {
  if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z) {
    return CtrlResult{false, static_cast<uint8_t>(1 + (scancode - SDL_SCANCODE_A))};
  }
  switch (scancode) {
    case SDL_SCANCODE_LEFTBRACKET:
      return CtrlResult{false, 27};
    case SDL_SCANCODE_BACKSLASH:
      return CtrlResult{false, 28};
    case SDL_SCANCODE_RIGHTBRACKET:
      return CtrlResult{false, 29};
    case SDL_SCANCODE_6:
      return CtrlResult{false, 30};
    case SDL_SCANCODE_MINUS:
      return CtrlResult{false, 31};
    case SDL_SCANCODE_2:
      return CtrlResult{true, kScanCtrl2};
    default:
      return std::nullopt;
  }
}

uint8_t Pick(const KeyScans& scans, const Modifiers& m) {
  // The BIOS looks at Alt first, then Ctrl, then Shift.
  if (m.alt && !m.alt_gr) return scans.alt;
  if (m.ctrl && !m.alt_gr) return scans.ctrl;
  if (m.shift) return scans.shift;
  return scans.plain;
}

// The navigation key of a keypad key when it acts as one: NumLock off, or Shift held with it on.
const KeyScans* KeypadNavigation(int32_t keycode) {
  switch (keycode) {
    case SDLK_KP_0:
      return &kInsertScans;
    case SDLK_KP_PERIOD:
      return &kDeleteScans;
    case SDLK_KP_7:
      return &kHomeScans;
    case SDLK_KP_1:
      return &kEndScans;
    case SDLK_KP_9:
      return &kPageUpScans;
    case SDLK_KP_3:
      return &kPageDownScans;
    case SDLK_KP_8:
      return &kUpScans;
    case SDLK_KP_2:
      return &kDownScans;
    case SDLK_KP_4:
      return &kLeftScans;
    case SDLK_KP_6:
      return &kRightScans;
    default:
      return nullptr;
  }
}

const KeyScans* NavigationKey(int32_t keycode) {
  switch (keycode) {
    case SDLK_INSERT:
      return &kInsertScans;
    case SDLK_DELETE:
      return &kDeleteScans;
    case SDLK_HOME:
      return &kHomeScans;
    case SDLK_END:
      return &kEndScans;
    case SDLK_PAGEUP:
      return &kPageUpScans;
    case SDLK_PAGEDOWN:
      return &kPageDownScans;
    case SDLK_UP:
      return &kUpScans;
    case SDLK_DOWN:
      return &kDownScans;
    case SDLK_LEFT:
      return &kLeftScans;
    case SDLK_RIGHT:
      return &kRightScans;
    default:
      return nullptr;
  }
}

// What one key press puts into the keyboard buffer, as a PC keyboard would.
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

KeyBytes TranslateKey(const KeyDownEvent& event) {
  const Modifiers m = ReadModifiers(event.mod);
  const bool combo = !m.alt_gr && (m.alt || m.ctrl);

  if (event.keycode >= SDLK_F1 && event.keycode <= SDLK_F12) {
    return Extended(Pick(kFunctionKeyScans[static_cast<size_t>(event.keycode - SDLK_F1)], m));
  }
  if (const KeyScans* nav = NavigationKey(event.keycode)) return Extended(Pick(*nav, m));
  if (const KeyScans* nav = KeypadNavigation(event.keycode)) {
    // With NumLock on the keypad types digits, which arrive as text; Shift turns that around.
    // The BIOS tests Ctrl before NumLock, so Ctrl with a keypad key is its Ctrl code in every
    // lock state (and the desktop sends no text for it). Alt with the keypad composes a
    // character code on a PC, which is not offered here.
    if (m.alt && !m.alt_gr) return KeyBytes{};
    const bool num_lock = (event.mod & KMOD_NUM) != 0;
    const bool ctrl = m.ctrl && !m.alt_gr;
    if (!ctrl && num_lock != m.shift) return KeyBytes{};
    return Extended(Pick(*nav, Modifiers{false, m.ctrl, false, m.alt_gr}));
  }

  switch (event.keycode) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      if (m.alt && !m.alt_gr) return Extended(kScanAltEnter);
      return Character(m.ctrl && !m.alt_gr ? 10 : 13);
    case SDLK_ESCAPE:
      if (m.alt && !m.alt_gr) return Extended(kScanAltEsc);
      return Character(27);
    case SDLK_BACKSPACE:
      if (m.alt && !m.alt_gr) return Extended(kScanAltBackspace);
      return Character(m.ctrl && !m.alt_gr ? 127 : 8);
    case SDLK_TAB:
      if (m.alt && !m.alt_gr) return Extended(kScanAltTab);
      if (m.ctrl && !m.alt_gr) return Extended(kScanCtrlTab);
      if (m.shift) return Extended(kScanShiftTab);
      return Character(9);
    default:
      break;
  }

  if (!combo) return KeyBytes{};  // the character comes as text input
  if (m.alt) return Extended(AltScan(event.scancode));
  if (const auto ctrl = CtrlCharacter(event.scancode)) {
    return ctrl->extended ? Extended(ctrl->value) : Character(ctrl->value);
  }
  return KeyBytes{};
}

}  // namespace

void KeyTranslator::KeyDown(const KeyDownEvent& event, std::deque<uint8_t>& buffer) {
  const KeyBytes key = TranslateKey(event);
  for (uint8_t i = 0; i < key.count; ++i) buffer.push_back(key.bytes[i]);
  // A press that became a key may also send its character as text (Alt-X sends "x"); that text
  // is the same press and must not arrive a second time.
  m_swallow_text = key.count > 0;
  m_swallow_press = m_swallow_text;
  m_swallow_timestamp = event.timestamp;
}

void KeyTranslator::TextInput(std::string_view utf8, uint32_t timestamp,
                              std::deque<uint8_t>& buffer) {
  // The text of a key press follows it at once. Text arriving later without a key press of its
  // own (characters the desktop types through keys SDL cannot name, as xdotool does for
  // Cyrillic) is a new character.
  const bool close_to_press = timestamp - m_swallow_timestamp <= kPressTextWindowMs;
  if (m_swallow_text) {
    m_swallow_text = false;
    if (close_to_press) return;
    m_swallow_press = false;
  }
  // More text of the same press (same time stamp, no key press between) is dropped as well.
  if (m_swallow_press && timestamp == m_swallow_timestamp) return;
  m_swallow_press = false;
  // Characters outside code page 866 become 0 here and are dropped with the control characters:
  // typed text never starts an extended key or fakes Enter or Esc.
  for (const char c : Cp866FromUtf8(utf8, '\0')) {
    const auto byte = static_cast<uint8_t>(c);
    if (byte < 0x20 || byte == 0x7F) continue;
    buffer.push_back(byte);
  }
}

}  // namespace px
