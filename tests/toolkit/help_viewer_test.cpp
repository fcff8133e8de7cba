/*
 * Tests the help window from loading its text to closing it again. InitHelp reads the text and
 * works out the layout, and ShowHelp then runs a window over it until the queued input closes it,
 * so each script is queued before that call. The list it used stays in the toolkit's HelpList,
 * where the tests read its position afterwards. Pictures are compared with a second rig drawn from
 * the separate pieces.
 */
#include "toolkit/help_viewer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "files/byte_source.h"
#include "support/temp_dir.h"
#include "toolkit/list_box.h"
#include "toolkit/records.h"
#include "toolkit/ui_drawing.h"
#include "toolkit/ui_strings.h"
#include "toolkit/window_loop.h"
#include "toolkit_rig.h"

namespace px {
namespace {

// Lines 1..9 "intro n", 10..12 a topic, 13 its marker, 20..59 a topic of 40 lines, then the
// marker on 60.
std::string HelpFileBytes() {
  std::string bytes;
  for (int n = 1; n <= 60; ++n) {
    std::string line = "line " + IntToText(n);
    if (n < 10) line = "intro " + IntToText(n);
    if (n == 13 || n == 60) line = "{bend}";
    bytes += line + "\r\n";
  }
  return bytes;
}

// Member order matters: path needs dir, and the constructor body writes bytes to path before
// InitHelp reads it. The directory is destroyed last of the four, after the rig.
struct HelpRig {
  HelpRig() {
    test::WriteBytes(path, std::vector<uint8_t>(bytes.begin(), bytes.end()));
    rig.tk.DataDirectories.clear();
    InitHelp(rig.tk, path, "{bend}", 196, 15, rig.tk.Help);
  }
  test::TempDir dir;
  std::string path = dir.File("px.hlp");
  std::string bytes = HelpFileBytes();
  test::ToolkitRig rig;
};

TEST(HelpViewer, InitHelpCentresTheWindowAndReadsTheFile) {
  HelpRig h;
  const HelpFile& help = h.rig.tk.Help;
  // Centred on a screen of 320 x 200: (320 - 196) / 2 = 62 and (200 - 170) / 2 = 15. The height is
  // 15 rows of 10 pixels plus 20.
  EXPECT_EQ(help.X, 62);
  EXPECT_EQ(help.Y, 15);
  EXPECT_EQ(help.Width, 196);
  EXPECT_EQ(help.Height, 170);
  EXPECT_EQ(help.Lines, 15);
  EXPECT_EQ(help.Found, 1);
  EXPECT_EQ(HelpTopicLength(help, 10), 3);
  EXPECT_EQ(HelpTopicLength(help, 13), 0);
  EXPECT_EQ(HelpTopicLength(help, 20), 40);
  std::string text = "old";
  ReadHelpLine(help, text, 11);
  EXPECT_EQ(text, "line 11");
  // Past the last line the old content is replaced by an empty string, not left standing.
  ReadHelpLine(help, text, 61);
  EXPECT_EQ(text, "");
}

TEST(HelpViewer, InitHelpFromMemoryLaysOutTheWindowAsFromTheFile) {
  HelpRig h;
  const std::vector<uint8_t> memory(h.bytes.begin(), h.bytes.end());
  MemorySource source(memory);
  HelpFile help;
  // With a source, the name is only recorded in FileName; no file of that name has to exist.
  InitHelp(source, "px.hlp", "{bend}", 196, 15, help);
  const HelpFile& from_file = h.rig.tk.Help;
  EXPECT_EQ(help.X, from_file.X);
  EXPECT_EQ(help.Y, from_file.Y);
  EXPECT_EQ(help.Width, from_file.Width);
  EXPECT_EQ(help.Height, from_file.Height);
  EXPECT_EQ(help.Lines, from_file.Lines);
  EXPECT_EQ(help.Marker, "{bend}");
  EXPECT_EQ(help.FileName, "px.hlp");
  EXPECT_EQ(help.Found, 1);
  EXPECT_EQ(HelpTopicLength(help, 20), 40);
  std::string text;
  ReadHelpLine(help, text, 11);
  EXPECT_EQ(text, "line 11");
}

TEST(HelpViewer, ShowsTheTopicsLinesFromItsFirstLine) {
  HelpRig h;
  std::filesystem::remove(h.path);  // the file was read whole at InitHelp
  h.rig.host.Idle(30);
  h.rig.host.Snapshot("topic");
  h.rig.host.KeyNamed("Esc");
  ShowHelp(h.rig.tk, 10, h.rig.tk.Help);
  EXPECT_TRUE(h.rig.host.ScriptDone());
  const ListBox& list = h.rig.tk.HelpList;
  // Base is the file line of the list's item 1, so item n is line Base + n - 1 and the list itself
  // counts from 1.
  EXPECT_EQ(list.Base, 10);
  EXPECT_EQ(list.ItemCount, 3);
  EXPECT_EQ(list.Top, 1);

  // The same picture drawn from the pieces: a 202 x 170 window titled " Help" at (62, 15), no
  // clock, the close box, and at (65, 30) a 15-row list of lines 10 to 12.
  test::ToolkitRig ref;
  DrawWindowFrame(ref.tk, " Help", 62, 15, 202, 170);
  DrawCloseBoxUp(ref.tk, 62 + 202 - 14, 15 + 3);
  std::string result;
  ListBox expected;
  const HelpFile& help = h.rig.tk.Help;
  // The position (3, 15) is relative to the window. The width of 196 leaves 3 pixels on each side
  // of the 202 wide frame.
  InitList(
      result, 3, 15, 196, 15, 10, 3,
      [&help](std::string& text, int32_t n) { ReadHelpLine(help, text, n); }, expected);
  ScrollListArea(ref.tk, kAreaDraw, 62, 15, expected);
  EXPECT_EQ(h.rig.host.Snapshots().at(0).screen, ref.vga.Memory());
}

TEST(HelpViewer, AMarkerLineIsAnEmptyTopic) {
  // Each ShowHelp needs its own Esc queued beforehand, since an empty topic still opens a window
  // that waits to be closed.
  HelpRig h;
  h.rig.host.KeyNamed("Esc");
  ShowHelp(h.rig.tk, 13, h.rig.tk.Help);
  EXPECT_EQ(h.rig.tk.HelpList.ItemCount, 0);
  h.rig.host.KeyNamed("Esc");
  ShowHelp(h.rig.tk, 500, h.rig.tk.Help);  // beyond the file
  EXPECT_EQ(h.rig.tk.HelpList.ItemCount, 0);
  EXPECT_TRUE(h.rig.host.ScriptDone());
}

TEST(HelpViewer, ALongTopicScrollsToItsLastLineAndNoFurther) {
  HelpRig h;
  std::vector<int16_t> tops;
  // Reads Top when the script reaches this step, not when note() is called; otherwise every entry
  // would show the state before the window ran.
  const auto note = [&] { h.rig.host.Call([&] { tops.push_back(h.rig.tk.HelpList.Top); }); };
  h.rig.host.ClickAt(120, 40);  // on the text, above the thumb: enters the list
  note();
  h.rig.host.KeyNamed("Ctrl-PgDn");
  note();
  h.rig.host.KeyNamed("Down");
  h.rig.host.KeyNamed("PgDn");
  note();
  h.rig.host.KeyNamed("PgUp");
  note();
  h.rig.host.KeyNamed("Esc");
  ShowHelp(h.rig.tk, 20, h.rig.tk.Help);
  EXPECT_TRUE(h.rig.host.ScriptDone());
  // 40 lines in 15 rows: the last line (59) is on the last row when Top is 26.
  EXPECT_EQ(tops, (std::vector<int16_t>{1, 26, 26, 11}));
  std::string last;
  const ListBox& list = h.rig.tk.HelpList;
  // The line on row r is Base + Top + r - 2, because Base, Top and r all count from 1: 20 + 26 +
  // 15 - 2 = 59.
  ReadHelpLine(h.rig.tk.Help, last, list.Base + 26 + 15 - 2);
  EXPECT_EQ(last, "line 59");
}

TEST(HelpViewer, AMissingFileShowsItsNameInAMessage) {
  for (const char* dismiss : {"Esc", "Enter", "click"}) {
    test::ToolkitRig rig;
    rig.tk.DataDirectories.clear();
    InitHelp(rig.tk, "none.hlp", "{bend}", 196, 15, rig.tk.Help);
    EXPECT_EQ(rig.tk.Help.Found, 0);
    // Taken before the message opens, to prove that closing it puts the screen back.
    const auto before = rig.vga.Memory();
    rig.host.Idle(30);
    rig.host.Snapshot();
    if (std::string(dismiss) == "click") {
      // This point is outside the message box, so the click need not hit it to close it.
      rig.host.ClickAt(5, 5);
    } else {
      rig.host.KeyNamed(dismiss);
    }
    ShowHelp(rig.tk, 10, rig.tk.Help);
    EXPECT_EQ(rig.vga.Memory(), before) << dismiss;

    // "File none.hlp not found.": 24 characters, so 152 x 40 at (84, 80), text at (88, 100).
    const std::string text = "File none.hlp not found.";
    test::ToolkitRig ref;
    // The width is 24 * 6 + 8 = 152, which centred gives (320 - 152) / 2 = 84; the text starts 4
    // pixels further in.
    DrawWindowFrame(ref.tk, "Error", 84, 80, 152, 40);
    DrawUiText(ref.tk, 88, 100, ref.tk.TextColour, text);
    EXPECT_EQ(rig.host.Snapshots().at(0).screen, ref.vga.Memory()) << dismiss;
  }
}

// The help runs inside the tool window's own loop, so the two Esc keys have to close one window
// each, the inner one first.
TEST(HelpViewer, F1OverAButtonShowsItsTopicAndEscGoesBackUnchanged) {
  HelpRig h;
  auto& host = h.rig.host;
  uint16_t x = 10;
  uint16_t y = 150;
  Window window;
  InitWindow(" Tools", x, y, 120, 40, 1, NoDraw, window);
  AddButton(
      1, 10, 10, 20, 60, "Line", [] { return kResultStay; }, window);
  // This is (30, 25) within the window, on the button, where F1 looks for its topic.
  host.MoveMouse(40, 175);
  host.Idle(30);
  host.Snapshot("window");
  host.KeyNamed("F1");
  host.Idle(30);
  host.Call([&] { EXPECT_EQ(h.rig.tk.HelpList.Base, 10); });
  host.Snapshot("help");
  host.KeyNamed("F1");  // in the help window: nothing
  host.Idle(30);
  host.Snapshot("help after F1");
  host.KeyNamed("Esc");  // closes the help only
  host.Idle(30);
  host.Snapshot("back");
  host.KeyNamed("Esc");
  EXPECT_EQ(RunWindow(h.rig.tk, window), kResultStay);
  EXPECT_TRUE(host.ScriptDone());
  const auto& shots = host.Snapshots();
  // Stops here if a snapshot is absent, before the indexing below goes out of range.
  ASSERT_EQ(shots.size(), 4u);
  EXPECT_NE(shots[1].screen, shots[0].screen);
  // An equal picture shows that the second F1 neither opened another help window nor moved the
  // list.
  EXPECT_EQ(shots[2].screen, shots[1].screen);
  EXPECT_EQ(shots[3].screen, shots[0].screen);
}

}  // namespace
}  // namespace px
