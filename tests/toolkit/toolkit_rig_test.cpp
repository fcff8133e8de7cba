/*
 * Checks the state every ToolkitRig starts from, since expected pictures and sizes elsewhere rely
 * on its 6 x 8 font, graphics mode, visible pointer and default colours.
 */
#include "toolkit_rig.h"

namespace px {
namespace {

TEST(ToolkitRig, BuildsAToolkitWithTheInterfaceFont) {
  test::ToolkitRig rig;
  EXPECT_EQ(rig.tk.UiFont, 1);
  EXPECT_EQ(rig.tk.CharW, 6);
  EXPECT_EQ(rig.tk.CharH, 8);
  EXPECT_TRUE(rig.host.InGraphicsMode());
  EXPECT_TRUE(rig.host.PointerVisible());
  // The default interface colours.
  EXPECT_EQ(rig.tk.TextColour, 0);
  EXPECT_EQ(rig.tk.ShadowColour, 8);
  EXPECT_EQ(rig.tk.FaceColour, 7);
  EXPECT_EQ(rig.tk.LightColour, 15);
  EXPECT_EQ(rig.tk.TitleColour, 1);
}

}  // namespace
}  // namespace px
