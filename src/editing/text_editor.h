#pragma once
// The Text editor window (" Text editor", opened by the menu bar's "Text"): writes text onto the
// picture with a bitmap font chosen from the FNT files of the font directory. The list picks a
// file, a click on the sample box loads it, "step X:" and "step Y:" set the spacing, and
// "Texting" types at the pointer, which moves on by one step per character. While the window is
// open it borrows the File window's file name for the font's name; F2 still saves the picture
// under the picture's own name.

#include <cstdint>
#include <string>
#include <string_view>

#include "shell/editing_commands.h"
#include "toolkit/records.h"

namespace px {

class Toolkit;

// Shown while no font has loaded yet; it ships with the program.
inline constexpr std::string_view kDefaultTextFont = "latrus3.fnt";

class TextEditor : public EditingModule {
 public:
  // Adds the eleven controls to `window`, which the shell has set up.
  TextEditor(const EditingContext& context, Window& window);

  // The Text command: shows the main picture on a cleared screen, fills the font list, runs the
  // window and stores the screen into the main picture when it closes; the file name is what it
  // was on entry again. Returns the window's result.
  uint16_t Run() override;

  // Moves the pointer to the start of the next text line, or back to the top when that line
  // would start below the screen.
  void NextTextLine();

  // The font used for writing: 0 until a load succeeds, and again after a load failed.
  uint8_t TextFont() const { return m_text_font; }
  int32_t StepX() const { return m_step_x; }
  int32_t StepY() const { return m_step_y; }
  // The file name of the last font that loaded; offered again on a later visit.
  const std::string& LastFontName() const { return m_last_font_name; }
  ListBox& FontList() { return m_list; }

 private:
  uint16_t FontListArea(uint16_t mode, uint16_t x, uint16_t y);
  uint16_t SampleBoxArea(uint16_t mode, uint16_t x, uint16_t y);
  void DrawSample(int32_t x, int32_t y);
  void LoadTextFont();
  uint16_t Texting();
  void TypeCharacter(uint8_t ch);
  uint16_t Undo();
  uint16_t SavePicture();

  Document& m_doc;
  EditingCommands& m_commands;
  EditorSettings& m_settings;
  Toolkit& m_tk;
  Window& m_window;
  ListBox m_list;
  std::string m_list_result;
  uint8_t m_text_font = 0;
  int32_t m_step_x = 8;
  int32_t m_step_y = 8;
  // The picture's file name, kept while the window borrows the variable.
  std::string m_picture_name;
  std::string m_last_font_name;
};

}  // namespace px
