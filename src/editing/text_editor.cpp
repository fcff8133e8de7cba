#include "editing/text_editor.h"

#include <algorithm>
#include <utility>

#include "editing/colour_selector.h"
#include "editing/editing_window_steps.h"
#include "editing/paint_devices.h"
#include "files/data_files.h"
#include "fonts/text_drawing.h"
#include "screen/cursor_shapes.h"
#include "screen/key_codes.h"
#include "screen/primitives.h"
#include "settings/editor_settings.h"
#include "shell/document.h"
#include "toolkit/list_box.h"
#include "toolkit/toolkit.h"
#include "toolkit/ui_drawing.h"
#include "toolkit/ui_strings.h"
#include "toolkit/window_loop.h"

namespace px {
namespace {

constexpr uint16_t kListLines = 4;
// Fonts wider or higher than this cannot be typed or shown in the sample box.
constexpr uint8_t kLargestTypedFont = 16;
// The sample shows a single A for a font higher than this, "Aa" for any other.
constexpr uint8_t kSmallSampleHeight = 8;
constexpr uint32_t kBeforeTypingWait = 5;

// The driver keeps the pointer on the screen; positions are clamped here before they are
// narrowed, so a large step can never wrap to the other side.
void MovePointer(Mouse& mouse, int32_t x, int32_t y) {
  mouse.MouseSetPos(static_cast<uint16_t>(std::clamp<int32_t>(x, 0, kScreenWidth - 1)),
                    static_cast<uint16_t>(std::clamp<int32_t>(y, 0, kScreenHeight - 1)));
}

}  // namespace

TextEditor::TextEditor(const EditingContext& context, Window& window)
    : m_doc(context.document),
      m_commands(context.commands),
      m_settings(context.settings),
      m_tk(context.tk),
      m_window(window) {
  const DrawingColours colours{m_doc.ForeColour, m_doc.BackColour};
  AddPaletteHotKeys(context.commands, 1, window);
  AddHotKey(
      3, KeyF2, [this] { return SavePicture(); }, window);
  AddButton(
      4, 699, 235, 14, 27, "Undo", [this] { return Undo(); }, window);
  AddAreaLines(
      5, 3, 14, 90, kListLines,
      [this](uint16_t mode, uint16_t x, uint16_t y) { return FontListArea(mode, x, y); }, window);
  AddArea(6, 3, 60, kColourStripWidth, kColourStripHeight,
          ColourStripArea(m_tk, colours, 3, 60, context.settings.Tsetbox), window);
  AddArea(7, 239, 38, 22, 18, ForeColourBoxArea(m_tk, colours, 239, 38, 22, 18), window);
  AddArea(
      8, 218, 38, 18, 18,
      [this](uint16_t mode, uint16_t x, uint16_t y) { return SampleBoxArea(mode, x, y); }, window);
  AddButton(
      9, 971, 188, 14, 45, "Texting", [this] { return Texting(); }, window);
  AddSpinner(10, 997, 145, 31, 40, 1, 32, "step X:", m_step_x, NoAction, window);
  AddSpinner(11, 1006, 145, 46, 40, 1, 20, "step Y:", m_step_y, NoAction, window);

  InitList(
      m_list_result, 3, 14, 90, kListLines, 1, 0,
      [this](std::string& text, int32_t item) { text = m_commands.FileTableItem(item); }, m_list);
}

uint16_t TextEditor::Run() {
  m_picture_name = m_doc.FileName();
  ShowMainPictureOnClearScreen(m_tk, m_doc);

  m_list.ItemCount = m_commands.FillFileTable(m_settings.FNTPath + "*.fnt");
  // A list left further down than the new directory reaches starts at its last page.
  const int32_t last_top = std::max<int32_t>(1, m_list.ItemCount - m_list.PageSize + 1);
  m_list.Top = static_cast<int16_t>(std::clamp<int32_t>(m_list.Top, 1, last_top));

  // The font offered is the one that loaded last, so that the sample box never tries to load
  // the picture's name as a font; before any load, the font that ships with the program.
  m_doc.FileName() = m_last_font_name.empty() ? std::string(kDefaultTextFont) : m_last_font_name;

  const uint16_t result = RunWindow(m_tk, m_window);
  m_doc.FileName() = m_picture_name;
  StoreScreenWithoutPointer(m_tk, m_commands);
  return result;
}

uint16_t TextEditor::FontListArea(uint16_t mode, uint16_t x, uint16_t y) {
  const uint16_t result = SelectListArea(m_tk, mode, x, y, m_list);
  // Only a row actually chosen names a font: not an arrow, the track, Esc or an empty list.
  // The table's entry is taken whole, as the File window takes it.
  if (mode == kAreaRun && m_list.RowChosen) {
    m_doc.FileName() =
        m_commands.NameFromDisk(m_commands.FileTableDiskEntry(m_list.Base + m_list.Selected - 1));
  }
  return result;
}

uint16_t TextEditor::SampleBoxArea(uint16_t mode, uint16_t x, uint16_t y) {
  if (mode == kAreaDraw) {
    DrawSample(x, y);
  } else {
    LoadTextFont();
  }
  return kResultStay;
}

void TextEditor::DrawSample(int32_t x, int32_t y) {
  SunkenBox(m_tk, Coord(x + 218), Coord(y + 38), Coord(x + 236), Coord(y + 56));
  Bar(m_tk.vga, Coord(x + 219), Coord(y + 39), Coord(x + 235), Coord(y + 55), m_tk.LightColour);
  if (m_text_font == 0) return;
  const uint8_t width = m_tk.fonts.FontWidth(m_text_font);
  const uint8_t height = m_tk.fonts.FontHeight(m_text_font);
  if (width > kLargestTypedFont || height > kLargestTypedFont) return;
  if (height > kSmallSampleHeight) {
    DrawGlyph(m_tk.vga, Coord(x + 219), Coord(y + 39), m_doc.ForeColour, width, height, 'A',
              m_tk.fonts.FontData(m_text_font));
  } else {
    DrawText(m_tk.vga, m_tk.fonts, m_text_font, Coord(x + 219), Coord(y + 47), m_doc.ForeColour,
             "Aa");
  }
}

void TextEditor::LoadTextFont() {
  const std::string& name = m_doc.FileName();
  const std::string& directory = m_settings.FNTPath;
  const std::string disk_name = m_commands.NameOnDisk(name);
  // With no font directory set, the fonts that ship with the program are found where they were
  // installed, after the current directory.
  const std::string file = directory.empty() ? FindDataFile(disk_name, m_tk.DataDirectories)
                                             : m_commands.NameOnDisk(directory) + disk_name;
  m_text_font = m_tk.fonts.LoadFont(file, m_doc.TextFontBuffer());
  if (m_text_font == 0) {
    m_commands.ErrorBox(FontErrorText(m_tk.fonts.FontError()));
    return;
  }
  m_last_font_name = name;
  m_step_x = m_tk.fonts.FontWidth(m_text_font);
  m_step_y = m_tk.fonts.FontHeight(m_text_font);
}

void TextEditor::NextTextLine() {
  const int32_t y = int32_t{m_tk.mouse.MouseY()} + m_step_y;
  if (y >= kScreenHeight) {
    MovePointer(m_tk.mouse, 1, 1);
  } else {
    MovePointer(m_tk.mouse, 1, y);
  }
}

uint16_t TextEditor::Texting() {
  if (m_text_font == 0) return kResultStay;
  RestoreBackground(m_tk, m_window);
  m_commands.StoreScreen();
  const uint8_t height = m_tk.fonts.FontHeight(m_text_font);
  if (m_tk.fonts.FontWidth(m_text_font) > kLargestTypedFont || height > kLargestTypedFont) {
    OpenWindow(m_tk, m_window);
    return kResultStay;
  }
  m_tk.mouse.MouseSetCursor(height > kSmallSampleHeight ? LargeFrameCursor : SmallFrameCursor);
  m_tk.mouse.MouseShow();
  // A click starts one new line: each press once, however long it is held, and not the press
  // that chose "Texting". The Enter key starts one per key press.
  const uint32_t started = m_tk.events.PressMark();
  m_tk.timer.WaitTicks(kBeforeTypingWait);
  for (KeyCode e = m_tk.events.GetEvent(); e != KeyEsc; e = m_tk.events.GetEvent()) {
    if (e == KeyEnter) {
      if (m_tk.events.TakeClick(started)) {
        m_tk.mouse.MouseHide();
        NextTextLine();
        m_tk.mouse.MouseShow();
      }
    } else if (e < kExtendedKey) {
      TypeCharacter(static_cast<uint8_t>(e));
    }
  }
  m_tk.mouse.MouseSetCursor(ArrowCursor);
  OpenWindow(m_tk, m_window);
  return kResultStay;
}

void TextEditor::TypeCharacter(uint8_t ch) {
  Mouse& mouse = m_tk.mouse;
  mouse.MouseHide();
  const int32_t x = mouse.MouseX();
  const int32_t y = mouse.MouseY();
  // A character that would start at or past the right edge goes to the start of a new line.
  if (x + m_step_x >= kScreenWidth) MovePointer(mouse, 1, y + m_step_y);
  const int32_t at_x = mouse.MouseX();
  const int32_t at_y = mouse.MouseY();
  const char text[] = {static_cast<char>(ch)};
  DrawText(m_tk.vga, m_tk.fonts, m_text_font, Coord(at_x + 1), Coord(at_y + 1), m_doc.ForeColour,
           std::string_view(text, 1));
  MovePointer(mouse, at_x + m_step_x, at_y);
  mouse.MouseShow();
}

uint16_t TextEditor::Undo() {
  return UndoToMainPicture(m_tk, m_commands, m_window);
}

uint16_t TextEditor::SavePicture() {
  // F2 saves the picture, so it uses the picture's own name, not the font's that the file name
  // holds while this window is open.
  std::string& file_name = m_doc.FileName();
  std::swap(file_name, m_picture_name);
  const uint16_t result = m_commands.F2Command(m_window);
  std::swap(file_name, m_picture_name);
  return result;
}

}  // namespace px
