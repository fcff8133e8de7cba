#pragma once
// The Editor window (" Editor", opened by the menu bar's "Edit"): the twelve drawing tools, Undo,
// Magnify, the colour strip with the ForeColour and BackColour boxes, and the F11, F12 and F2
// hot keys. While it is open the screen is the picture; the main picture holds the snapshot that
// Undo goes back to.

#include <cstdint>

#include "editing/drawing_tools.h"
#include "shell/editing_commands.h"
#include "toolkit/records.h"

namespace px {

class Toolkit;

class EditorWindow : public EditingModule {
 public:
  // Adds the twenty controls to `window`, which the shell has set up.
  EditorWindow(const EditingContext& context, Window& window);

  // The Edit command: shows the main picture on a cleared screen, runs the window, and stores
  // the screen into the main picture when it closes. Returns the window's result.
  uint16_t Run() override;

 private:
  uint16_t RunTool(Tool tool);
  uint16_t Undo();

  Document& m_doc;
  EditingCommands& m_commands;
  Toolkit& m_tk;
  Window& m_window;
  DrawingTools m_tools;
};

}  // namespace px
