#pragma once
// The Colour Replace window (" Colour Replace", opened by the Blocks manipulator's "Replace"):
// inside the selection, the source colour becomes ForeColour. A pick on the colour strip or with
// the ForeColour box chooses the new colour and shows the replacement at once, on the picture as
// it was when the window opened; the source colour box picks the colour to replace. The source
// colour starts as BackColour at every opening.

#include <cstdint>
#include <memory>

#include "editing/block_state.h"
#include "shell/editing_commands.h"
#include "toolkit/records.h"

namespace px {

class Toolkit;

class ReplaceWindow : public EditingModule {
 public:
  // Adds the six controls to `window`, which the shell has set up.
  ReplaceWindow(const EditingContext& context, Window& window,
                std::shared_ptr<BlockSelection> selection);

  // The Replace command, run from the Blocks manipulator: takes the Blocks window off the
  // screen, stores the screen as the picture every replacement is made on, runs the window, and
  // leaves the Blocks window to be drawn again over the result. Returns the window's result.
  uint16_t Run() override;

  uint8_t SourceColour() const { return m_source; }

 private:
  void ApplyReplace();
  uint16_t PickSourceColour();

  Document& m_doc;
  EditingCommands& m_commands;
  Toolkit& m_tk;
  Window& m_window;
  std::shared_ptr<BlockSelection> m_selection;
  uint8_t m_source = 0;
};

}  // namespace px
