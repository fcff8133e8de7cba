#pragma once
// Scrolling lists shown through an Area control: a view-only scroll list (the help viewer) and a
// select list (file lists) whose chosen item's text goes into the caller's Result string.

#include <cstdint>

#include "toolkit/records.h"

namespace px {

class Toolkit;

// X, Y := window position + RelX, RelY; mode 0 redraws (283), mode 1 runs (its result), any
// other mode gives 0. SelectListArea then copies the chosen item's text into Result.
uint16_t ScrollListArea(Toolkit& tk, uint16_t mode, uint16_t window_x, uint16_t window_y,
                        ListBox& list);
uint16_t SelectListArea(Toolkit& tk, uint16_t mode, uint16_t window_x, uint16_t window_y,
                        ListBox& list);

// Scrolling: each changes Top and clears Drawn when it changes anything.
void ListLineUp(ListBox& list);
void ListLineDown(ListBox& list);
void ListHome(ListBox& list);
void ListEnd(ListBox& list);
void ListPageUp(ListBox& list);
void ListPageDown(ListBox& list);

void RedrawScrollList(Toolkit& tk, ListBox& list);
void RedrawSelectList(Toolkit& tk, ListBox& list);
// 0 (Esc or a right click inside the list) or 283 (the pointer left it).
uint16_t RunScrollList(Toolkit& tk, ListBox& list);
uint16_t RunSelectList(Toolkit& tk, ListBox& list);

}  // namespace px
