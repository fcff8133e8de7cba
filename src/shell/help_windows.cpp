/*
 * Builds and runs the Help menu, the About window and the Options window. Each Build method fills
 * a window record with its controls, and the matching Run method hands that record to RunWindow,
 * so a Build has to come before its Run. The controls act through lambdas that capture this, which
 * ties the records to this object's lifetime. The About button calls RunAbout, so that window runs
 * nested inside the menu's own loop.
 */
#include "shell/help_windows.h"

#include "fonts/text_drawing.h"
#include "screen/primitives.h"
#include "shell/about_icon.h"
#include "shell/pixtor.h"
#include "toolkit/groups.h"
#include "toolkit/help_viewer.h"
#include "toolkit/ui_drawing.h"
#include "toolkit/ui_strings.h"
#include "toolkit/window_loop.h"

namespace px {

namespace {

// Help topic 1: the help on using help, and on the program as a whole.
constexpr uint16_t kHelpOnHelp = 1;
// The About text's colour, an index of the default palette.
constexpr uint8_t kAboutTextColour = 32;

}  // namespace

void HelpWindows::BuildHelpMenu() {
  WindowPosition& position = m_shell.Settings().Chmenu;
  InitWindow(" Help menu", position.x, position.y, 93, 40, 2, NoDraw, m_help_menu);
  m_help_menu.NoClock = 1;
  AddButton(
      1, kHelpOnHelp, 3, 14, 87, "About", [this] { return RunAbout(); }, m_help_menu);
  AddButton(
      2, kHelpOnHelp, 3, 26, 87, "Help on help",
      [this] {
        Toolkit& tk = m_shell.Tk();
        ShowHelp(tk, kHelpOnHelp, tk.Help);
        return kResultStay;
      },
      m_help_menu);
}

void HelpWindows::BuildAbout() {
  m_about_x = 80;
  m_about_y = 50;
  InitWindow("          About", m_about_x, m_about_y, 160, 120, 3, NoDraw, m_about);
  m_about.NoClock = 1;
  AddArea(
      1, 3, 14, 153, 102,
      [this](uint16_t mode, uint16_t x, uint16_t y) { return AboutArea(mode, x, y); }, m_about);
  AddLabel(2, 8, 22, "      Pixtor", m_about);
  AddLabel(3, 8, 42, " Version 2.16 (Kestrel)", m_about);
}

uint16_t HelpWindows::AboutArea(uint16_t mode, uint16_t x, uint16_t y) {
  if (mode == kAreaDraw) {
    Toolkit& tk = m_shell.Tk();
    // Read as signed so that the sums below work left of or above the screen: 65533 becomes -3,
    // and the box then starts at column 0.
    const auto sx = static_cast<int16_t>(x);
    const auto sy = static_cast<int16_t>(y);
    // The same rectangle as the area in BuildAbout: 3 + 153 = 156 and 14 + 102 = 116. Change both
    // together.
    SunkenBox(tk, sx + 3, sy + 14, sx + 156, sy + 116);
    PutImage(tk.vga, sx + 50, sy + 95, m_icon);
    DrawText(tk.vga, tk.fonts, tk.UiFont, sx + 78, sy + 107, kAboutTextColour, "kelvo");
  }
  return kResultStay;
}

void HelpWindows::BuildOptions() {
  EditorSettings& s = m_shell.Settings();
  InitWindow(" Options", s.Comenu.x, s.Comenu.y, 117, 81, 1, NoDraw, m_options);
  m_options.NoClock = 1;
  AddArea(
      1, 3, 20, 110, 57,
      [this](uint16_t mode, uint16_t x, uint16_t y) {
        return CheckGroupArea(m_shell.Tk(), mode, x, y, m_colour_mark);
      },
      m_options);
  // The group repeats the rectangle given to the area above, so the two have to stay in step. Each
  // item is tied to its own settings field.
  InitGroup("Colour mark", 3, 20, 110, 57, 5, m_colour_mark);
  AddGroupItem(1, 6, 5, "Editor", s.Esetbox, m_colour_mark);
  AddGroupItem(2, 6, 15, "Magnify", s.Magsetbox, m_colour_mark);
  AddGroupItem(3, 6, 25, "Replace", s.Repsetbox, m_colour_mark);
  AddGroupItem(4, 6, 35, "Text editor", s.Tsetbox, m_colour_mark);
  AddGroupItem(5, 6, 45, "Palette editor", s.Psetbox, m_colour_mark);
}

uint16_t HelpWindows::RunHelpMenu() {
  return RunWindow(m_shell.Tk(), m_help_menu);
}

uint16_t HelpWindows::RunAbout() {
  return RunWindow(m_shell.Tk(), m_about);
}

uint16_t HelpWindows::RunOptions() {
  return RunWindow(m_shell.Tk(), m_options);
}

}  // namespace px
