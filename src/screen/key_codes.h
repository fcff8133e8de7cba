#pragma once
// The program's key codes. A key is one 16-bit value: 0..255 an ordinary character of code page
// 866, 256 + PC scan code an extended key (the keyboard delivers a 0 byte, then the scan code).
// Backspace, Tab, Enter and Esc (characters 8, 9, 13, 27) are moved to 256 + character, so a
// caller never confuses them with printable text.

#include <cstdint>

namespace px {

using KeyCode = uint16_t;

// The offset of extended keys: 0 followed by a scan code becomes kExtendedKey + scan code.
inline constexpr KeyCode kExtendedKey = 256;

inline constexpr KeyCode KeyBackspace = 264;  // character 8
inline constexpr KeyCode KeyTab = 265;        // character 9
inline constexpr KeyCode KeyEnter = 269;      // character 13; also the left button held down
inline constexpr KeyCode KeyEsc = 283;        // character 27; also one right-button click
inline constexpr KeyCode KeyAltX = 301;       // scan 45
inline constexpr KeyCode KeyF1 = 315;         // scan 59
inline constexpr KeyCode KeyF2 = 316;         // scan 60
inline constexpr KeyCode KeyF3 = 317;         // scan 61
inline constexpr KeyCode KeyHome = 327;       // scan 71
inline constexpr KeyCode KeyUp = 328;         // scan 72
inline constexpr KeyCode KeyPgUp = 329;       // scan 73
inline constexpr KeyCode KeyLeft = 331;       // scan 75
inline constexpr KeyCode KeyRight = 333;      // scan 77
inline constexpr KeyCode KeyEnd = 335;        // scan 79
inline constexpr KeyCode KeyDown = 336;       // scan 80
inline constexpr KeyCode KeyPgDn = 337;       // scan 81
inline constexpr KeyCode KeyIns = 338;        // scan 82
inline constexpr KeyCode KeyDel = 339;        // scan 83
inline constexpr KeyCode KeyCtrlPgDn = 374;   // scan 118
inline constexpr KeyCode KeyCtrlPgUp = 388;   // scan 132
inline constexpr KeyCode KeyF11 = 389;        // scan 133
inline constexpr KeyCode KeyF12 = 390;        // scan 134
inline constexpr KeyCode NoKey = 511;         // no key waiting and no mouse event

}  // namespace px
