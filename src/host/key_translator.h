#pragma once
// Turns the desktop's key and text events into the bytes a PC keyboard puts in the DOS keyboard
// buffer: a character of code page 866, or 0 followed by a PC scan code. Pure logic, so it is
// tested without a window; the SDL backend feeds it. SDL's types appear here as plain integers.

#include <cstdint>
#include <deque>
#include <string_view>

namespace px {

struct KeyDownEvent {
  int32_t keycode = 0;   // SDL_Keycode
  int32_t scancode = 0;  // SDL_Scancode
  uint16_t mod = 0;      // SDL_Keymod
  uint32_t timestamp = 0;
};

class KeyTranslator {
 public:
  // Appends the bytes of one key press (none when the key's character arrives as text input).
  void KeyDown(const KeyDownEvent& event, std::deque<uint8_t>& buffer);
  // Appends the code page 866 bytes of typed text, except the text that belongs to a key press
  // already delivered as a key (SDL also sends "x" for Alt-X).
  void TextInput(std::string_view utf8, uint32_t timestamp, std::deque<uint8_t>& buffer);

 private:
  // The next text input belongs to the last key press, which was already delivered as a key.
  bool m_swallow_text = false;
  // That key press is still the latest one: later text with its time stamp is its text too.
  bool m_swallow_press = false;
  uint32_t m_swallow_timestamp = 0;
};

}  // namespace px
