/*
 * Runs toolkit windows over the headless host and compares the results and the screen memory byte
 * for byte. The typical test first queues a script of idles, clicks, keys and snapshots on the
 * host, because RunWindow plays it and returns only once the window has closed. For that reason a
 * script has to end with input that closes the window, mostly Esc or Alt-X. Afterwards the
 * snapshots show what the screen held along the way, and the live memory shows what the closed
 * window left behind. A few tests skip the loop, place the mouse directly and ask about the
 * control under it.
 */
#include "toolkit/window_loop.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screen/primitives.h"
#include "support/golden_image.h"
#include "toolkit/buttons.h"
#include "toolkit/message_box.h"
#include "toolkit/ui_drawing.h"
#include "toolkit/ui_strings.h"
#include "toolkit_rig.h"

namespace px {
namespace {

using Screen = std::array<uint8_t, kScreenBytes>;

// Supplies one rig, a patterned picture and one window record. InitWindow binds the window to x
// and y by reference, so a drag shows up in these members, and the draw procedure captures this.
// The record is therefore only usable while the fixture lives.
class WindowLoopTest : public ::testing::Test {
 protected:
  // The copy is taken after the pattern is drawn and before a window opens, so it is the reference
  // for what closing must restore.
  WindowLoopTest() {
    rig.FillPattern();
    under = rig.vga.Memory();
  }

  // A 120 x 80 window at (x, y) whose draw procedure counts the drawings.
  void Init(uint16_t count) {
    InitWindow(
        " Test", x, y, 120, 80, count, [this](uint16_t, uint16_t, uint16_t, uint16_t) { ++draws; },
        w);
  }

  // The window as DrawWindow shows it over the picture it was opened on.
  Screen Drawn(const Screen& background) {
    // The live screen is only borrowed as a canvas and put back at the end, so a test can call
    // this and still check the memory afterwards. The window is drawn where x and y stand at the
    // time of the call, so after a drag this gives the picture at the new place.
    const Screen saved = rig.vga.Memory();
    rig.vga.Memory() = background;
    // DrawWindow runs the counting draw procedure, so the count is put back to cover only the
    // drawings made by the run under test.
    const int before = draws;
    DrawWindow(rig.tk, w);
    draws = before;
    Screen out = rig.vga.Memory();
    rig.vga.Memory() = saved;
    return out;
  }

  test::ToolkitRig rig;
  Screen under{};
  // The window's left and top edge, read and written by the window itself. With the 120 x 80 size
  // from Init it covers columns 50..169 and rows 40..119.
  uint16_t x = 50;
  uint16_t y = 40;
  Window w;
  int draws = 0;
};

// The 700 units of idling in the script must add no drawing to the two made at opening, so an open
// window that receives no input leaves the screen alone.
TEST_F(WindowLoopTest, AStillWindowIsDrawnTwiceThenNeverAgain) {
  Init(0);
  rig.host.Idle(200);
  rig.host.Snapshot("idle");
  rig.host.Idle(500);
  rig.host.KeyNamed("Esc");
  EXPECT_EQ(RunWindow(rig.tk, w), kResultStay);
  EXPECT_EQ(draws, 2);
  EXPECT_EQ(rig.host.Snapshots()[0].screen, Drawn(under));
  // Closed: the screen under it is back byte for byte and its block is freed.
  EXPECT_EQ(rig.vga.Memory(), under);
  // The one block left is the font, which stays allocated for as long as the toolkit does. A count
  // of 2 would mean that the window's background was leaked.
  EXPECT_EQ(rig.tk.UiMemList.Count, 1);
  EXPECT_EQ(w.Background, nullptr);
  EXPECT_TRUE(rig.host.PointerVisible());
  EXPECT_TRUE(rig.host.ScriptDone());
}

TEST_F(WindowLoopTest, EscShowsTheCloseBoxPressedForATick) {
  Init(0);
  rig.host.Idle(50);
  rig.host.Snapshot("open");
  rig.host.KeyNamed("Esc");
  // Queued right behind the key, so it catches the window after Esc was taken and before the
  // background is put back.
  rig.host.Snapshot("pressed");
  EXPECT_EQ(RunWindow(rig.tk, w), kResultStay);
  ASSERT_EQ(rig.host.Snapshots().size(), 2u);
  // The window is closed by now, so the screen memory serves as a canvas: the open picture plus a
  // pressed close box must equal the second snapshot, which also proves that nothing else changed.
  rig.vga.Memory() = rig.host.Snapshots()[0].screen;
  // The box lies at (106, 3) in the window: 50 + 106 = 156 and 40 + 3 = 43.
  DrawCloseBoxDown(rig.tk, 156, 43);
  EXPECT_EQ(rig.host.Snapshots()[1].screen, rig.vga.Memory());
}

TEST_F(WindowLoopTest, RightClickClosesLikeEsc) {
  Init(0);
  rig.host.Idle(20);
  // The point is outside the window, so the right button closes it without the pointer being over
  // it.
  rig.host.ClickAt(5, 190, MouseButton::kRight);
  EXPECT_EQ(RunWindow(rig.tk, w), kResultStay);
  EXPECT_EQ(rig.vga.Memory(), under);
}

// Three ways of closing are tried in turn, and the snapshot then has to show an untouched window.
// Had one of them worked, the run would have returned kResultStay instead of the kResultQuit that
// Alt-X gives.
TEST_F(WindowLoopTest, NoCloseIgnoresEscButAltXCloses) {
  Init(0);
  SetNoClose(w);
  rig.host.Idle(20);
  rig.host.KeyNamed("Esc");
  rig.host.ClickAt(5, 190, MouseButton::kRight);
  rig.host.ClickAt(161, 48);  // where the close box would be
  rig.host.Idle(20);
  rig.host.Snapshot("still open");
  rig.host.KeyNamed("Alt-X");
  EXPECT_EQ(RunWindow(rig.tk, w), kResultQuit);
  EXPECT_EQ(rig.host.Snapshots()[0].screen, Drawn(under));
  // No close box is drawn: the title bar runs on where it would be.
  EXPECT_EQ(rig.host.Snapshots()[0].screen[45 * 320 + 160], rig.tk.TitleColour);
  EXPECT_EQ(rig.vga.Memory(), under);
}

TEST_F(WindowLoopTest, AltXClosesAnOrdinaryWindowWithOne) {
  Init(0);
  rig.host.KeyNamed("Alt-X");
  EXPECT_EQ(RunWindow(rig.tk, w), kResultQuit);
  EXPECT_EQ(rig.vga.Memory(), under);
}

TEST_F(WindowLoopTest, ControlResultsCloseOrKeepTheWindow) {
  // Tells what an action's result does to the loop. kResultClose ends the run but reaches the
  // caller as kResultStay, kResultQuit ends it and is passed on, and the other values listed keep
  // the window open.
  struct Case {
    uint16_t result;
    // True when the result alone ends the run. Otherwise the script needs an Alt-X, which is why
    // those rows expect kResultQuit.
    bool closes;
    uint16_t run_result;
  };
  // A window kept open is then left with Alt-X.
  const Case cases[] = {{kResultClose, true, kResultStay}, {kResultQuit, true, kResultQuit},
                        {kResultStay, false, kResultQuit}, {269, false, kResultQuit},
                        {265, false, kResultQuit},         {7, false, kResultQuit},
                        {65535, false, kResultQuit}};
  // A fresh rig for each case keeps the script, the memory list and the screen of one result from
  // affecting the next.
  for (const Case& c : cases) {
    test::ToolkitRig r;
    r.FillPattern();
    const Screen start = r.vga.Memory();
    uint16_t wx = 50, wy = 40;
    Window win;
    int calls = 0;
    bool hidden_inside = false;
    InitWindow(" Test", wx, wy, 120, 80, 1, NoDraw, win);
    AddButton(
        1, 0, 10, 20, 60, "Go",
        [&]() -> uint16_t {
          ++calls;
          // Records that the pointer is hidden while an action runs, so an action may draw without
          // the pointer being in the way.
          hidden_inside = !r.host.PointerVisible();
          return c.result;
        },
        win);
    // The button starts at (50 + 10, 40 + 20) and is 60 wide, so (90, 65) is well inside it.
    r.host.ClickAt(90, 65);
    if (!c.closes) {
      r.host.Idle(20);
      r.host.KeyNamed("Alt-X");
    }
    EXPECT_EQ(RunWindow(r.tk, win), c.run_result) << c.result;
    EXPECT_EQ(calls, 1) << c.result;
    EXPECT_TRUE(hidden_inside) << c.result;
    EXPECT_EQ(r.vga.Memory(), start) << c.result;
    EXPECT_EQ(r.tk.UiMemList.Count, 1) << c.result;
  }
}

// Closing an inner window must not close the outer one, while quitting must close both. The two
// rounds differ only in which button of the File window is clicked.
TEST_F(WindowLoopTest, QuitTravelsThroughNestedWindowsAndZeroClosesOnlyOne) {
  for (const bool quit : {true, false}) {
    test::ToolkitRig r;
    r.FillPattern();
    const Screen start = r.vga.Memory();
    uint16_t mx = 0, my = 0, fx = 60, fy = 50;
    Window menu, file;
    InitWindow(" Pixtor", mx, my, 320, 14, 1, NoDraw, menu);
    // With closing switched off, the menu can end only through a quit, either from the inner
    // window or from Alt-X. Both rounds therefore expect kResultQuit.
    SetNoClose(menu);
    uint16_t depth = 0;
    // The inner RunWindow's result becomes this button's result, and that is how a quit travels
    // outward. After "Quit" it is kResultQuit and the menu closes too; after "Cancel" it is
    // kResultStay and the menu goes on.
    AddButton(
        1, 240, 3, 2, 40, "File", [&]() -> uint16_t { return RunWindow(r.tk, file); }, menu);
    InitWindow(" File menu", fx, fy, 150, 60, 2, NoDraw, file);
    AddButton(
        1, 0, 10, 20, 50, "Quit",
        [&]() -> uint16_t {
          // Read inside the action because both windows are open only at that moment; after the
          // run their blocks have been freed.
          depth = r.tk.UiMemList.Count;
          return 1;
        },
        file);
    AddButton(
        2, 0, 70, 20, 50, "Cancel",
        [&]() -> uint16_t {
          depth = r.tk.UiMemList.Count;
          return 0;
        },
        file);
    r.host.Idle(20);
    r.host.Snapshot("menu alone");
    r.host.ClickAt(20, 8);  // File
    r.host.Idle(20);
    // The File window is at (60, 50), so "Quit" starts at column 70 and "Cancel" at column 130,
    // both at row 70. Column 85 hits the first and column 145 the second.
    r.host.ClickAt(quit ? 85 : 145, 75);
    if (!quit) {
      r.host.Idle(20);
      r.host.Snapshot("file closed");
      r.host.KeyNamed("Alt-X");
    }
    EXPECT_EQ(RunWindow(r.tk, menu), kResultQuit) << quit;
    EXPECT_EQ(depth, 3) << quit;  // the font and both backgrounds
    if (!quit) {
      // The File window gave back exactly what it covered; the menu bar redrew itself.
      EXPECT_EQ(r.host.Snapshots()[1].screen, r.host.Snapshots()[0].screen);
    }
    EXPECT_EQ(r.vga.Memory(), start) << quit;
    EXPECT_EQ(r.tk.UiMemList.Count, 1) << quit;
  }
}

TEST_F(WindowLoopTest, ButtonHitRectangleIsStrictlyInside) {
  // A button at (10, 20), 60 wide, in the window at (50, 40): columns 60..119, rows 60..70 are
  // drawn; a click counts in columns 61..119 and rows 61..69.
  struct Case {
    int px, py;
    bool hits;
  };
  // The cases come in pairs that straddle an edge: 60 | 61 on the left, 119 | 120 on the right, 60
  // | 61 at the top and 69 | 70 at the bottom.
  const Case cases[] = {{60, 65, false}, {61, 65, true}, {119, 65, true}, {120, 65, false},
                        {90, 60, false}, {90, 61, true}, {90, 69, true},  {90, 70, false}};
  for (const Case& c : cases) {
    test::ToolkitRig r;
    uint16_t wx = 50, wy = 40;
    Window win;
    int calls = 0;
    InitWindow(" Test", wx, wy, 120, 80, 1, NoDraw, win);
    AddButton(
        1, 0, 10, 20, 60, "Go",
        [&]() -> uint16_t {
          ++calls;
          return kResultStay;
        },
        win);
    r.host.ClickAt(c.px, c.py);
    r.host.Idle(20);
    r.host.KeyNamed("Alt-X");
    RunWindow(r.tk, win);
    EXPECT_EQ(calls, c.hits ? 1 : 0) << c.px << "," << c.py;
  }
}

TEST_F(WindowLoopTest, CloseBoxHitRectangleAndItsPriority) {
  // The close box of a 120-wide window at (50, 40): slot (106, 3, 10, 10), so a click counts in
  // columns 157..165 and rows 44..52, before any control lying there.
  struct Case {
    int px, py;
    bool closes;
  };
  // The first two cases are opposite corners of the area that counts, and the other four lie one
  // pixel outside it on each side.
  const Case cases[] = {{157, 44, true},  {165, 52, true},  {156, 48, false},
                        {166, 48, false}, {160, 43, false}, {160, 53, false}};
  for (const Case& c : cases) {
    test::ToolkitRig r;
    uint16_t wx = 50, wy = 40;
    Window win;
    int calls = 0;
    InitWindow(" Test", wx, wy, 120, 80, 1, NoDraw, win);
    // A button under the close box and beside it, on the title strip.
    AddButton(
        1, 0, 100, 0, 20, "",
        [&]() -> uint16_t {
          ++calls;
          return kResultStay;
        },
        win);
    r.host.ClickAt(c.px, c.py);
    if (!c.closes) {
      r.host.Idle(20);
      r.host.KeyNamed("Alt-X");
    }
    EXPECT_EQ(RunWindow(r.tk, win), c.closes ? kResultStay : kResultQuit) << c.px << "," << c.py;
    // The button takes clicks in columns 151..169 and rows 41..49. So (157, 44) is on both and
    // only the close box reacts, (156, 48) misses the box and runs the button, and (160, 53) hits
    // neither.
    const bool on_button = c.px > 150 && c.px < 170 && c.py > 40 && c.py < 50;
    EXPECT_EQ(calls, !c.closes && on_button ? 1 : 0) << c.px << "," << c.py;
  }
}

// Clicks that find nothing to run must neither close the window nor change a pixel, so the
// pictures before and after them have to be equal.
TEST_F(WindowLoopTest, LabelsAndEmptyPlacesDoNothing) {
  Init(2);
  AddLabel(1, 10, 30, "label", w);
  // A slot of no kind the toolkit knows, with an area: found, runs nothing, keeps the window.
  w.Controls[2].Kind = static_cast<ControlKind>(5);
  w.Controls[2].X = 10;
  w.Controls[2].Y = 50;
  w.Controls[2].W = 40;
  w.Controls[2].H = 10;
  rig.host.Idle(20);
  rig.host.Snapshot("before");
  // The label starts at (50 + 10, 40 + 30) = (60, 70), and the slot of unknown kind covers columns
  // 60..99 and rows 90..99.
  rig.host.ClickAt(62, 72);    // on the label's text
  rig.host.ClickAt(80, 95);    // the unknown control
  rig.host.ClickAt(150, 110);  // empty face
  rig.host.ClickAt(5, 5);      // outside the window
  rig.host.Idle(20);
  rig.host.Snapshot("after");
  rig.host.KeyNamed("Alt-X");
  EXPECT_EQ(RunWindow(rig.tk, w), kResultQuit);
  EXPECT_EQ(rig.host.Snapshots()[0].screen, rig.host.Snapshots()[1].screen);
}

TEST_F(WindowLoopTest, ACountWrittenPastTheSlotsReachesNoFurther) {
  Init(20);
  int calls = 0;
  // Slot 20 is the last one, so the click on it proves that holding the count within bounds does
  // not cut off a valid slot.
  AddButton(
      20, 0, 10, 20, 60, "Last",
      [&]() -> uint16_t {
        ++calls;
        return kResultStay;
      },
      w);
  // A caller may write the record's fields directly; a count beyond the 20 slots must not reach
  // past them when the window is drawn, clicked, asked for help or given a hot key.
  w.Count = 25;
  rig.host.Idle(20);
  rig.host.ClickAt(90, 65);    // the button in slot 20
  rig.host.ClickAt(150, 100);  // empty face: every slot is looked at
  rig.host.MoveMouse(150, 100);
  rig.host.KeyNamed("F1");
  rig.host.KeyNamed("F11");
  rig.host.Idle(20);
  rig.host.KeyNamed("Esc");
  EXPECT_EQ(RunWindow(rig.tk, w), kResultStay);
  EXPECT_EQ(calls, 1);
  // F1 was pressed over empty face, so no help message may have come from a slot beyond the last.
  EXPECT_TRUE(rig.tk.Message.Text.empty());
  EXPECT_EQ(rig.vga.Memory(), under);
}

TEST_F(WindowLoopTest, EmptyCallbacksGiveTheStayResult) {
  Init(2);
  AddButton(1, 0, 10, 20, 60, "None", ActionProc{}, w);
  AddArea(2, 10, 40, 60, 20, AreaCallback{}, w);
  rig.host.ClickAt(90, 65);
  rig.host.ClickAt(90, 90);
  rig.host.Idle(20);
  rig.host.KeyNamed("Alt-X");
  EXPECT_EQ(RunWindow(rig.tk, w), kResultQuit);
  // The pointer was last moved to (90, 90), inside the area's columns 60..119 and rows 80..99, so
  // this asks for the empty callback's result directly, without the loop.
  EXPECT_EQ(ActivateUnderMouse(rig.tk, w), kResultStay);
}

// One callback serves both drawing and clicking, told apart by its mode. The coordinates it
// receives are the window's corner (50, 40), not the area's own (60, 80), so an area has to add
// its offset itself.
TEST_F(WindowLoopTest, AreasAreDrawnWithModeZeroAndRunWithModeOne) {
  Init(1);
  std::vector<std::string> calls;
  AddArea(
      1, 10, 40, 60, 20,
      [&](uint16_t mode, uint16_t ax, uint16_t ay) -> uint16_t {
        calls.push_back(IntToText(mode) + "@" + IntToText(ax) + "," + IntToText(ay));
        // As a click's result, 0 would close the window, so returning it from the draws shows that
        // it is dropped. The click's 269 keeps the window open, which leads to the redraw.
        return mode == kAreaRun ? 269 : 0;  // a draw's result is ignored
      },
      w);
  rig.host.Idle(20);
  rig.host.ClickAt(90, 90);
  rig.host.Idle(20);
  rig.host.KeyNamed("Alt-X");
  EXPECT_EQ(RunWindow(rig.tk, w), kResultQuit);
  // Two draws at opening, the click, then one redraw after the activation.
  const std::vector<std::string> expected = {"0@50,40", "0@50,40", "1@50,40", "0@50,40"};
  EXPECT_EQ(calls, expected);
}

// The callbacks return 1 and 0, which would end the run if they came from a button. Here the
// window must last until Alt-X.
TEST_F(WindowLoopTest, HotKeysCallTheirCallbacksAndTheirResultIsIgnored) {
  Init(3);
  int f11 = 0, f12 = 0;
  AddHotKey(
      1, KeyF11,
      [&]() -> uint16_t {
        ++f11;
        return 1;
      },
      w);
  AddHotKey(
      2, KeyF12,
      [&]() -> uint16_t {
        ++f12;
        return 0;
      },
      w);
  // A second slot on the same key: one press of F11 runs both, so the counter reaches 2. F12 has
  // one slot and gets there by two presses.
  AddHotKey(
      3, KeyF11,
      [&]() -> uint16_t {
        ++f11;
        return 0;
      },
      w);
  rig.host.KeyNamed("F11");
  rig.host.KeyNamed("F12");
  rig.host.KeyNamed("F12");
  rig.host.Idle(10);
  rig.host.KeyNamed("Alt-X");
  EXPECT_EQ(RunWindow(rig.tk, w), kResultQuit);
  EXPECT_EQ(f11, 2);
  EXPECT_EQ(f12, 2);
}

TEST_F(WindowLoopTest, AChangedLabelShowsAtTheRedrawAfterTheActivation) {
  Init(2);
  AddLabel(1, 10, 50, "color 10", w);
  AddButton(
      2, 0, 10, 20, 60, "Next",
      [&]() -> uint16_t {
        // Only the record changes here and nothing is drawn, so the new text depends on the redraw
        // that follows an action.
        w.Controls[1].Text = "color 11";
        return kResultStay;
      },
      w);
  rig.host.ClickAt(90, 65);
  rig.host.Idle(20);
  rig.host.Snapshot("redrawn");
  rig.host.KeyNamed("Alt-X");
  EXPECT_EQ(RunWindow(rig.tk, w), kResultQuit);
  // Two drawings at opening and one after the click.
  EXPECT_EQ(draws, 3);
  // The new text, and the button raised again.
  EXPECT_EQ(rig.host.Snapshots()[0].screen, Drawn(under));
}

// Reopening must save the screen afresh. If the first background were kept, closing would wipe out
// the bar drawn in between.
TEST_F(WindowLoopTest, ACallbackMayHideAndShowItsOwnOpenWindow) {
  Init(1);
  AddArea(
      1, 10, 40, 60, 20,
      [&](uint16_t mode, uint16_t, uint16_t) -> uint16_t {
        // The callback also runs for drawings, and hiding the window belongs to the click alone.
        if (mode != kAreaRun) return kResultStay;
        const uint16_t blocks = rig.tk.UiMemList.Count;
        RestoreBackground(rig.tk, w);
        // A tool draws on the picture where the window was.
        Bar(rig.vga, 70, 70, 90, 80, 200);
        OpenWindow(rig.tk, w);
        // Hiding frees one block and opening takes one, so the count is unchanged. It would grow
        // if the old background were kept as well.
        EXPECT_EQ(rig.tk.UiMemList.Count, blocks);
        return kResultStay;
      },
      w);
  rig.host.ClickAt(90, 90);
  rig.host.Idle(20);
  rig.host.KeyNamed("Esc");
  EXPECT_EQ(RunWindow(rig.tk, w), kResultStay);
  Screen expected = under;
  // Both ends are included, as Bar fills its corner pixels too.
  for (int yy = 70; yy <= 80; ++yy) {
    for (int xx = 70; xx <= 90; ++xx) expected[yy * 320 + xx] = 200;
  }
  EXPECT_EQ(rig.vga.Memory(), expected);
}

TEST_F(WindowLoopTest, DraggingStopsAtTheRightEdge) {
  Init(0);
  rig.host.Idle(10);
  // The 250 moves are one pixel each. The pointer holds the title 10 columns from the window's
  // left edge, so the limit is reached at column 210 and the remaining 100 moves must change
  // nothing.
  rig.host.Drag({60, 45}, {310, 45}, 250);
  rig.host.Idle(20);
  rig.host.Snapshot("moved");
  rig.host.KeyNamed("Esc");
  EXPECT_EQ(RunWindow(rig.tk, w), kResultStay);
  EXPECT_EQ(x, 200);  // 320 - Width, where the pointer passed
  EXPECT_EQ(y, 40);
  // The expected picture is drawn at the new x over the untouched pattern, so a trace left at an
  // earlier position would show as a difference.
  EXPECT_EQ(rig.host.Snapshots()[0].screen, Drawn(under));
  EXPECT_EQ(rig.vga.Memory(), under);
}

TEST_F(WindowLoopTest, DraggingPastTheLeftEdgeLeavesTheLastValidPosition) {
  // A move that would put the window off the screen is refused, not cut down to the edge. The grip
  // is 10 columns in, so the pointer at column 5 asks for x = -5. With 55 moves the window has
  // reached 0 by then; with a single move it is still at 50.
  struct Case {
    int moves;
    uint16_t final_x;
  };
  // Step by step the window reaches 0; a jump straight past the edge leaves it where it was.
  for (const Case c : {Case{55, 0}, Case{1, 50}}) {
    test::ToolkitRig r;
    r.FillPattern();
    const Screen start = r.vga.Memory();
    uint16_t wx = 50, wy = 40;
    Window win;
    InitWindow(" Test", wx, wy, 120, 80, 0, NoDraw, win);
    r.host.Drag({60, 45}, {5, 60}, c.moves);
    r.host.Idle(20);
    r.host.KeyNamed("Esc");
    RunWindow(r.tk, win);
    EXPECT_EQ(wx, c.final_x) << c.moves;
    EXPECT_EQ(r.vga.Memory(), start) << c.moves;
  }
}

TEST_F(WindowLoopTest, DraggingDownStopsWhereTheWindowStillFits) {
  Init(0);
  // One row per move with the title held 5 rows down, so the last position that fits, y = 120,
  // comes with the pointer at row 125.
  rig.host.Drag({100, 45}, {100, 199}, 154);
  rig.host.Idle(20);
  rig.host.KeyNamed("Esc");
  RunWindow(rig.tk, w);
  EXPECT_EQ(x, 50);
  EXPECT_EQ(y, 120);  // 200 - Height
  EXPECT_EQ(rig.vga.Memory(), under);
}

TEST_F(WindowLoopTest, AWindowPartlyOffTheScreenIsClippedAndRestored) {
  struct Case {
    uint16_t px, py;
  };
  // The first two cases hang over the right and bottom edges. In 16 bits 65500 stands for -36 and
  // 65530 for -6, so those windows begin left of the screen and above it.
  for (const Case c : {Case{290, 180}, Case{250, 150}, Case{65500, 10}, Case{10, 65530}}) {
    test::ToolkitRig r;
    r.FillPattern();
    const Screen start = r.vga.Memory();
    uint16_t wx = c.px, wy = c.py;
    Window win;
    InitWindow(" Blocks", wx, wy, 100, 60, 0, NoDraw, win);
    r.host.Idle(20);
    r.host.Snapshot("shown");
    r.host.KeyNamed("Esc");
    EXPECT_EQ(RunWindow(r.tk, win), kResultStay);
    // Guards against a window that was not drawn at all, which would pass the check for a restored
    // screen.
    EXPECT_NE(r.host.Snapshots()[0].screen, start) << c.px << "," << c.py;
    EXPECT_EQ(r.vga.Memory(), start) << c.px << "," << c.py;
  }
}

// The background would need 320 * 201 = 64320 bytes, more than the 64000 of a whole screen. The
// window is not opened, a message is shown in its place, and the caller gets kResultStay, so a
// window around it would carry on.
TEST_F(WindowLoopTest, ABackgroundLargerThanTheScreenIsNoMemory) {
  uint16_t wx = 0, wy = 0;
  InitWindow(" Huge", wx, wy, 320, 201, 0, NoDraw, w);
  rig.host.IdleTicks(12);
  rig.host.Snapshot("message");
  // The only key in the script, and it goes to the message. The run then ends by itself because
  // there is no window left to close.
  rig.host.KeyNamed("Esc");
  EXPECT_EQ(RunWindow(rig.tk, w), kResultStay);
  EXPECT_EQ(rig.tk.Message.Text, "Not enough memory.");
  EXPECT_EQ(rig.host.Snapshots().size(), 1u);
  EXPECT_EQ(rig.vga.Memory(), under);
  EXPECT_EQ(rig.tk.UiMemList.Count, 1);
  EXPECT_TRUE(rig.host.ScriptDone());
}

TEST_F(WindowLoopTest, AFullMemoryListKeepsTheWindowClosed) {
  Init(0);
  // The blocks are tiny, so what runs out is the room in the list and not the memory.
  while (rig.tk.UiMemList.Count < kMemListLimit) {
    uint8_t* p = nullptr;
    TrackedAlloc(rig.tk, p, 8, rig.tk.UiMemList);
  }
  rig.host.IdleTicks(12);
  rig.host.KeyNamed("Enter");
  EXPECT_EQ(RunWindow(rig.tk, w), kResultStay);
  EXPECT_EQ(draws, 0);
  EXPECT_EQ(rig.vga.Memory(), under);
  EXPECT_TRUE(rig.host.ScriptDone());
}

// The largest background that is accepted, 320 * 200 = 64000 bytes, one row less than the size
// that is refused.
TEST_F(WindowLoopTest, AFullScreenWindowFits) {
  uint16_t wx = 0, wy = 0;
  InitWindow(" File menu", wx, wy, 320, 200, 0, NoDraw, w);
  rig.host.Idle(20);
  rig.host.KeyNamed("Esc");
  EXPECT_EQ(RunWindow(rig.tk, w), kResultStay);
  EXPECT_EQ(rig.vga.Memory(), under);
}

// The window is never opened: the lookup needs only the slots, the window's position and the
// mouse. Areas, labels and hot keys are passed over even with the pointer on them.
TEST_F(WindowLoopTest, ControlUnderMouseFindsButtonsFieldsAndSpinnersOnly) {
  std::string text;
  int32_t value = 0;
  Init(6);
  AddButton(1, 11, 10, 20, 40, "B", ActionProc{}, w);
  AddTextField(2, 12, 60, 20, 40, "F", text, w);
  AddSpinner(3, 13, 10, 40, 40, 0, 9, "S", value, NoAction, w);
  AddArea(4, 60, 40, 40, 20, AreaCallback{}, w);
  AddLabel(5, 10, 60, "label", w);
  AddHotKey(6, KeyF11, ActionProc{}, w);
  struct Case {
    int px, py;
    uint16_t slot;
  };
  // Positions are the window's corner plus the slot's offset: the text field starts at 50 + 60 =
  // 110, so column 130 is on it. Column 60 is the button's left edge, which does not count, and
  // (161, 48) is in the close box, which is not a slot.
  const Case cases[] = {{70, 65, 1},           {130, 65, 2},          {70, 85, 3},
                        {130, 85, kNoControl}, {62, 102, kNoControl}, {60, 65, kNoControl},
                        {161, 48, kNoControl}, {5, 5, kNoControl}};
  for (const Case& c : cases) {
    rig.mouse.MouseSetPos(static_cast<uint16_t>(c.px), static_cast<uint16_t>(c.py));
    EXPECT_EQ(ControlUnderMouse(rig.tk, w), c.slot) << c.px << "," << c.py;
  }
  SetNoHelp(w);
}

TEST_F(WindowLoopTest, HelpKeyOverAButtonShowsHelpAndNowhereElse) {
  Init(3);
  AddButton(1, 240, 10, 20, 60, "Load", ActionProc{}, w);
  AddArea(2, 10, 40, 60, 20, AreaCallback{}, w);
  AddLabel(3, 10, 65, "label", w);
  rig.tk.Help.FileName = "px.hlp";
  rig.tk.Help.Found = 0;
  // F1 over the area, the label and empty space: nothing; over the button: the help's message.
  for (const ScreenPoint p : {ScreenPoint{90, 90}, ScreenPoint{65, 108}, ScreenPoint{150, 100}}) {
    rig.host.MoveMouse(p);
    rig.host.KeyNamed("F1");
  }
  rig.host.MoveMouse(90, 65);
  rig.host.KeyNamed("F1");
  rig.host.IdleTicks(12);
  rig.host.Snapshot("help");
  // This Esc closes the message and not the window under it, since the run still ends with the
  // kResultQuit of Alt-X.
  rig.host.KeyNamed("Esc");
  rig.host.Idle(20);
  rig.host.KeyNamed("Alt-X");
  EXPECT_EQ(RunWindow(rig.tk, w), kResultQuit);
  ASSERT_EQ(rig.host.Snapshots().size(), 1u);
  EXPECT_EQ(rig.tk.Message.Title, "Error");
  EXPECT_EQ(rig.tk.Message.Text, "File px.hlp not found.");
  EXPECT_EQ(rig.vga.Memory(), under);
}

// The button and pointer position are those that bring up the message in an ordinary window, so
// the silence here comes from SetNoHelp.
TEST_F(WindowLoopTest, HelpKeyDoesNothingInANoHelpWindow) {
  Init(1);
  AddButton(1, 240, 10, 20, 60, "Load", ActionProc{}, w);
  SetNoHelp(w);
  rig.tk.Help.FileName = "px.hlp";
  rig.host.Idle(20);
  rig.host.Snapshot("before");
  rig.host.MoveMouse(90, 65);
  rig.host.KeyNamed("F1");
  rig.host.Idle(40);
  rig.host.Snapshot("after");
  rig.host.KeyNamed("Alt-X");
  EXPECT_EQ(RunWindow(rig.tk, w), kResultQuit);
  EXPECT_TRUE(rig.tk.Message.Text.empty());
  // The pointer moved between the snapshots, yet the screens must be equal, so a snapshot's screen
  // does not contain the pointer.
  EXPECT_EQ(rig.host.Snapshots()[0].screen, rig.host.Snapshots()[1].screen);
}

}  // namespace
}  // namespace px

namespace px {
namespace {

TEST(WindowPicture, AWindowWithItsControlsMatchesItsGolden) {
  test::ToolkitRig rig;
  // A single colour instead of the rig's pattern, so the stored picture depends on the window
  // alone.
  rig.vga.Memory().fill(3);
  uint16_t x = 50, y = 40;
  std::string name = "picture.blk";
  Window w;
  InitWindow(" Options", x, y, 160, 90, 4, NoDraw, w);
  AddLabel(1, 10, 18, "Interface colours", w);
  AddTextField(2, 0, 10, 45, 140, "File name:", name, w);
  AddButton(3, 0, 10, 70, 60, "Ok", ActionProc{}, w);
  AddButton(4, 0, 90, 70, 60, "Cancel", ActionProc{}, w);
  rig.host.MoveMouse(5, 5);
  rig.host.Idle(20);
  rig.host.Snapshot("window");
  rig.host.KeyNamed("Esc");
  RunWindow(rig.tk, w);
  ASSERT_EQ(rig.host.Snapshots().size(), 1u);
  EXPECT_TRUE(test::ShowsGolden(rig.host.Snapshots()[0], test::ScreenArea{50, 40, 160, 90},
                                "toolkit_window"));
}

// Typing works on the end of the text: Backspace turns "old" into "ol" and "k.bmp" makes it
// "olk.bmp". Enter keeps that, while Esc brings back "old".
TEST(WindowLoop, AClickOnATextFieldEditsItAndEnterKeepsTheText) {
  for (const bool enter : {true, false}) {
    test::ToolkitRig rig;
    uint16_t x = 50, y = 40;
    std::string name = "old";
    Window w;
    InitWindow(" File", x, y, 160, 90, 1, NoDraw, w);
    AddTextField(1, 496, 10, 45, 140, "File name:", name, w);
    rig.host.ClickAt(100, 90);
    rig.host.Idle(10);
    rig.host.KeyNamed("Backspace");
    rig.host.Text("k.bmp");
    rig.host.KeyNamed(enter ? "Enter" : "Esc");
    rig.host.Idle(20);
    rig.host.Snapshot("after");
    rig.host.KeyNamed("Alt-X");  // editing ended; the window is still open
    EXPECT_EQ(RunWindow(rig.tk, w), kResultQuit);
    EXPECT_EQ(name, enter ? "olk.bmp" : "old");
    // The redraw after the activation shows the field with the kept or restored text.
    test::ToolkitRig ref;
    // The field is drawn once more over the snapshot in a second rig. If the snapshot already
    // shows the right text nothing changes, and any other text would leave a difference.
    ref.vga.Memory() = rig.host.Snapshots()[0].screen;
    DrawTextField(ref.tk, 60, 85, 140, "File name:", name);
    EXPECT_EQ(ref.vga.Memory(), rig.host.Snapshots()[0].screen);
  }
}

}  // namespace
}  // namespace px

namespace px {
namespace {

// The action's number comes back exactly as returned. It is RunWindow that gives it a meaning, for
// instance by turning kResultClose into kResultStay for its caller.
TEST(WindowLoop, ActivateUnderMousePassesOtherResultsThrough) {
  for (const uint16_t result :
       {kResultClose, kResultQuit, uint16_t{265}, uint16_t{269}, kResultStay, uint16_t{4242}}) {
    test::ToolkitRig rig;
    uint16_t x = 50, y = 40;
    Window w;
    InitWindow(" Test", x, y, 120, 80, 1, NoDraw, w);
    AddButton(
        1, 0, 10, 20, 60, "Go", [&]() -> uint16_t { return result; }, w);
    rig.mouse.MouseSetPos(90, 65);
    EXPECT_EQ(ActivateUnderMouse(rig.tk, w), result);
    EXPECT_EQ(w.Drawn, 0);
  }
}

// Takes a zero character size through the window, the editing of a field and a message box.
// Reaching the end with the typed letter stored shows that none of them divides by it.
TEST(WindowLoop, AFontWithoutSizeDividesNothingByZero) {
  test::ToolkitRig rig;
  rig.tk.CharW = 0;
  rig.tk.CharH = 0;
  uint16_t x = 50, y = 40;
  std::string text = "abc";
  Window w;
  InitWindow(" Test", x, y, 120, 80, 2, NoDraw, w);
  AddTextField(1, 0, 10, 40, 60, "Name:", text, w);
  AddButton(
      2, 0, 10, 60, 60, "Msg",
      [&]() -> uint16_t {
        MessageBox(rig.tk, "Error", "Not enough memory.");
        return kResultStay;
      },
      w);
  rig.host.ClickAt(80, 85);
  rig.host.Text("d");
  rig.host.KeyNamed("Enter");
  // The second button starts at (60, 100), below the field at (60, 80), so this click opens the
  // message box, which the following Esc closes.
  rig.host.ClickAt(80, 105);
  rig.host.IdleTicks(12);
  rig.host.KeyNamed("Esc");
  rig.host.Idle(10);
  rig.host.KeyNamed("Alt-X");
  EXPECT_EQ(RunWindow(rig.tk, w), kResultQuit);
  EXPECT_EQ(text, "abcd");
}

}  // namespace
}  // namespace px
