#pragma once
// Steps the editing windows share: the hot keys they all answer, the screen they open over, and
// storing the screen into the main picture when they are done with it.

#include <cstdint>
#include <functional>

#include "editing/paint_devices.h"
#include "shell/document.h"
#include "shell/editing_commands.h"
#include "toolkit/records.h"

namespace px {

// F11 shows the interface palette (slot `first`), F12 the picture palette (slot `first + 1`).
void AddPaletteHotKeys(EditingCommands& commands, uint16_t first, Window& window);
// F2: the shell's F2 command (the picture as the screen shows it under `window`, saved under
// its name).
void AddSaveHotKey(EditingCommands& commands, uint16_t slot, Window& window);

// The screen cleared to the text colour with the main picture at its top-left corner.
void ShowMainPictureOnClearScreen(Toolkit& tk, Document& document);
// The screen becomes the main picture; the pointer is hidden meanwhile, so it is not stored.
void StoreScreenWithoutPointer(Toolkit& tk, EditingCommands& commands);

// The Undo of a window that draws on the screen: the window goes, the main picture (the snapshot
// its last tool took) goes back onto the screen, and the window comes back. Gives 283.
uint16_t UndoToMainPicture(Toolkit& tk, EditingCommands& commands, Window& window);

// A click asked for on the screen after a click on a control: waits 5 ticks with the pointer
// shown, then for the next event; a left click or Enter calls `act` with the pointer's position,
// the pointer hidden meanwhile. Then waits 4 ticks.
void ActOnNextClick(Toolkit& tk, const std::function<void(PaintPoint at)>& act);

// An Area that only shows something: `draw` gets the window's position when the window is
// drawn, and a click on it does nothing.
AreaCallback DisplayArea(std::function<void(uint16_t window_x, uint16_t window_y)> draw);

}  // namespace px
