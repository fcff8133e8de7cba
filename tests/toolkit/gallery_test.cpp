// The toolkit gallery driven headless: a click or a key on every kind of control, a drag of the
// window, and the window's picture against its golden image.

#include "gallery.h"

#include <gtest/gtest.h>

#include "screen/cursor_shapes.h"
#include "support/golden_image.h"
#include "toolkit/help_viewer.h"
#include "toolkit_rig.h"

#ifndef PX_GALLERY_HELP
#error "PX_GALLERY_HELP names the gallery's help file (tests/CMakeLists.txt sets it)"
#endif

namespace px {
namespace {

struct GalleryRig {
  GalleryRig() {
    rig.mouse.MouseSetCursor(ArrowCursor);
    PrepareGalleryScreen(rig.tk);
    InitHelp(rig.tk, PX_GALLERY_HELP, "{bend}", 196, 15, rig.tk.Help);
  }
  test::ToolkitRig rig;
  Gallery gallery{rig.tk};
};

// A click as a hand makes it: the button stays down for a tick. A control with a loop of its own
// (spinner, group, list) ends that loop at the next click elsewhere, and since the button is
// still down then, the window takes the same click too.
void Tap(HeadlessHost& host, int x, int y) {
  host.MoveMouse(x, y);
  host.HoldButton(MouseButton::kLeft, 1);
}

TEST(Gallery, EveryControlAnswersAClick) {
  GalleryRig g;
  HeadlessHost& host = g.rig.host;
  // The window stands at (10, 8).
  Tap(host, 40, 30);  // "Press me"
  Tap(host, 40, 30);
  host.Call([&] { EXPECT_EQ(g.gallery.Presses(), 2); });
  Tap(host, 40, 56);  // the name field: type, then keep it with Enter
  host.Text("!");
  host.KeyNamed("Enter");
  Tap(host, 107, 74);   // the spinner's increase button: 4 -> 5
  Tap(host, 30, 126);   // "Snap to grid" ticked
  Tap(host, 118, 163);  // "BLK" chosen
  Tap(host, 190, 50);   // the third colour name
  Tap(host, 300, 166);  // the notes' down arrow
  // Off the list, a key ends its loop; the window redraws at its next idle poll.
  host.MoveMouse(150, 178);
  host.KeyNamed("F3");
  host.Idle(30);
  host.Snapshot("after the clicks");
  Tap(host, 101, 90);                // the strip's 10th cell: colour 9
  host.KeyNamed("F2");               // the hot key: the count back to 0
  host.Drag({60, 12}, {50, 10}, 3);  // by the title bar, 10 left and 2 up
  host.Idle(30);
  host.Call([&] {
    EXPECT_EQ(g.gallery.X(), 0);
    EXPECT_EQ(g.gallery.Y(), 6);
  });
  Tap(host, 250, 28);  // "Quit", where the drag left it
  EXPECT_EQ(g.gallery.Run(), kResultQuit);

  EXPECT_EQ(g.gallery.Presses(), 0);
  EXPECT_EQ(g.gallery.Name(), "Gallery!");
  EXPECT_EQ(g.gallery.Colour(), 9);
  EXPECT_EQ(g.gallery.Options(), (std::array<uint8_t, 3>{0, 0, 0}));
  EXPECT_EQ(g.gallery.Formats(), (std::array<uint8_t, 3>{1, 1, 0}));
  EXPECT_EQ(g.gallery.Chosen(), "Green");
  EXPECT_EQ(g.gallery.Notes().Top, 2);

  EXPECT_TRUE(test::ShowsGolden(host.Snapshots().at(0), test::ScreenArea{10, 8, 300, 184},
                                "toolkit_gallery"));
}

TEST(Gallery, F1OverTheSpinnerShowsItsTopic) {
  GalleryRig g;
  HeadlessHost& host = g.rig.host;
  host.MoveMouse(80, 74);  // on the spinner's number
  host.KeyNamed("F1");
  host.Idle(30);
  host.Call([&] {
    std::string first;
    ReadHelpLine(g.rig.tk.Help, first, g.rig.tk.HelpList.Base);
    EXPECT_EQ(first, "The Colour spinner");
  });
  host.KeyNamed("Esc");  // the help
  host.KeyNamed("Esc");  // the gallery
  EXPECT_EQ(g.gallery.Run(), kResultStay);
  EXPECT_TRUE(host.ScriptDone());
}

}  // namespace
}  // namespace px
