#pragma once
// The PC keyboard's scan codes as the BIOS delivers extended keys: a 0 byte, then one of these.
// The program's key codes (screen/key_codes.h), the desktop key translator and the headless
// host's named keys are all built from this one table.

#include <array>
#include <cstdint>

namespace px {

// One key's scan codes alone (or with Shift where that changes nothing), with Shift, with Ctrl
// and with Alt; 0 where the BIOS gives none.
struct KeyScans {
  uint8_t plain;
  uint8_t shift;
  uint8_t ctrl;
  uint8_t alt;
};

// F1..F12.
inline constexpr std::array<KeyScans, 12> kFunctionKeyScans{{
    {59, 84, 94, 104},
    {60, 85, 95, 105},
    {61, 86, 96, 106},
    {62, 87, 97, 107},
    {63, 88, 98, 108},
    {64, 89, 99, 109},
    {65, 90, 100, 110},
    {66, 91, 101, 111},
    {67, 92, 102, 112},
    {68, 93, 103, 113},
    {133, 135, 137, 139},
    {134, 136, 138, 140},
}};

// The navigation keys: Shift gives the plain codes; Alt the enhanced keyboard's codes.
inline constexpr KeyScans kInsertScans{82, 82, 146, 162};
inline constexpr KeyScans kDeleteScans{83, 83, 147, 163};
inline constexpr KeyScans kHomeScans{71, 71, 119, 151};
inline constexpr KeyScans kEndScans{79, 79, 117, 159};
inline constexpr KeyScans kPageUpScans{73, 73, 132, 153};
inline constexpr KeyScans kPageDownScans{81, 81, 118, 161};
inline constexpr KeyScans kUpScans{72, 72, 141, 152};
inline constexpr KeyScans kDownScans{80, 80, 145, 160};
inline constexpr KeyScans kLeftScans{75, 75, 115, 155};
inline constexpr KeyScans kRightScans{77, 77, 116, 157};

// Keys that are characters alone and extended keys in some combinations.
inline constexpr uint8_t kScanAltEsc = 1;
inline constexpr uint8_t kScanCtrl2 = 3;  // Ctrl-2 types NUL, which the BIOS gives as this key
inline constexpr uint8_t kScanAltBackspace = 14;
inline constexpr uint8_t kScanShiftTab = 15;
inline constexpr uint8_t kScanAltEnter = 28;
inline constexpr uint8_t kScanCtrlTab = 148;
inline constexpr uint8_t kScanAltTab = 165;

// Alt with a letter gives the letter key's own scan code, A..Z.
inline constexpr std::array<uint8_t, 26> kLetterScans{30, 48, 46, 32, 18, 33, 34, 35, 23,
                                                      36, 37, 38, 50, 49, 24, 25, 16, 19,
                                                      31, 20, 22, 47, 17, 45, 21, 44};

// Alt with a key of the top row of digits: Alt-1..Alt-9 are 120..128, Alt-0 129.
constexpr uint8_t AltDigitScan(int digit) {
  return static_cast<uint8_t>(digit == 0 ? 129 : 119 + digit);
}

// Alt with the punctuation keys of the enhanced keyboard.
inline constexpr uint8_t kScanAltLeftBracket = 26;
inline constexpr uint8_t kScanAltRightBracket = 27;
inline constexpr uint8_t kScanAltSemicolon = 39;
inline constexpr uint8_t kScanAltApostrophe = 40;
inline constexpr uint8_t kScanAltGrave = 41;
inline constexpr uint8_t kScanAltBackslash = 43;
inline constexpr uint8_t kScanAltComma = 51;
inline constexpr uint8_t kScanAltPeriod = 52;
inline constexpr uint8_t kScanAltSlash = 53;
inline constexpr uint8_t kScanAltMinus = 130;
inline constexpr uint8_t kScanAltEquals = 131;

constexpr uint8_t AltLetterScan(char upper_case_letter) {
  return kLetterScans[static_cast<std::size_t>(upper_case_letter - 'A')];
}

}  // namespace px
