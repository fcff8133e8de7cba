#pragma once
// The Blocks manipulator (" Bloks manipulator", opened by the menu bar's "Bloks"): "Block" cuts a
// rectangle of the screen into the block buffer; "Copy", "Sprite" and "Resize" paste it where the
// user drags it, opaque, with ForeColour transparent, or stretched into a dragged rectangle;
// "HMirror" and "VMirror" mirror it and paste it; "Replace" and "Rotate" open their windows; F3
// saves the block. As in the Editor, the screen is the picture and the main picture holds the
// snapshot that Undo goes back to.

#include <cstdint>
#include <memory>

#include "editing/block_state.h"
#include "editing/paint_devices.h"
#include "shell/editing_commands.h"
#include "toolkit/records.h"

namespace px {

class Toolkit;

class BlocksWindow : public EditingModule {
 public:
  // Adds the thirteen controls to `window`, which the shell has set up. `selection` is shared
  // with the Rotate Block and Colour Replace windows.
  BlocksWindow(const EditingContext& context, Window& window,
               std::shared_ptr<BlockSelection> selection);

  // The Blocks command: shows the main picture on a cleared screen, runs the window, and stores
  // the screen into the main picture when it closes. Returns the window's result.
  uint16_t Run() override;

 private:
  enum class Paste { kOpaque, kSprite };

  uint16_t SelectBlock();
  uint16_t PasteBlock(Paste paste);
  uint16_t ResizeBlock();
  uint16_t Undo();
  // The frame every block tool runs in: the window goes, the screen becomes the snapshot, and
  // after the 5-tick wait the tool reads events; at the end the window comes back. Returns the
  // press mark: the tool acts only on later presses.
  uint32_t StartTool();
  uint16_t EndTool();
  void StoreScreen();
  void DrawSelectionFrame(PaintPoint from, PaintPoint to);
  void DrawPasted(Paste paste, PaintPoint at);
  void DrawStretched(PaintPoint anchor, PaintPoint to);

  Document& m_doc;
  EditingCommands& m_commands;
  Toolkit& m_tk;
  Window& m_window;
  PaintDevices m_dev;
  std::shared_ptr<BlockSelection> m_selection;
};

}  // namespace px
