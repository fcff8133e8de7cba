#include "host/key_translator.h"

#include <SDL.h>

#include <optional>
#include <string>

#include "files/cp866.h"

namespace px {
namespace {

// How long after a key press (in SDL's millisecond time stamps) its text may still arrive. SDL
// sends both from the same desktop event, so they share the time stamp or at most cross into the
// next millisecond; the next key a script types comes well over 10 ms later.
constexpr uint32_t kPressTextWindowMs = 1;

// One key's scan codes on a PC keyboard: alone (or with Shift), with Shift where it differs,
// with Ctrl and with Alt; 0 where the BIOS gives nothing.
struct ExtendedScans {
  uint8_t plain;
  uint8_t shift;
  uint8_t ctrl;
  uint8_t alt;
};

// F1..F12 with and without Shift, Ctrl and Alt.
constexpr ExtendedScans kFunctionKeys[12] = {
    {59, 84, 94, 104},  {60, 85, 95, 105},  {61, 86, 96, 106},    {62, 87, 97, 107},
    {63, 88, 98, 108},  {64, 89, 99, 109},  {65, 90, 100, 110},   {66, 91, 101, 111},
    {67, 92, 102, 112}, {68, 93, 103, 113}, {133, 135, 137, 139}, {134, 136, 138, 140},
};

// The navigation keys: Shift gives the plain codes; Alt the enhanced keyboard's codes.
constexpr ExtendedScans kInsert = {82, 82, 146, 162};
constexpr ExtendedScans kDelete = {83, 83, 147, 163};
constexpr ExtendedScans kHome = {71, 71, 119, 151};
constexpr ExtendedScans kEnd = {79, 79, 117, 159};
constexpr ExtendedScans kPageUp = {73, 73, 132, 153};
constexpr ExtendedScans kPageDown = {81, 81, 118, 161};
constexpr ExtendedScans kUp = {72, 72, 141, 152};
constexpr ExtendedScans kDown = {80, 80, 145, 160};
constexpr ExtendedScans kLeft = {75, 75, 115, 155};
constexpr ExtendedScans kRight = {77, 77, 116, 157};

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
  switch (scancode) {
    case SDL_SCANCODE_Q:
      return 16;
    case SDL_SCANCODE_W:
      return 17;
    case SDL_SCANCODE_E:
      return 18;
    case SDL_SCANCODE_R:
      return 19;
    case SDL_SCANCODE_T:
      return 20;
    case SDL_SCANCODE_Y:
      return 21;
    case SDL_SCANCODE_U:
      return 22;
    case SDL_SCANCODE_I:
      return 23;
    case SDL_SCANCODE_O:
      return 24;
    case SDL_SCANCODE_P:
      return 25;
    case SDL_SCANCODE_LEFTBRACKET:
      return 26;
    case SDL_SCANCODE_RIGHTBRACKET:
      return 27;
    case SDL_SCANCODE_A:
      return 30;
    case SDL_SCANCODE_S:
      return 31;
    case SDL_SCANCODE_D:
      return 32;
    case SDL_SCANCODE_F:
      return 33;
    case SDL_SCANCODE_G:
      return 34;
    case SDL_SCANCODE_H:
      return 35;
    case SDL_SCANCODE_J:
      return 36;
    case SDL_SCANCODE_K:
      return 37;
    case SDL_SCANCODE_L:
      return 38;
    case SDL_SCANCODE_SEMICOLON:
      return 39;
    case SDL_SCANCODE_APOSTROPHE:
      return 40;
    case SDL_SCANCODE_GRAVE:
      return 41;
    case SDL_SCANCODE_BACKSLASH:
      return 43;
    case SDL_SCANCODE_Z:
      return 44;
    case SDL_SCANCODE_X:
      return 45;
    case SDL_SCANCODE_C:
      return 46;
    case SDL_SCANCODE_V:
      return 47;
    case SDL_SCANCODE_B:
      return 48;
    case SDL_SCANCODE_N:
      return 49;
    case SDL_SCANCODE_M:
      return 50;
    case SDL_SCANCODE_COMMA:
      return 51;
    case SDL_SCANCODE_PERIOD:
      return 52;
    case SDL_SCANCODE_SLASH:
      return 53;
    case SDL_SCANCODE_MINUS:
      return 130;
    case SDL_SCANCODE_EQUALS:
      return 131;
    default:
      break;
  }
  // SDL numbers the top row 1..9 then 0; the PC gives Alt-1..Alt-9 the codes 120..128, Alt-0 129.
  if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_0) {
    return static_cast<uint8_t>(120 + (scancode - SDL_SCANCODE_1));
  }
  return 0;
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
      return CtrlResult{true, 3};
    default:
      return std::nullopt;
  }
}

uint8_t Pick(const ExtendedScans& scans, const Modifiers& m) {
  // The BIOS looks at Alt first, then Ctrl, then Shift.
  if (m.alt && !m.alt_gr) return scans.alt;
  if (m.ctrl && !m.alt_gr) return scans.ctrl;
  if (m.shift) return scans.shift;
  return scans.plain;
}

// The navigation key of a keypad key when it acts as one: NumLock off, or Shift held with it on.
const ExtendedScans* KeypadNavigation(int32_t keycode) {
  switch (keycode) {
    case SDLK_KP_0:
      return &kInsert;
    case SDLK_KP_PERIOD:
      return &kDelete;
    case SDLK_KP_7:
      return &kHome;
    case SDLK_KP_1:
      return &kEnd;
    case SDLK_KP_9:
      return &kPageUp;
    case SDLK_KP_3:
      return &kPageDown;
    case SDLK_KP_8:
      return &kUp;
    case SDLK_KP_2:
      return &kDown;
    case SDLK_KP_4:
      return &kLeft;
    case SDLK_KP_6:
      return &kRight;
    default:
      return nullptr;
  }
}

const ExtendedScans* NavigationKey(int32_t keycode) {
  switch (keycode) {
    case SDLK_INSERT:
      return &kInsert;
    case SDLK_DELETE:
      return &kDelete;
    case SDLK_HOME:
      return &kHome;
    case SDLK_END:
      return &kEnd;
    case SDLK_PAGEUP:
      return &kPageUp;
    case SDLK_PAGEDOWN:
      return &kPageDown;
    case SDLK_UP:
      return &kUp;
    case SDLK_DOWN:
      return &kDown;
    case SDLK_LEFT:
      return &kLeft;
    case SDLK_RIGHT:
      return &kRight;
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
    return Extended(Pick(kFunctionKeys[event.keycode - SDLK_F1], m));
  }
  if (const ExtendedScans* nav = NavigationKey(event.keycode)) return Extended(Pick(*nav, m));
  if (const ExtendedScans* nav = KeypadNavigation(event.keycode)) {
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
      if (m.alt && !m.alt_gr) return Extended(28);
      return Character(m.ctrl && !m.alt_gr ? 10 : 13);
    case SDLK_ESCAPE:
      if (m.alt && !m.alt_gr) return Extended(1);
      return Character(27);
    case SDLK_BACKSPACE:
      if (m.alt && !m.alt_gr) return Extended(14);
      return Character(m.ctrl && !m.alt_gr ? 127 : 8);
    case SDLK_TAB:
      if (m.alt && !m.alt_gr) return Extended(165);
      if (m.ctrl && !m.alt_gr) return Extended(148);
      if (m.shift) return Extended(15);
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
