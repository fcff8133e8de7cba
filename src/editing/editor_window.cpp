/*
 * Builds a painting window from a table of tool buttons, colour areas and hot keys, and runs it
 * over the main picture. A tool button passes through RunTool to DrawingTools, which takes the
 * window away, stores the screen as the snapshot, draws, and reopens the window. Undo puts that
 * snapshot back, and Run stores the final screen when the window closes.
 */
#include "editing/editor_window.h"

#include <array>
#include <string_view>

#include "editing/colour_selector.h"
#include "editing/editing_window_steps.h"
#include "settings/editor_settings.h"
#include "shell/document.h"
#include "toolkit/toolkit.h"
#include "toolkit/window_loop.h"

namespace px {
namespace {

struct ToolButton {
  uint16_t slot;
  uint16_t help_topic;
  uint16_t x;
  uint16_t y;
  uint16_t width;
  std::string_view caption;
  Tool tool;
};

// Slots jump from 16 to 18 because the constructor gives 17 to Magnify; a new tool needs a slot
// that neither the table nor the constructor uses.
constexpr std::array<ToolButton, 12> kToolButtons{{
    {8, 518, 2, 13, 27, "Draw", Tool::kDraw},
    {9, 529, 30, 13, 27, "Line", Tool::kLine},
    {10, 540, 58, 13, 33, "Eline", Tool::kEline},
    {11, 552, 92, 13, 21, "Box", Tool::kBox},
    {12, 564, 114, 13, 21, "Bar", Tool::kBar},
    {13, 577, 136, 13, 39, "Circle", Tool::kCircle},
    {14, 589, 176, 13, 21, "Arc", Tool::kArc},
    {15, 600, 198, 13, 33, "Paint", Tool::kPaint},
    {16, 613, 232, 13, 39, "Figure", Tool::kFigure},
    {18, 625, 272, 13, 39, "Lastic", Tool::kLastic},
    {19, 675, 48, 25, 39, "HBrush", Tool::kHBrush},
    {20, 687, 88, 25, 39, "VBrush", Tool::kVBrush},
}};

}  // namespace

// The members are initialised in declaration order, so m_doc and m_tk are ready when m_tools is
// built from them. The callbacks capture `this`, so the object must stay at its address while the
// window can call them.
EditorWindow::EditorWindow(const EditingContext& context, Window& window)
    : m_doc(context.document),
      m_commands(context.commands),
      m_tk(context.tk),
      m_window(window),
      m_tools(DevicesOf(context.tk), m_doc.MainPicture(), [this] { m_commands.StoreScreen(); },
              {m_doc.ForeColour, m_doc.BackColour}) {
  const DrawingColours colours{m_doc.ForeColour, m_doc.BackColour};
  AddArea(1, 3, 38, kColourStripWidth, kColourStripHeight,
          ColourStripArea(m_tk, colours, 3, 38, context.settings.Esetbox), window);
  AddArea(2, 264, 38, 22, 18, ForeColourBoxArea(m_tk, colours, 264, 38, 22, 18), window);
  AddArea(3, 289, 38, 22, 18, BackColourBoxArea(m_tk, colours, 289, 38, 22, 18), window);
  AddPaletteHotKeys(context.commands, 4, window);
  AddSaveHotKey(context.commands, 6, window);
  AddButton(
      7, 699, 285, 25, 27, "Undo", [this] { return Undo(); }, window);
  for (const ToolButton& button : kToolButtons) {
    AddButton(
        button.slot, button.help_topic, button.x, button.y, button.width, button.caption,
        [this, tool = button.tool] { return RunTool(tool); }, window);
  }
  AddButton(
      17, 637, 2, 25, 45, "Magnify",
      [this] { return m_commands.RunEditingWindow(EditingWindow::kMagnify); }, window);
}

uint16_t EditorWindow::Run() {
  ShowMainPictureOnClearScreen(m_tk, m_doc);
  const uint16_t result = RunWindow(m_tk, m_window);
  StoreScreenWithoutPointer(m_tk, m_commands);
  return result;
}

// The ToolWindow is a temporary, which is enough because DrawingTools uses it during the call and
// does not keep it.
uint16_t EditorWindow::RunTool(Tool tool) {
  return m_tools.RunTool(tool, {[this] { RestoreBackground(m_tk, m_window); },
                                [this] { OpenWindow(m_tk, m_window); }});
}

// How much goes depends on when the last tool stored the screen. A stamp run stores once at its
// start, so its stamps go together; a rubber-band run stores again at each press, so the last
// shape goes alone.
uint16_t EditorWindow::Undo() {
  return UndoToMainPicture(m_tk, m_commands, m_window);
}

}  // namespace px
