#pragma once
// The Palette editor window (" Palette editor", opened by the menu bar's "Palette"): changes the
// red, green and blue values of the picture's colours. The strip or the ForeColour box chooses a
// colour, the "Red:", "Green:" and "Blue:" spinners change it, and every change goes into the
// screen's colour table at once, so the whole screen shows it. The pixels are never touched.
//
// The edits live in the work palette until a pick commits them into the picture palette, which
// is what saving writes and what F12 and "Undo" show. Closing the window and F2 commit them too
// while the screen shows them; after "Undo", F11 or F12 the screen shows what the user chose
// instead, and nothing is committed. A commit that changes the picture palette makes the work
// unsaved.

#include <cstdint>

#include "files/picture.h"
#include "shell/editing_commands.h"
#include "toolkit/records.h"

namespace px {

class Toolkit;

class PaletteEditor : public EditingModule {
 public:
  // Adds the ten controls to `window`, which the shell has set up.
  PaletteEditor(const EditingContext& context, Window& window);

  // The Palette command: shows the main picture on a cleared screen, takes the palette the
  // screen shows as the work palette and runs the window; when it closes, however it closes,
  // keeps the edits the screen shows. Returns the window's result.
  uint16_t Run() override;

  // After a pick: the values edited for `previous` (ForeColour before the pick) go into the work
  // palette when a new colour was picked; then the screen's palette becomes the picture palette
  // and the work palette, and the spinners show the new ForeColour.
  void CommitPalette(uint8_t previous);

  int32_t Red() const { return m_red; }
  int32_t Green() const { return m_green; }
  int32_t Blue() const { return m_blue; }

 private:
  // The spinners' change procedure: the edited colour into the work palette, the interface
  // colours chosen again from it, and the work palette into the screen.
  void SpinnerChanged();
  // The work palette, the spinners and the interface colours back to the picture palette, which
  // the screen shows again.
  uint16_t Undo();
  // Commits the work palette as a pick of the same colour would, when the screen shows it.
  void KeepShownEdits();
  // F2: the shown edits kept, then the picture saved as the File window's F2 saves it.
  uint16_t SaveShown();
  // The palette that belongs to what the screen shows: the screen's own, unless the screen
  // shows the interface palette (after F11), which is never the picture's.
  void TakeScreenPalette(Palette& palette);
  void ShowColourOf(uint8_t colour);
  AreaCallback WithCommit(AreaCallback pick);

  Document& m_doc;
  EditingCommands& m_commands;
  Toolkit& m_tk;
  Window& m_window;
  int32_t m_red = 0;
  int32_t m_green = 0;
  int32_t m_blue = 0;
};

}  // namespace px
