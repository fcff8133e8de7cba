#pragma once
// Buttons and text fields: the raised or pressed button with its centred caption, and the
// one-line text editor with its label above it.

#include <cstdint>
#include <string>
#include <string_view>

#include "screen/key_codes.h"

namespace px {

class Toolkit;

// A box w x 11 from (x, y) with the caption centred, raised or sunken; the caption stays put.
void DrawButtonUp(Toolkit& tk, int16_t x, int16_t y, uint16_t w, std::string_view caption);
void DrawButtonDown(Toolkit& tk, int16_t x, int16_t y, uint16_t w, std::string_view caption);

// The label 10 pixels above, the sunken white field, the tail of the text.
void DrawTextField(Toolkit& tk, int16_t x, int16_t y, uint16_t w, std::string_view label,
                   std::string_view text);
// Edits a copy of `text` until Enter (or a left click), Esc (or a right click) or Tab, and
// returns that key. Enter and Tab write the copy back; Esc leaves `text` as it was. Called with
// the pointer hidden.
KeyCode EditText(Toolkit& tk, int16_t x, int16_t y, uint16_t w, uint16_t help_topic,
                 std::string& text);

}  // namespace px
