#include "editing/replace_window.h"

#include <functional>
#include <utility>

#include "editing/colour_selector.h"
#include "editing/editing_window_steps.h"
#include "editing/paint_devices.h"
#include "fonts/picture_colour.h"
#include "screen/primitives.h"
#include "settings/editor_settings.h"
#include "shell/document.h"
#include "toolkit/toolkit.h"
#include "toolkit/window_loop.h"

namespace px {
namespace {

constexpr uint32_t kStartWait = 5;

// An area of the selector that, after its own pick, shows the replacement with the new colour.
AreaCallback ThenReplace(AreaCallback pick, std::function<void()> apply) {
  return [pick = std::move(pick), apply = std::move(apply)](uint16_t mode, uint16_t wx,
                                                            uint16_t wy) -> uint16_t {
    pick(mode, wx, wy);
    if (mode == kAreaRun) apply();
    return kResultStay;
  };
}

}  // namespace

ReplaceWindow::ReplaceWindow(const EditingContext& context, Window& window,
                             std::shared_ptr<BlockSelection> selection)
    : m_doc(context.document),
      m_commands(context.commands),
      m_tk(context.tk),
      m_window(window),
      m_selection(std::move(selection)) {
  const DrawingColours colours{m_doc.ForeColour, m_doc.BackColour};
  AddPaletteHotKeys(context.commands, 1, window);
  AddSaveHotKey(context.commands, 3, window);
  const auto apply = [this] { ApplyReplace(); };
  AddArea(4, 3, 14, kColourStripWidth, kColourStripHeight,
          ThenReplace(ColourStripArea(m_tk, colours, 3, 14, context.settings.Repsetbox), apply),
          window);
  // A pick cancelled with a key or the right button shows the replacement all the same.
  AddArea(5, 264, 14, 22, 18, ThenReplace(ForeColourBoxArea(m_tk, colours, 264, 14, 22, 18), apply),
          window);
  AddArea(
      6, 289, 14, 22, 18,
      [this](uint16_t mode, uint16_t wx, uint16_t wy) -> uint16_t {
        if (mode == kAreaRun) return PickSourceColour();
        DrawColourBox(m_tk, wx, wy, 289, 14, 22, 18, m_source);
        return kResultStay;
      },
      window);
}

uint16_t ReplaceWindow::Run() {
  Window& blocks = m_commands.EditingWindowRecord(EditingWindow::kBlocks);
  // The screen without the Blocks window becomes the picture every replacement is made on, so
  // the last paste stays and a smaller picture loaded earlier leaves nothing stale around it.
  RestoreBackground(m_tk, blocks);
  StoreScreenWithoutPointer(m_tk, m_commands);
  m_source = m_doc.BackColour;
  m_tk.timer.WaitTicks(kStartWait);
  const uint16_t result = RunWindow(m_tk, m_window);
  // The Blocks window's background becomes the screen with the replacement, and the window is
  // drawn again at its loop's next idle poll.
  OpenWindow(m_tk, blocks);
  RestoreBackground(m_tk, blocks);
  return result;
}

void ReplaceWindow::ApplyReplace() {
  RestoreBackground(m_tk, m_window);
  m_tk.mouse.MouseHide();
  PutImage(m_tk.vga, 0, 0, m_doc.MainPicture());
  // The selection is inclusive and ReplaceColour's right and bottom are not: one more each, so
  // the selection's right column and bottom row are replaced too.
  const BlockSelection& s = *m_selection;
  ReplaceColour(m_tk.vga, Coord(s.left), Coord(s.top), Coord(s.right + 1), Coord(s.bottom + 1),
                m_doc.ForeColour, m_source);
  m_tk.mouse.MouseShow();
  OpenWindow(m_tk, m_window);
}

uint16_t ReplaceWindow::PickSourceColour() {
  // No replacement follows: the next pick of the new colour shows it.
  ActOnNextClick(
      m_tk, [this](PaintPoint at) { m_source = GetPixel(m_tk.vga, Coord(at.x), Coord(at.y)); });
  return kResultStay;
}

}  // namespace px
