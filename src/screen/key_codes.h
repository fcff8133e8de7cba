#pragma once
// The program's key codes. A key is one 16-bit value: 0..255 an ordinary character of code page
// 866, 256 + PC scan code an extended key (the keyboard delivers a 0 byte, then the scan code).
// Backspace, Tab, Enter and Esc (characters 8, 9, 13, 27) are moved to 256 + character, so a
// caller never confuses them with printable text.

#include <cstdint>

#include "host/pc/scan_codes.h"

namespace px {

using KeyCode = uint16_t;

// The offset of extended keys: 0 followed by a scan code becomes kExtendedKey + scan code.
inline constexpr KeyCode kExtendedKey = 256;

constexpr KeyCode ExtendedKey(uint8_t scan) {
  return static_cast<KeyCode>(kExtendedKey + scan);
}

inline constexpr KeyCode KeyBackspace = kExtendedKey + 8;  // 264: character 8
inline constexpr KeyCode KeyTab = kExtendedKey + 9;        // 265: character 9
inline constexpr KeyCode KeyEnter = kExtendedKey + 13;     // 269; also the left button held down
inline constexpr KeyCode KeyEsc = kExtendedKey + 27;       // 283; also one right-button click
inline constexpr KeyCode KeyAltX = ExtendedKey(AltLetterScan('X'));          // 301
inline constexpr KeyCode KeyF1 = ExtendedKey(kFunctionKeyScans[0].plain);    // 315
inline constexpr KeyCode KeyF2 = ExtendedKey(kFunctionKeyScans[1].plain);    // 316
inline constexpr KeyCode KeyF3 = ExtendedKey(kFunctionKeyScans[2].plain);    // 317
inline constexpr KeyCode KeyHome = ExtendedKey(kHomeScans.plain);            // 327
inline constexpr KeyCode KeyUp = ExtendedKey(kUpScans.plain);                // 328
inline constexpr KeyCode KeyPgUp = ExtendedKey(kPageUpScans.plain);          // 329
inline constexpr KeyCode KeyLeft = ExtendedKey(kLeftScans.plain);            // 331
inline constexpr KeyCode KeyRight = ExtendedKey(kRightScans.plain);          // 333
inline constexpr KeyCode KeyEnd = ExtendedKey(kEndScans.plain);              // 335
inline constexpr KeyCode KeyDown = ExtendedKey(kDownScans.plain);            // 336
inline constexpr KeyCode KeyPgDn = ExtendedKey(kPageDownScans.plain);        // 337
inline constexpr KeyCode KeyIns = ExtendedKey(kInsertScans.plain);           // 338
inline constexpr KeyCode KeyDel = ExtendedKey(kDeleteScans.plain);           // 339
inline constexpr KeyCode KeyCtrlPgDn = ExtendedKey(kPageDownScans.ctrl);     // 374
inline constexpr KeyCode KeyCtrlPgUp = ExtendedKey(kPageUpScans.ctrl);       // 388
inline constexpr KeyCode KeyF11 = ExtendedKey(kFunctionKeyScans[10].plain);  // 389
inline constexpr KeyCode KeyF12 = ExtendedKey(kFunctionKeyScans[11].plain);  // 390
inline constexpr KeyCode NoKey = 511;  // no key waiting and no mouse event

}  // namespace px
