#pragma once
// The Font editor window (" Font editor", opened by the menu bar's "Font"): the glyphs of the
// font image, the FNT file that the File window loads and saves whole, edited pixel by pixel in a
// 16 x 16 grid of enlarged cells. The "simbol cod:" spinner chooses the character, "size X:" and
// "size Y:" set the font's width and height, two previews show the glyph at its real size and
// the same code in the interface font, and "Clear" empties the glyph. F2 saves under the current
// file name (the font image when the name holds ".fnt").

#include <cstdint>
#include <span>

#include "shell/editing_commands.h"
#include "toolkit/records.h"

namespace px {

class Toolkit;

class FontEditor : public EditingModule {
 public:
  // Adds the ten controls to `window`, which the shell has set up.
  FontEditor(const EditingContext& context, Window& window);

  // The Font command: shows the main picture on a cleared screen, takes the sizes from the font
  // image, runs the window and leaves the sizes in the image. The screen is not stored into the
  // main picture. Returns the window's result.
  uint16_t Run() override;

  int32_t SizeX() const { return m_size_x; }
  int32_t SizeY() const { return m_size_y; }
  int32_t SymbolCode() const { return m_code; }

 private:
  // The parts of the window, drawn at the window's corner (wx, wy).
  void DrawGrid(int32_t wx, int32_t wy);
  void DrawCells(int32_t wx, int32_t wy);
  void DrawGlyphPreview(int32_t wx, int32_t wy);
  void DrawStandardPreview(int32_t wx, int32_t wy);
  uint16_t EditGrid(int32_t wx, int32_t wy);
  uint16_t Clear();
  // A spinner changed the code or a size: the image takes the sizes, the grid is reloaded from
  // the glyph that now applies, and the grid and both previews are drawn again.
  void ShowChosenGlyph();

  // The image's header follows the size spinners.
  void SyncHeader();
  // The grid cells from the current glyph, or the grid into it.
  void LoadGrid();
  void StoreGrid();
  void ToggleCell(int32_t column, int32_t row);
  uint8_t Code() const;
  std::span<uint8_t> Cells();

  Document& m_doc;
  EditingCommands& m_commands;
  Toolkit& m_tk;
  Window& m_window;
  int32_t m_size_x = 8;
  int32_t m_size_y = 8;
  int32_t m_code = 0;
  // A held button toggles the cell it was pressed on once; moved over other cells, it gives
  // them the state that first toggle gave (m_stroke). m_acted_press is the press that has acted.
  uint32_t m_acted_press = 0;
  uint8_t m_stroke = 0;
  // A cell changed since the cells were last drawn.
  bool m_cells_changed = false;
};

}  // namespace px
