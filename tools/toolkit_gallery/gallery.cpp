/*
 * Builds one window whose controls sit at places relative to it and are tied to Gallery's fields
 * or to callbacks. Run hands the window to the toolkit's loop; the callbacks then change the
 * fields and give back a result code. Two labels mirror fields, so code that changes the press
 * count or the chosen text calls UpdateLabels afterwards. PrepareGalleryScreen paints the whole
 * screen, so it has to run before the window is shown.
 */
#include "gallery.h"

#include <algorithm>

#include "screen/key_codes.h"
#include "screen/primitives.h"
#include "toolkit/groups.h"
#include "toolkit/list_box.h"
#include "toolkit/ui_drawing.h"
#include "toolkit/ui_strings.h"
#include "toolkit/window_loop.h"

namespace px {
namespace {

// Help topics: the line numbers where they start in gallery.hlp.
constexpr uint16_t kHelpPress = 9;
// Adding or removing lines in gallery.hlp above a topic moves its start, so these numbers must
// change with the file.
constexpr uint16_t kHelpName = 15;
constexpr uint16_t kHelpColour = 23;
constexpr uint16_t kHelpQuit = 31;

// The colour strip: 16 cells of 9 x 10 pixels.
constexpr uint16_t kStripX = 6;
constexpr uint16_t kStripY = 78;
constexpr uint16_t kCellW = 9;
// Also sets the spinner's upper limit (15) and the area's width (16 * 9 = 144), so strip, spinner
// and click range stay in step.
constexpr uint16_t kCells = 16;

// Slots whose texts change while the window is open.
constexpr uint16_t kPressesLabel = 2;
// The same number is given to AddLabel and used as the index into Controls; renumbering a label
// means changing it here.
constexpr uint16_t kChosenLabel = 11;

// Coordinates are summed in 32 bits and cut to 16 only for the drawing calls.
int16_t At(int32_t value) {
  return static_cast<int16_t>(value);
}

// Item n (1-based) of a list of texts; empty for any other number.
ItemTextProc TextsOf(const std::vector<std::string>& texts) {
  // Holds a reference, not a copy, so the vector must outlive the returned function.
  return [&texts](std::string& text, int32_t n) {
    // Clearing first keeps a number out of range, such as 0, from leaving the caller's earlier
    // text in place.
    text.clear();
    if (n >= 1 && n <= static_cast<int32_t>(texts.size())) {
      text = texts[static_cast<std::size_t>(n - 1)];
    }
  };
}

}  // namespace

// The callbacks capture this and the two lists refer to the text vectors, so the object must stay
// in place while its window is in use. The vectors are filled in the initializer list because
// InitList below needs their sizes.
Gallery::Gallery(Toolkit& tk)
    : m_tk(tk),
      m_choice_texts{"Black", "Blue",   "Green",     "Cyan",     "Red",  "Magenta",
                     "Brown", "Grey",   "Dark grey", "Sky blue", "Lime", "Aqua",
                     "Rose",  "Violet", "Yellow",    "White"},
      m_note_texts{"One control of each",
                   "kind the toolkit",
                   "has:",
                   "",
                   "- a button and a",
                   "  hot key (F2 sets",
                   "  the count to 0),",
                   "- a text field,",
                   "- a spinner and an",
                   "  area (the strip),",
                   "- a check group and",
                   "  a radio group,",
                   "- a select list and",
                   "  this scroll list,",
                   "- labels.",
                   "",
                   "F1 over a button,",
                   "the field or the",
                   "spinner shows its",
                   "help.",
                   "Drag the window by",
                   "its title bar."} {
  InitWindow(" Toolkit gallery", m_x, m_y, kWidth, kHeight, 15, NoDraw, m_window);

  AddButton(
      1, kHelpPress, 6, 17, 64, "Press me", [this] { return Press(); }, m_window);
  AddLabel(kPressesLabel, 76, 19, "", m_window);
  AddTextField(3, kHelpName, 6, 44, 138, "Name:", m_name, m_window);
  // The callback reads m_x and m_y when it runs, so the strip is drawn at the position they hold
  // then.
  AddSpinner(
      4, kHelpColour, 52, 62, 50, 0, kCells - 1, "Colour:", m_colour,
      [this] { DrawSwatch(m_x, m_y); }, m_window);
  AddArea(
      5, kStripX, kStripY, kCells * kCellW, 10,
      [this](uint16_t mode, uint16_t x, uint16_t y) { return SwatchArea(mode, x, y); }, m_window);

  InitGroup("Options", 6, 98, 144, 38, 3, m_option_group);
  AddGroupItem(1, 6, 6, "Grid", m_options[0], m_option_group);
  AddGroupItem(2, 6, 16, "Snap to grid", m_options[1], m_option_group);
  AddGroupItem(3, 6, 26, "Sound", m_options[2], m_option_group);
  AddArea(
      6, 6, 98, 144, 38,
      [this](uint16_t mode, uint16_t x, uint16_t y) {
        return CheckGroupArea(m_tk, mode, x, y, m_option_group);
      },
      m_window);

  InitGroup("Format", 6, 146, 144, 17, 3, m_format_group);
  AddGroupItem(1, 6, 5, "BMP", m_formats[0], m_format_group);
  AddGroupItem(2, 52, 5, "VGA", m_formats[1], m_format_group);
  AddGroupItem(3, 98, 5, "BLK", m_formats[2], m_format_group);
  AddArea(
      7, 6, 146, 144, 17,
      [this](uint16_t mode, uint16_t x, uint16_t y) {
        return RadioGroupArea(m_tk, mode, x, y, m_format_group);
      },
      m_window);

  InitList(m_chosen, 160, 17, 71, 6, 1, static_cast<int16_t>(m_choice_texts.size()),
           TextsOf(m_choice_texts), m_choices);
  AddAreaLines(
      8, 160, 17, 71, 6,
      [this](uint16_t mode, uint16_t x, uint16_t y) {
        const uint16_t result = SelectListArea(m_tk, mode, x, y, m_choices);
        // The list works on m_chosen, so the label's text is refreshed after every call, whatever
        // the mode.
        UpdateLabels();
        return result;
      },
      m_window);
  AddButton(
      9, kHelpQuit, 236, 17, 58, "Quit", [] { return kResultQuit; }, m_window);
  AddLabel(10, 236, 33, "Chosen:", m_window);
  AddLabel(kChosenLabel, 236, 43, "", m_window);

  AddLabel(12, 160, 83, "Notes:", m_window);
  InitList(m_notes_result, 160, 92, 137, 7, 1, static_cast<int16_t>(m_note_texts.size()),
           TextsOf(m_note_texts), m_notes);
  AddAreaLines(
      13, 160, 92, 137, 7,
      [this](uint16_t mode, uint16_t x, uint16_t y) {
        return ScrollListArea(m_tk, mode, x, y, m_notes);
      },
      m_window);
  AddLabel(14, 6, 171, "F1: help   F2: count 0   Alt-X: quit", m_window);
  AddHotKey(
      15, KeyF2,
      [this] {
        m_presses = 0;
        UpdateLabels();
        m_window.Drawn = 0;  // the label shows the new count at the next idle poll
        return kResultStay;
      },
      m_window);
  // Both labels were added with empty texts; this fills them once their slots exist.
  UpdateLabels();
}

uint16_t Gallery::Run() {
  return RunWindow(m_tk, m_window);
}

uint16_t Gallery::Press() {
  ++m_presses;
  UpdateLabels();
  return kResultStay;
}

void Gallery::UpdateLabels() {
  m_window.Controls[kPressesLabel].Text = "Presses: " + IntToText(m_presses);
  m_window.Controls[kChosenLabel].Text = m_chosen;
}

// The strip of the first 16 colours; the spinner's colour is framed. A click picks a cell.
uint16_t Gallery::SwatchArea(uint16_t mode, uint16_t x, uint16_t y) {
  if (mode == kAreaDraw) {
    DrawSwatch(x, y);
  } else if (mode == kAreaRun) {
    // With the window at x = 10 the strip starts at 16, so a pointer at 60 gives 44 / 9 = cell 4.
    // A pointer beside the strip is clamped to the nearest end: 200 gives 20, which becomes 15.
    const int32_t cell = (int32_t{m_tk.mouse.MouseX()} - (x + kStripX)) / kCellW;
    m_colour = std::clamp<int32_t>(cell, 0, kCells - 1);
  }
  return kResultStay;
}

// Takes the window's corner, not the strip's. All cells are repainted on each call, which wipes
// the frame off the cell chosen before.
void Gallery::DrawSwatch(uint16_t x, uint16_t y) {
  for (uint16_t cell = 0; cell < kCells; ++cell) {
    const int32_t left = x + kStripX + cell * kCellW;
    const int32_t top = y + kStripY;
    Bar(m_tk.vga, At(left), At(top), At(left + kCellW - 1), At(top + 9),
        static_cast<uint8_t>(cell));
    // Both frames lie inside the cell, the second one pixel further in, so the next cell's bar
    // cannot paint over them.
    if (cell == m_colour) {
      Frame(m_tk.vga, At(left), At(top), At(left + kCellW - 1), At(top + 9), m_tk.LightColour);
      Frame(m_tk.vga, At(left + 1), At(top + 1), At(left + kCellW - 2), At(top + 8),
            m_tk.TextColour);
    }
  }
}

void PrepareGalleryScreen(Toolkit& tk) {
  Palette dac;
  GetDacPalette(tk.vga, dac);
  // The editor's interface palette: dark blue titles, light grey faces, mid grey shadows.
  const auto set = [&dac](uint8_t index, uint8_t r, uint8_t g, uint8_t b) {
    // The palette holds three bytes per colour: entry 15 would start at byte 45.
    dac[3 * index] = r;
    dac[3 * index + 1] = g;
    dac[3 * index + 2] = b;
  };
  set(tk.TitleColour, 0, 0, 32);
  set(tk.FaceColour, 48, 48, 48);
  set(tk.ShadowColour, 32, 32, 32);
  // The whole palette was read first, so writing it back leaves the other entries as they were.
  SetDacPalette(tk.vga, dac);
  // Diagonal bands of the default palette's bright hues, so that the window stands out and a
  // drag shows the screen coming back under it.
  auto& memory = tk.vga.Memory();
  for (int y = 0; y < kScreenHeight; ++y) {
    for (int x = 0; x < kScreenWidth; ++x) {
      // Each band is 12 pixels wide along x and the values stay within 32 to 103: x + y = 30 gives
      // 32 + 2 = 34.
      memory[static_cast<std::size_t>(y * kScreenWidth + x)] =
          static_cast<uint8_t>(32 + ((x + y) / 12) % 72);
    }
  }
}

}  // namespace px
