#include "editing/palette_editor.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "editing/colour_selector.h"
#include "editing/editing_window_steps.h"
#include "screen/key_codes.h"
#include "screen/primitives.h"
#include "settings/editor_settings.h"
#include "shell/document.h"
#include "toolkit/toolkit.h"
#include "toolkit/ui_strings.h"
#include "toolkit/window_loop.h"

namespace px {
namespace {

constexpr uint16_t kColourLabelSlot = 10;
constexpr std::string_view kColourLabel = "color ";
// The spinners' range: the colour table's 6-bit components.
constexpr uint16_t kLargestComponent = 63;

uint8_t Component(int32_t value) {
  return static_cast<uint8_t>(std::clamp<int32_t>(value, 0, kLargestComponent));
}

}  // namespace

PaletteEditor::PaletteEditor(const EditingContext& context, Window& window)
    : m_doc(context.document), m_commands(context.commands), m_tk(context.tk), m_window(window) {
  const DrawingColours colours{m_doc.ForeColour, m_doc.BackColour};
  AddPaletteHotKeys(context.commands, 1, window);
  AddHotKey(
      3, KeyF2, [this] { return SaveShown(); }, window);
  AddButton(
      4, 699, 235, 14, 27, "Undo", [this] { return Undo(); }, window);
  AddArea(5, 3, 60, kColourStripWidth, kColourStripHeight,
          WithCommit(ColourStripArea(m_tk, colours, 3, 60, context.settings.Psetbox)), window);
  AddArea(6, 239, 38, 22, 18, WithCommit(ForeColourBoxArea(m_tk, colours, 239, 38, 22, 18)),
          window);
  const ChangeProc changed = [this] { SpinnerChanged(); };
  AddSpinner(7, 1016, 145, 16, 40, 0, kLargestComponent, "Red:", m_red, changed, window);
  AddSpinner(8, 1026, 145, 31, 40, 0, kLargestComponent, "Green:", m_green, changed, window);
  AddSpinner(9, 1036, 145, 46, 40, 0, kLargestComponent, "Blue:", m_blue, changed, window);
  AddLabel(kColourLabelSlot, 200, 28, std::string(kColourLabel) + IntToText(m_doc.ForeColour),
           window);
}

uint16_t PaletteEditor::Run() {
  ShowMainPictureOnClearScreen(m_tk, m_doc);
  Palette& work = m_doc.PaletteEditorPalette();
  TakeScreenPalette(work);
  ShowColourOf(m_doc.ForeColour);
  const uint16_t result = RunWindow(m_tk, m_window);
  // The user leaves believing the colours on the screen are kept. Nothing is stored into the
  // main picture: no pixel changes here.
  KeepShownEdits();
  return result;
}

void PaletteEditor::KeepShownEdits() {
  Palette shown{};
  GetDacPalette(m_tk.vga, shown);
  // After Undo, F11 or F12 the screen shows a palette the user chose over the edits.
  if (shown == m_doc.PaletteEditorPalette()) CommitPalette(m_doc.ForeColour);
}

uint16_t PaletteEditor::SaveShown() {
  // The file gets the colours the user sees, as closing the window would keep them.
  KeepShownEdits();
  return m_commands.F2Command(m_window);
}

void PaletteEditor::TakeScreenPalette(Palette& palette) {
  GetDacPalette(m_tk.vga, palette);
  if (palette == m_doc.InterfacePalette()) palette = m_doc.PicturePalette();
}

void PaletteEditor::ShowColourOf(uint8_t colour) {
  const Palette& work = m_doc.PaletteEditorPalette();
  const std::size_t entry = std::size_t{colour} * 3;
  m_red = work[entry];
  m_green = work[entry + 1];
  m_blue = work[entry + 2];
}

void PaletteEditor::SpinnerChanged() {
  Palette& work = m_doc.PaletteEditorPalette();
  SetPaletteEntry(work, m_doc.ForeColour, Component(m_red), Component(m_green), Component(m_blue));
  // The windows stay readable when an interface colour is the one being edited.
  m_commands.PickInterfaceColours(work);
  SetDacPalette(m_tk.vga, work);
}

void PaletteEditor::CommitPalette(uint8_t previous) {
  Palette& work = m_doc.PaletteEditorPalette();
  if (previous != m_doc.ForeColour) {
    SetPaletteEntry(work, previous, Component(m_red), Component(m_green), Component(m_blue));
    SetDacPalette(m_tk.vga, work);
  }
  Palette shown{};
  GetDacPalette(m_tk.vga, shown);
  // The interface palette shown by F11 is not the picture's: the picture palette then stays.
  // (A work palette that has become the interface palette is still the user's edit.)
  const bool users_colours = shown != m_doc.InterfacePalette() || shown == work;
  if (users_colours && shown != m_doc.PicturePalette()) {
    m_doc.PicturePalette() = shown;
    m_doc.MarkUnsaved();
  }
  work = m_doc.PicturePalette();
  ShowColourOf(m_doc.ForeColour);
}

AreaCallback PaletteEditor::WithCommit(AreaCallback pick) {
  return [this, pick = std::move(pick)](uint16_t mode, uint16_t x, uint16_t y) -> uint16_t {
    const uint8_t previous = m_doc.ForeColour;
    const uint16_t result = pick(mode, x, y);
    if (mode == kAreaRun) CommitPalette(previous);
    // The label follows every drawing of the strip, which comes before the label's own.
    m_window.Controls[kColourLabelSlot].Text =
        std::string(kColourLabel) + IntToText(m_doc.ForeColour);
    return result;
  };
}

uint16_t PaletteEditor::Undo() {
  // The edits go as a whole: a later pick or closing the window must not bring them back.
  const Palette& picture = m_doc.PicturePalette();
  m_doc.PaletteEditorPalette() = picture;
  ShowColourOf(m_doc.ForeColour);
  // The interface colours were chosen from the edits; the screen now shows the picture's.
  m_commands.PickInterfaceColours(picture);
  SetDacPalette(m_tk.vga, picture);
  return kResultStay;
}

}  // namespace px
