#pragma once
// Turns a browser's key presses into the bytes a PC keyboard puts in the DOS keyboard buffer: a
// character of code page 866, or 0 followed by a PC scan code. The physical key
// (KeyboardEvent.code) chooses the extended keys and the Alt and Ctrl combinations, so they work
// in every layout (Alt-X on a Cyrillic layout too); the typed character (KeyboardEvent.key)
// gives the characters. Pure logic, tested without a browser; the browser backend feeds it.

#include <cstdint>
#include <deque>
#include <string_view>

namespace px {

struct WebKeyEvent {
  std::string_view code;  // KeyboardEvent.code: "KeyX", "F1", "ArrowUp", "Numpad7" ...
  std::string_view key;   // KeyboardEvent.key in UTF-8: "x", "ч", "Enter", "Home" ...
  bool shift = false;
  bool ctrl = false;
  bool alt = false;
  bool alt_graph = false;  // getModifierState("AltGraph")
};

// Appends the bytes of one key press; none for a key that types nothing (a modifier alone, a
// dead key, a character outside code page 866). Returns how many bytes it appended.
int TranslateWebKey(const WebKeyEvent& event, std::deque<uint8_t>& buffer);

}  // namespace px
