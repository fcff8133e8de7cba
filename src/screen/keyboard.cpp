#include "screen/keyboard.h"

namespace px {

KeyCode Keyboard::PollKey() {
  const int byte = m_host.ReadKeyByte();
  if (byte < 0) return NoKey;
  if (byte != 0) {
    // Backspace, Tab, Enter and Esc move up beside the extended keys.
    switch (byte) {
      case 27:
        return KeyEsc;
      case 13:
        return KeyEnter;
      case 8:
        return KeyBackspace;
      case 9:
        return KeyTab;
      default:
        return static_cast<KeyCode>(byte & 0xFF);
    }
  }
  // An extended key: the scan code follows the 0 at once. A 0 with nothing after it is a broken
  // pair and is dropped rather than read as a character.
  const int scan = m_host.ReadKeyByte();
  if (scan < 0) return NoKey;
  return static_cast<KeyCode>(kExtendedKey + (scan & 0xFF));
}

}  // namespace px
