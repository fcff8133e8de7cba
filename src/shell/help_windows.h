#pragma once
// The Help menu (About, Help on help), the About window that also greets a start without a
// picture, and the Options window with its colour-mark check boxes.

#include <cstdint>

#include "files/picture.h"
#include "shell/about_icon.h"
#include "toolkit/records.h"

namespace px {

class Pixtor;

class HelpWindows {
 public:
  explicit HelpWindows(Pixtor& shell) : m_shell(shell) {}

  void BuildHelpMenu();
  void BuildAbout();
  void BuildOptions();

  uint16_t RunHelpMenu();
  uint16_t RunAbout();
  uint16_t RunOptions();

  Window& HelpMenuRecord() { return m_help_menu; }
  Window& AboutRecord() { return m_about; }
  Window& OptionsRecord() { return m_options; }
  Group& ColourMarkGroup() { return m_colour_mark; }

 private:
  uint16_t AboutArea(uint16_t mode, uint16_t x, uint16_t y);

  Pixtor& m_shell;
  Window m_help_menu;
  Window m_about;
  Window m_options;
  Group m_colour_mark;
  // The About window opens at the same place in every run; it is not a setting.
  uint16_t m_about_x = 80;
  uint16_t m_about_y = 50;
  Picture m_icon = AboutIcon();
};

}  // namespace px
