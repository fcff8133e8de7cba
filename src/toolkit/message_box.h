#pragma once
// The message window: a centred, framed note with a title bar and one line of text, dismissed by
// Enter, Esc or a click. It is not a Window: no close box, no clock, not movable.

#include <string_view>

namespace px {

class Toolkit;

// Shows the message modally and returns when it is dismissed. A text too long for the screen is
// cut so that the window fits.
void MessageBox(Toolkit& tk, std::string_view title, std::string_view text);
// MessageBox("Error", "Not enough memory.").
void ShowOutOfMemory(Toolkit& tk);

}  // namespace px
