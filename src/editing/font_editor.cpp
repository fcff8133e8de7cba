/*
 * Edits one glyph at a time through a grid of cells that is a working copy of the font image held
 * by the document. Drawing the grid loads the glyph from the image, and editing or clearing cells
 * writes it back, after which the preview reads the image again. The size spinners change members,
 * not the image, so SyncHeader must run before anything that depends on the header, since the
 * header decides how glyphs are laid out. The font is marked unsaved only when header or glyph
 * bytes really differ.
 */
#include "editing/font_editor.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <vector>

#include "editing/colour_selector.h"
#include "editing/editing_window_steps.h"
#include "editing/glyph_grid.h"
#include "editing/grid_edit.h"
#include "editing/paint_devices.h"
#include "fonts/text_drawing.h"
#include "screen/key_codes.h"
#include "screen/primitives.h"
#include "shell/document.h"
#include "toolkit/toolkit.h"
#include "toolkit/ui_drawing.h"
#include "toolkit/window_loop.h"

namespace px {
namespace {

// The interface font's glyphs are shown as 6 wide and 8 high, whatever its header says.
constexpr uint8_t kStandardWidth = 6;
constexpr uint8_t kStandardHeight = 8;

// Clamps before the cast, so 256 becomes 255 instead of wrapping to 0.
uint8_t HeaderByte(int32_t size) {
  return static_cast<uint8_t>(std::clamp(size, 0, 255));
}

}  // namespace

FontEditor::FontEditor(const EditingContext& context, Window& window)
    : m_doc(context.document), m_commands(context.commands), m_tk(context.tk), m_window(window) {
  AddHotKey(
      1, KeyF2,
      [this] {
        // The saved bytes come from the image, so the spinner values must be in its header first.
        SyncHeader();
        return m_commands.FontF2Command();
      },
      window);
  AddArea(
      2, 3, 14, 81, 81,
      [this](uint16_t mode, uint16_t wx, uint16_t wy) -> uint16_t {
        // One callback serves both purposes: a draw request paints the grid, and any other mode
        // starts the editing loop.
        if (mode == kAreaDraw) {
          DrawGrid(wx, wy);
          return kResultStay;
        }
        return EditGrid(wx, wy);
      },
      window);
  AddButton(
      3, 1, 163, 40, 33, "Clear", [this] { return Clear(); }, window);
  AddSpinner(
      4, 1046, 155, 55, 40, 3, 16, "size X:", m_size_x, [this] { ShowChosenGlyph(); }, window);
  AddSpinner(
      5, 1063, 155, 70, 40, 3, 16, "size Y:", m_size_y, [this] { ShowChosenGlyph(); }, window);
  AddSpinner(
      6, 1080, 155, 85, 40, 0, 255, "simbol cod:", m_code, [this] { ShowChosenGlyph(); }, window);
  AddLabel(7, 110, 16, "This simbol", window);
  AddArea(8, 88, 14, 18, 17,
          DisplayArea([this](uint16_t wx, uint16_t wy) { DrawGlyphPreview(wx, wy); }), window);
  AddLabel(9, 110, 37, "Standart", window);
  AddArea(10, 88, 35, 18, 17,
          DisplayArea([this](uint16_t wx, uint16_t wy) { DrawStandardPreview(wx, wy); }), window);
}

// The sizes are read from the header before the window runs; otherwise the first SyncHeader would
// overwrite the loaded font's sizes with the members' old values. The image must hold at least its
// two size bytes.
uint16_t FontEditor::Run() {
  ShowMainPictureOnClearScreen(m_tk, m_doc);
  const std::span<uint8_t> image = m_doc.FontImage();
  m_size_x = image[0];
  m_size_y = image[1];
  const std::span<uint8_t> cells = Cells();
  std::fill(cells.begin(), cells.end(), m_tk.LightColour);
  // Forgets the press of an earlier run, so the first press here is not taken for one that has
  // already acted.
  m_acted_press = 0;
  const uint16_t result = RunWindow(m_tk, m_window);
  SyncHeader();
  return result;
}

uint8_t FontEditor::Code() const {
  return static_cast<uint8_t>(std::clamp(m_code, 0, 255));
}

// A view of at most 256 cells, shorter when the document's buffer is shorter, which is why the
// callers compare their index with its size.
std::span<uint8_t> FontEditor::Cells() {
  std::vector<uint8_t>& pixels = m_doc.GlyphGrid().pixels;
  return std::span<uint8_t>(pixels).first(std::min(pixels.size(), kGlyphGridCells));
}

void FontEditor::SyncHeader() {
  const std::span<uint8_t> image = m_doc.FontImage();
  const uint8_t width = HeaderByte(m_size_x);
  const uint8_t height = HeaderByte(m_size_y);
  if (image[0] != width || image[1] != height) m_doc.MarkFontUnsaved();
  image[0] = width;
  image[1] = height;
}

// GlyphToGrid sets drawn pixels and leaves the other cells alone, so without the fill the previous
// glyph would show through. The header goes first because it picks the form: 8 x 8 reads 8 bytes a
// glyph, 9 x 8 reads 32.
void FontEditor::LoadGrid() {
  SyncHeader();
  const std::span<uint8_t> cells = Cells();
  std::fill(cells.begin(), cells.end(), m_tk.LightColour);
  GlyphToGrid(m_doc.FontImage(), Code(), m_tk.TextColour, cells);
}

void FontEditor::StoreGrid() {
  SyncHeader();
  // Only a glyph that really changed is unsaved work: a toggle outside a small glyph's 8 x 8
  // cells, or Clear on an empty glyph, changes nothing.
  const std::span<uint8_t> image = m_doc.FontImage();
  // The copy has no bounds check of its own, so the image must not be longer than kFontImageBytes.
  std::array<uint8_t, kFontImageBytes> before{};
  std::copy(image.begin(), image.end(), before.begin());
  GridToGlyph(Cells(), m_tk.TextColour, Code(), image);
  if (!std::equal(image.begin(), image.end(), before.begin())) m_doc.MarkFontUnsaved();
}

void FontEditor::ToggleCell(int32_t column, int32_t row) {
  const std::span<uint8_t> cells = Cells();
  const std::size_t at = static_cast<std::size_t>(row * kGlyphGridSide + column);
  // The column needs its own check because a bad one can still give a valid index: column 16 of
  // row 0 gives 16, which is column 0 of row 1.
  if (column < 0 || column >= kGlyphGridSide || row < 0 || at >= cells.size()) return;
  uint8_t& cell = cells[at];
  // The held left button gives an event at every poll; only the first of a press toggles.
  const uint32_t press = m_tk.events.LeftPress();
  // A press number of 0 is never treated as a held button, so each such event toggles the cell.
  if (press != 0 && press == m_acted_press) {
    if (cell != m_stroke) {
      cell = m_stroke;
      m_cells_changed = true;
    }
    return;
  }
  // Any value other than the text colour counts as clear and becomes drawn. The result is kept in
  // m_stroke for the cells the held button reaches next.
  cell = cell == m_tk.TextColour ? m_tk.LightColour : m_tk.TextColour;
  m_stroke = cell;
  m_acted_press = press;
  m_cells_changed = true;
}

uint16_t FontEditor::EditGrid(int32_t wx, int32_t wy) {
  GridEditInstance grid;
  grid.columns = kGlyphGridSide;
  grid.rows = kGlyphGridSide;
  // The grid spans wx + 4 to wx + 84, which is 81 pixels with both edge lines counted.
  grid.inside_width = 81;
  grid.inside_height = 81;
  grid.right_limit = 75;
  grid.down_limit = 75;
  // The loop's y0 is one pixel above the grid's top line.
  grid.row_shift = 1;
  grid.cell_action = [this](int32_t column, int32_t row) { ToggleCell(column, row); };
  grid.after_action = [this, wx, wy] {
    // A held button that changed nothing since the last drawing has nothing new to show.
    if (!m_cells_changed) return;
    // Storing comes before the preview, which draws from the image and would otherwise show the
    // glyph as it was before the change.
    StoreGrid();
    DrawCells(wx, wy);
    DrawGlyphPreview(wx, wy);
  };
  m_cells_changed = false;
  const KeyCode result = GridEdit(DevicesOf(m_tk), grid, wx + 4, wy + 14);
  // A last store after the loop costs nothing when the glyph is already up to date, since equal
  // bytes do not mark the font unsaved.
  StoreGrid();
  return result;
}

// A grid without a text-coloured cell stores as zero bits in every row of the glyph. The header
// and the other glyphs' rows stay as they are.
uint16_t FontEditor::Clear() {
  const std::span<uint8_t> cells = Cells();
  std::fill(cells.begin(), cells.end(), m_tk.LightColour);
  StoreGrid();
  return kResultStay;
}

// Reads the window's position at each call, since a spinner callback gets no coordinates. DrawGrid
// reloads the cells from the image, so the grid follows a new code or size.
void FontEditor::ShowChosenGlyph() {
  const int32_t wx = *m_window.PosX;
  const int32_t wy = *m_window.PosY;
  SyncHeader();
  DrawGrid(wx, wy);
  DrawGlyphPreview(wx, wy);
  DrawStandardPreview(wx, wy);
}

void FontEditor::DrawGrid(int32_t wx, int32_t wy) {
  const uint8_t lines = m_tk.TextColour;
  SunkenBox(m_tk, Coord(wx + 3), Coord(wy + 14), Coord(wx + 84), Coord(wy + 95));
  Frame(m_tk.vga, Coord(wx + 4), Coord(wy + 15), Coord(wx + 84), Coord(wy + 95), lines);
  for (int32_t i = 0; i < kGlyphGridSide; ++i) {
    const int32_t x = wx + 4 + kGridCellPitch * i;
    Line(m_tk.vga, Coord(x), Coord(wy + 15), Coord(x), Coord(wy + 95), lines);
    const int32_t y = wy + 15 + kGridCellPitch * i;
    Line(m_tk.vga, Coord(wx + 4), Coord(y), Coord(wx + 84), Coord(y), lines);
  }
  // Every drawing of the grid shows the glyph as the image holds it.
  LoadGrid();
  DrawCells(wx, wy);
}

void FontEditor::DrawCells(int32_t wx, int32_t wy) {
  const std::span<const uint8_t> cells = Cells();
  for (int32_t r = 0; r < kGlyphGridSide; ++r) {
    for (int32_t c = 0; c < kGlyphGridSide; ++c) {
      const std::size_t at = static_cast<std::size_t>(r * kGlyphGridSide + c);
      if (at >= cells.size()) return;
      const int32_t left = wx + 5 + kGridCellPitch * c;
      // Fills the 4 x 4 pixels inside the grid lines: cell (0, 0) covers wx + 5 to wx + 8 and wy +
      // 16 to wy + 19, next to the lines at wx + 4 and wy + 15.
      const int32_t top = wy + 16 + kGridCellPitch * r;
      Bar(m_tk.vga, Coord(left), Coord(top), Coord(left + 3), Coord(top + 3), cells[at]);
    }
  }
  // The screen now matches the cells, so EditGrid's after_action skips redrawing until another
  // cell changes.
  m_cells_changed = false;
}

void FontEditor::DrawGlyphPreview(int32_t wx, int32_t wy) {
  SyncHeader();
  const std::span<const uint8_t> image = m_doc.FontImage();
  SunkenBox(m_tk, Coord(wx + 88), Coord(wy + 14), Coord(wx + 106), Coord(wy + 31));
  Bar(m_tk.vga, Coord(wx + 89), Coord(wy + 15), Coord(wx + 105), Coord(wy + 30), m_tk.LightColour);
  // A small glyph stands on the box's middle row, a large one fills the box from its top.
  const int32_t top = IsLargeFont(image[0], image[1]) ? wy + 15 : wy + 22;
  // The two size bytes are passed as arguments, so the glyph data has to start after the header.
  DrawGlyph(m_tk.vga, Coord(wx + 89), Coord(top), m_tk.TextColour, image[0], image[1], Code(),
            image.subspan(kFontHeaderBytes));
}

void FontEditor::DrawStandardPreview(int32_t wx, int32_t wy) {
  SunkenBox(m_tk, Coord(wx + 88), Coord(wy + 35), Coord(wx + 106), Coord(wy + 52));
  Bar(m_tk.vga, Coord(wx + 89), Coord(wy + 36), Coord(wx + 105), Coord(wy + 51), m_tk.LightColour);
  // The top is 7 rows below the box's inner top (36 + 7 = 43), the same offset a small glyph gets
  // in the other preview (15 + 7 = 22), so the two can be compared.
  DrawGlyph(m_tk.vga, Coord(wx + 89), Coord(wy + 43), m_tk.TextColour, kStandardWidth,
            kStandardHeight, Code(), m_tk.fonts.FontData(m_tk.UiFont));
}

}  // namespace px
