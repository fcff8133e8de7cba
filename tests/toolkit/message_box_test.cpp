#include "toolkit/message_box.h"

#include <gtest/gtest.h>

#include <string>

#include "fonts/text_drawing.h"
#include "toolkit/ui_drawing.h"
#include "toolkit_rig.h"

namespace px {
namespace {

// The message's picture at (x, y) as it should be: the frame and the text at (x + 4, y + 20).
std::array<uint8_t, kScreenBytes> MessageOver(const std::array<uint8_t, kScreenBytes>& under,
                                              std::string_view title, std::string_view text, int x,
                                              int y, int w, int h) {
  // The reference is drawn on a rig of its own, so the screen under test stays untouched. The
  // array is returned by value because this rig ends with the function.
  test::ToolkitRig r;
  r.vga.Memory() = under;
  DrawWindowFrame(r.tk, title, static_cast<int16_t>(x), static_cast<int16_t>(y),
                  static_cast<uint16_t>(w), static_cast<uint16_t>(h));
  DrawText(r.vga, r.fonts, r.tk.UiFont, static_cast<int16_t>(x + 4), static_cast<int16_t>(y + 20),
           r.tk.TextColour, text);
  return r.vga.Memory();
}

TEST(MessageBox, OutOfMemoryIsCentredAndRestoresTheScreen) {
  test::ToolkitRig rig;
  rig.FillPattern();
  const auto under = rig.vga.Memory();
  rig.host.Idle(5);
  rig.host.Snapshot("shown");
  rig.host.KeyNamed("Enter");
  ShowOutOfMemory(rig.tk);
  // An ASSERT, since the next check indexes the first snapshot.
  ASSERT_EQ(rig.host.Snapshots().size(), 1u);
  // 18 characters: 116 x 40 at (102, 80).
  EXPECT_EQ(rig.host.Snapshots()[0].screen,
            MessageOver(under, "Error", "Not enough memory.", 102, 80, 116, 40));
  // The width is 18 x 6 + 8 = 116, and centring it on 320 columns gives (320 - 116) / 2 = 102.
  EXPECT_EQ(rig.tk.Message.X, 102);
  EXPECT_EQ(rig.tk.Message.Y, 80);
  EXPECT_EQ(rig.tk.Message.W, 116);
  EXPECT_EQ(rig.tk.Message.H, 40);
  EXPECT_EQ(rig.vga.Memory(), under);
  EXPECT_TRUE(rig.host.PointerVisible());
  EXPECT_TRUE(rig.host.ScriptDone());
}

TEST(MessageBox, DismissedByEnterEscAndClicksOnly) {
  enum Dismiss { kEnter, kEsc, kLeftClick, kRightClick };
  for (Dismiss d : {kEnter, kEsc, kLeftClick, kRightClick}) {
    test::ToolkitRig rig;
    rig.FillPattern();
    const auto under = rig.vga.Memory();
    // Twelve ticks outlast the ten the box waits before it reads events, so the keys below reach
    // its event loop.
    rig.host.IdleTicks(12);
    // Other keys are read and dropped; the message stays.
    rig.host.KeyNamed("F1");
    rig.host.Text("a ");
    rig.host.KeyNamed("Tab");
    rig.host.Idle(5);
    rig.host.Snapshot("after other keys");
    switch (d) {
      case kEnter:
        rig.host.KeyNamed("Enter");
        break;
      case kEsc:
        rig.host.KeyNamed("Esc");
        break;
      case kLeftClick:
        rig.host.Click(MouseButton::kLeft);
        break;
      case kRightClick:
        rig.host.Click(MouseButton::kRight);
        break;
    }
    MessageBox(rig.tk, " Info", "Saved.");
    ASSERT_EQ(rig.host.Snapshots().size(), 1u) << d;
    // The box must still be on the screen here, which shows that none of the other keys closed it.
    EXPECT_NE(rig.host.Snapshots()[0].screen, under) << d;
    EXPECT_EQ(rig.vga.Memory(), under) << d;
    // Every key was read (a left click's release may still be pending: nothing waits for it).
    EXPECT_LE(rig.host.StepsLeft(), d == kLeftClick ? 1 : 0) << d;
  }
}

TEST(MessageBox, WaitsTenTicksBeforeReadingEvents) {
  test::ToolkitRig rig;
  rig.host.KeyNamed("Enter");  // typed at once: read only after the wait
  const uint32_t start = rig.host.TickCount();
  MessageBox(rig.tk, "Error", "x");
  EXPECT_GE(rig.host.TickCount() - start, 10u);
}

// A press that began while the message waited (it was not seen before) dismisses it at once.
TEST(MessageBox, APressMadeDuringTheWaitDismissesItAfterTheWait) {
  test::ToolkitRig rig;
  rig.host.HoldButton(MouseButton::kLeft, 20);
  MessageBox(rig.tk, "Error", "x");
  EXPECT_LT(rig.host.TickCount(), 15u);
}

TEST(MessageBox, ATextTooLongForTheScreenIsCutToFit) {
  test::ToolkitRig rig;
  rig.FillPattern();
  const auto under = rig.vga.Memory();
  // Uncut, this text would need 100 x 6 + 8 = 608 pixels.
  const std::string text(100, 'w');
  rig.host.Idle(5);
  rig.host.Snapshot("shown");
  rig.host.KeyNamed("Esc");
  MessageBox(rig.tk, "Error", text);
  // 52 characters of 6 pixels and the 8 of the frame fill the 320 columns exactly.
  EXPECT_EQ(rig.tk.Message.W, 320);
  EXPECT_EQ(rig.tk.Message.X, 0);
  // The cut is made in the stored text, not just in the drawing.
  EXPECT_EQ(rig.tk.Message.Text, std::string(52, 'w'));
  EXPECT_EQ(rig.host.Snapshots()[0].screen,
            MessageOver(under, "Error", std::string(52, 'w'), 0, 80, 320, 40));
  EXPECT_EQ(rig.vga.Memory(), under);
}

}  // namespace
}  // namespace px
