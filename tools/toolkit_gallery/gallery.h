#pragma once
// The toolkit gallery: one window that holds a control of every kind (buttons, a text field, a
// spinner, a check group, a radio group, a scroll list, a select list, labels and an area), to
// try the toolkit by hand in a real window and to take its picture headless.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "toolkit/records.h"
#include "toolkit/toolkit.h"

namespace px {

class Gallery {
 public:
  // Builds the window over a started toolkit (InitToolkit done). The window is not shown yet.
  explicit Gallery(Toolkit& tk);
  Gallery(const Gallery&) = delete;
  Gallery& operator=(const Gallery&) = delete;

  // Shows the window until it is closed: 1 (Alt-X or "Quit") or 283 (Esc or the close box).
  uint16_t Run();

  Window& GalleryWindow() { return m_window; }
  uint16_t& X() { return m_x; }
  uint16_t& Y() { return m_y; }

  // What the controls change.
  int Presses() const { return m_presses; }
  const std::string& Name() const { return m_name; }
  int32_t Colour() const { return m_colour; }
  const std::array<uint8_t, 3>& Options() const { return m_options; }
  const std::array<uint8_t, 3>& Formats() const { return m_formats; }
  const std::string& Chosen() const { return m_chosen; }
  const ListBox& Choices() const { return m_choices; }
  const ListBox& Notes() const { return m_notes; }

  // Window-relative rectangles of the controls, for scripts that click them.
  static constexpr uint16_t kWidth = 300;
  static constexpr uint16_t kHeight = 184;

 private:
  uint16_t Press();
  uint16_t SwatchArea(uint16_t mode, uint16_t x, uint16_t y);
  void DrawSwatch(uint16_t x, uint16_t y);
  void UpdateLabels();

  Toolkit& m_tk;
  Window m_window;
  uint16_t m_x = 10;
  uint16_t m_y = 8;

  int m_presses = 0;
  std::string m_name = "Gallery";
  int32_t m_colour = 4;
  std::array<uint8_t, 3> m_options{0, 1, 0};
  std::array<uint8_t, 3> m_formats{1, 0, 1};
  Group m_option_group;
  Group m_format_group;
  std::vector<std::string> m_choice_texts;
  std::vector<std::string> m_note_texts;
  ListBox m_choices;
  ListBox m_notes;
  std::string m_chosen;
  std::string m_notes_result;
};

// Sets the interface colours' DAC entries as the editor does and paints a backdrop.
void PrepareGalleryScreen(Toolkit& tk);

}  // namespace px
