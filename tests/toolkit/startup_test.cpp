/*
 * Checks how the toolkit starts, fails to start and shuts down on a headless host. InitToolkit
 * looks for the named font in DataDirectories and returns a code; StartupErrorText then turns a
 * code into a line, taking the file name from the toolkit, so the name must be in place first. A
 * failed start has to leave the message box unready and the pointer hidden.
 */
#include "toolkit/toolkit.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/temp_dir.h"
#include "toolkit_rig.h"

namespace px {
namespace {

// The devices and a Toolkit on which InitToolkit has not run yet, so a test can first choose the
// directories and the mouse state. Members are built in the order they are declared and the later
// ones take the earlier ones, so that order must stay.
struct Bare {
  Bare() { mouse.MouseInit(); }
  HeadlessHost host;
  Vga vga{&host};
  Mouse mouse{host};
  Keyboard keyboard{host};
  Timer timer{host};
  Events events{keyboard, mouse};
  Fonts fonts;
  Toolkit tk{vga, mouse, keyboard, timer, events, fonts, host};
};

// Builds a font file from a width byte, a height byte and filler, sized by FontDataSize to match
// those dimensions.
std::vector<uint8_t> FontFile(uint8_t width, uint8_t height) {
  std::vector<uint8_t> bytes{width, height};
  bytes.resize(FontDataSize(width, height), 0x81);
  return bytes;
}

TEST(InitToolkit, FindsTheShippedFontAndShowsThePointer) {
  Bare b;
  b.tk.DataDirectories = {PX_ASSETS_DIR};
  EXPECT_EQ(InitToolkit(b.tk, "px.fnt"), kStartupOk);
  EXPECT_EQ(b.tk.UiFont, 1);
  EXPECT_EQ(b.tk.CharW, 6);
  EXPECT_EQ(b.tk.CharH, 8);
  EXPECT_EQ(b.tk.UiMemList.Count, 1);  // the font buffer
  EXPECT_EQ(b.tk.UiMemList.Entries[1].Size, 2049u);
  EXPECT_TRUE(b.host.PointerVisible());
  EXPECT_TRUE(b.tk.MessageReady);
  EXPECT_EQ(StartupErrorText(b.tk, kStartupOk), "Ok");
}

TEST(InitToolkit, FailuresAndTheirLines) {
  test::TempDir dir;
  test::WriteBytes(dir.File("large.fnt"), FontFile(9, 8));
  test::WriteBytes(dir.File("tall.fnt"), FontFile(8, 9));
  test::WriteBytes(dir.File("flat.fnt"), FontFile(6, 0));
  test::WriteBytes(dir.File("thin.fnt"), FontFile(0, 8));
  test::WriteBytes(dir.File("ok8.fnt"), FontFile(8, 8));
  struct Case {
    const char* name;
    bool mouse;
    uint16_t code;
    const char* line;
  };
  // Eight pixels is the limit both ways: 9 wide or 9 high is refused, as is a zero in either
  // place, and 8 x 8 passes. The case without a mouse uses that good font, so the font cannot be
  // the cause of its failure.
  const Case cases[] = {
      {"missing.fnt", true, kStartupFontNotFound, "File missing.fnt not found"},
      {"large.fnt", true, kStartupFontUnusable, "File large.fnt is not a small font"},
      {"tall.fnt", true, kStartupFontUnusable, "File tall.fnt is not a small font"},
      {"flat.fnt", true, kStartupFontUnusable, "File flat.fnt is not a small font"},
      {"thin.fnt", true, kStartupFontUnusable, "File thin.fnt is not a small font"},
      {"ok8.fnt", false, kStartupNoMouse, "Mouse driver not found"},
      {"ok8.fnt", true, kStartupOk, "Ok"},
  };
  for (const Case& c : cases) {
    Bare b;
    b.tk.DataDirectories = {dir.Path().string()};
    // Bare has already called MouseInit by now, so InitToolkit itself must notice that the driver
    // is gone.
    b.host.SetMouseDriverPresent(c.mouse);
    EXPECT_EQ(InitToolkit(b.tk, c.name), c.code) << c.name;
    EXPECT_EQ(StartupErrorText(b.tk, c.code), c.line) << c.name;
    if (c.code != kStartupOk) {
      EXPECT_FALSE(b.tk.MessageReady) << c.name;
      EXPECT_FALSE(b.host.PointerVisible()) << c.name;
    }
  }
}

TEST(InitToolkit, TheErrorLineKeepsTwelveCharactersOfTheName) {
  Bare b;
  // With no directory to search, no name can be found.
  b.tk.DataDirectories = {};
  EXPECT_EQ(InitToolkit(b.tk, "averylongname.fnt"), kStartupFontNotFound);
  EXPECT_EQ(StartupErrorText(b.tk, kStartupFontNotFound), "File averylongnam not found");
}

TEST(StartupErrorText, TheFixedLines) {
  Bare b;
  // InitToolkit does not run in this test, so the name it would have stored is set by hand.
  b.tk.FontName = "px.fnt";
  EXPECT_EQ(StartupErrorText(b.tk, 1), "Enough 2k of memory for font");
  EXPECT_EQ(StartupErrorText(b.tk, 2), "File px.fnt not found");
  EXPECT_EQ(StartupErrorText(b.tk, 3), "Mouse driver not found");
  EXPECT_EQ(StartupErrorText(b.tk, 5), "Error");
  EXPECT_EQ(StartupErrorText(b.tk, 999), "Error");
}

TEST(DoneToolkit, ReleasesTheToolkitsRecords) {
  test::ToolkitRig rig;
  // Filled by hand, so that finding them empty afterwards shows they were cleared.
  rig.tk.Help.FileName = "px.hlp";
  rig.tk.HelpWindow.Title = " Help";
  DoneToolkit(rig.tk);
  EXPECT_FALSE(rig.tk.MessageReady);
  EXPECT_TRUE(rig.tk.Help.FileName.empty());
  EXPECT_TRUE(rig.tk.HelpWindow.Title.empty());
}

}  // namespace
}  // namespace px
