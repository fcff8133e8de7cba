// The steps every editing window shares, run against a stand-in for the shell's commands: the
// editing windows need nothing of the shell but the document and EditingCommands.

#include "editing/editing_window_steps.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screen/key_codes.h"
#include "shell/document.h"
#include "shell/editing_commands.h"
#include "toolkit/toolkit_rig.h"

namespace px {
namespace {

// Records each command it is asked for, and whether the pointer showed while the screen was
// stored.
class RecordingCommands final : public EditingCommands {
 public:
  explicit RecordingCommands(Mouse& mouse) : m_mouse(mouse) {}

  void StoreScreen() override {
    calls.emplace_back("StoreScreen");
    // Sampled inside the call, because the pointer is shown again by the time the step under test
    // returns.
    pointer_shown_while_storing = m_mouse.PointerVisible();
  }
  void ShowMainPicture() override { calls.emplace_back("ShowMainPicture"); }
  uint16_t ShowInterfacePalette() override {
    calls.emplace_back("ShowInterfacePalette");
    return 0;
  }
  uint16_t ShowPicturePalette() override {
    calls.emplace_back("ShowPicturePalette");
    return 0;
  }
  uint16_t F2Command(const Window& window) override {
    calls.emplace_back("F2Command");
    // Only the address is kept, so the test can compare it with its own window after the callback
    // has run.
    f2_window = &window;
    return kResultStay;
  }
  uint16_t F3Command() override {
    calls.emplace_back("F3Command");
    return kResultStay;
  }
  uint16_t FontF2Command() override {
    calls.emplace_back("FontF2Command");
    return kResultStay;
  }
  void PickInterfaceColours(const Palette&) override {}
  void CoordinateReadout() override {}
  uint16_t RunEditingWindow(EditingWindow) override { return kResultStay; }
  Window& EditingWindowRecord(EditingWindow) override { return m_other; }
  int16_t FillFileTable(std::string_view) override { return 0; }
  std::string FileTableItem(int32_t) override { return {}; }
  std::string FileTableDiskEntry(int32_t) override { return {}; }
  std::string NameFromDisk(std::string_view disk_name) override { return std::string(disk_name); }
  std::string NameOnDisk(std::string_view name) const override { return std::string(name); }
  void ErrorBox(std::string_view) override {}

  std::vector<std::string> calls;
  // Starts true so that a step which never calls StoreScreen fails the check for a hidden pointer.
  bool pointer_shown_while_storing = true;
  const Window* f2_window = nullptr;

 private:
  Mouse& m_mouse;
  Window m_other;
};

// One expected hot key: its index in Window::Controls, its key code, and the name that
// RecordingCommands logs when its callback runs.
struct HotKeyRow {
  uint16_t slot;
  KeyCode key;
  std::string command;
};

TEST(EditingWindowSteps, TheHotKeysCallTheShellsCommands) {
  test::ToolkitRig rig;
  RecordingCommands commands(rig.mouse);
  Window window;
  // The palette keys take two slots from the one given, here 4 and 5, so the save key goes in at
  // 6.
  AddPaletteHotKeys(commands, 4, window);
  AddSaveHotKey(commands, 6, window);
  const HotKeyRow rows[] = {
      {4, KeyF11, "ShowInterfacePalette"},
      {5, KeyF12, "ShowPicturePalette"},
      {6, KeyF2, "F2Command"},
  };
  for (const HotKeyRow& row : rows) {
    SCOPED_TRACE(row.command);
    const Control& control = window.Controls[row.slot];
    EXPECT_EQ(control.Kind, ControlKind::HotKey);
    // A hot key control carries its key code in Max.
    EXPECT_EQ(control.Max, row.key);
    // Emptied for each row, so the comparison sees only what this one callback calls.
    commands.calls.clear();
    // std::get throws if the control holds another kind of callback, which also fails the test.
    std::get<ActionProc>(control.Callback)();
    EXPECT_EQ(commands.calls, std::vector<std::string>{row.command});
  }
  // Clearing calls does not reset f2_window, so the address from the last row's callback is still
  // here after the loop.
  EXPECT_EQ(commands.f2_window, &window) << "F2 saves what is under its own window";
}

TEST(EditingWindowSteps, TheScreenIsStoredWithThePointerHiddenAndShownAgain) {
  test::ToolkitRig rig;
  // The pointer has to be visible beforehand, or finding it hidden during the store would prove
  // nothing.
  rig.mouse.MouseShow();
  ASSERT_TRUE(rig.mouse.PointerVisible());
  RecordingCommands commands(rig.mouse);
  StoreScreenWithoutPointer(rig.tk, commands);
  EXPECT_EQ(commands.calls, std::vector<std::string>{"StoreScreen"});
  EXPECT_FALSE(commands.pointer_shown_while_storing);
  EXPECT_TRUE(rig.mouse.PointerVisible());
}

TEST(EditingWindowSteps, AWindowOpensOverTheDocumentsMainPictureOnAClearedScreen) {
  test::ToolkitRig rig;
  // The screen starts with other content, so that the pixels around the picture show whether it
  // was cleared.
  rig.FillPattern();
  Document document;
  Picture main = MakePicture();
  main.width = 3;
  main.height = 2;
  // The pixels run row by row from 200 to 205: (2, 1) is index 3 * 1 + 2 = 5 and so holds 205.
  for (std::size_t i = 0; i < 6; ++i) main.pixels[i] = static_cast<uint8_t>(200 + i);
  // The document is given a pointer to this local picture, which must outlive the call below.
  document.Buffers().main_picture = &main;

  ShowMainPictureOnClearScreen(rig.tk, document);
  EXPECT_EQ(rig.Pixel(0, 0), 200);
  EXPECT_EQ(rig.Pixel(2, 1), 205);
  // Columns 0 to 2 and rows 0 to 1 belong to the picture, so (3, 0) and (0, 2) are the first
  // pixels past its edges.
  EXPECT_EQ(rig.Pixel(3, 0), rig.tk.TextColour) << "right of the picture";
  EXPECT_EQ(rig.Pixel(0, 2), rig.tk.TextColour) << "below the picture";
  EXPECT_EQ(rig.Pixel(319, 199), rig.tk.TextColour);
}

}  // namespace
}  // namespace px
