#pragma once
// The modal window loop: RunWindow saves the screen under a window, draws it, and dispatches
// events until it closes. A control's result 1 closes every window down to the menu bar, 0 closes
// this one (RunWindow returns 283), anything else keeps it open and redraws it at the next idle
// poll. Windows nest strictly; each gives back the screen under it when it closes.

#include <cstdint>

#include "toolkit/records.h"

namespace px {

class Toolkit;

// 1 (Alt-X, or a control returned 1) or 283 (Esc, the close box, a control returned 0, or no
// memory for the background: then the window was not shown). A control is activated once per
// Enter key and once per press of the left button that began after the window opened and that
// nothing has acted on (a press an inner loop ended on and handed on counts); a Button marked
// Repeats acts again while the same press stays on it, after the repeat delay.
uint16_t RunWindow(Toolkit& tk, Window& window);
// Saves the screen under the window into its Background and draws it, at the position read
// through PosX and PosY. Usable on a window whose RunWindow is active further down the stack
// (a tool hides its window with RestoreBackground and shows it again with OpenWindow). Does
// nothing for a window that has no Background (not shown by RunWindow).
void OpenWindow(Toolkit& tk, Window& window);
// Puts the Background back at the window's position.
void RestoreBackground(Toolkit& tk, Window& window);
// Draws the whole window; the caller hides the pointer.
void DrawWindow(Toolkit& tk, Window& window);
// The click under the mouse: 0 (close), 1 (close with 1), or another result (stay).
uint16_t ActivateUnderMouse(Toolkit& tk, Window& window);
// Slot 1..Count of the Button, TextField or Spinner under the mouse, or kNoControl.
inline constexpr uint16_t kNoControl = 1999;
uint16_t ControlUnderMouse(Toolkit& tk, Window& window);

}  // namespace px
