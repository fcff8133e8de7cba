/*
 * Checks how the program picks between a software and an accelerated renderer, one stage at a
 * time. Setting text is parsed into a RendererSetting, and two Mesa variables are reduced to a yes
 * or no. The parameterised suite then feeds GraphicsFacts rows to the final decision. The facts
 * are written out by hand, so the expected results don't depend on the machine's display or
 * environment.
 */
#include "host/renderer_choice.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace px {
namespace {

TEST(RendererSetting, NamesTheTwoRenderersAndElseLeavesTheChoiceToTheProgram) {
  EXPECT_EQ(ParseRendererSetting("software"), RendererSetting::kSoftware);
  EXPECT_EQ(ParseRendererSetting("Software"), RendererSetting::kSoftware);
  EXPECT_EQ(ParseRendererSetting("accelerated"), RendererSetting::kAccelerated);
  // The cast lets the braced list deduce one element type, since a bare nullptr would conflict
  // with the literals. "soft" and "software " show that neither a prefix nor a trailing space is
  // accepted.
  for (const char* text :
       {static_cast<const char*>(nullptr), "", "auto", "opengl", "soft", "software ", "1"}) {
    EXPECT_EQ(ParseRendererSetting(text), RendererSetting::kAuto) << (text ? text : "(unset)");
  }
}

TEST(MesaForcedToSoftware, ReadsMesasOwnVariablesAsMesaDoes) {
  struct Case {
    const char* always_software;
    const char* gallium_driver;
    bool forced;
  };
  // Null stands for an unset variable. Either variable alone is enough to force software, while an
  // empty or "0" first value doesn't.
  for (const Case& c :
       {Case{nullptr, nullptr, false}, Case{"1", nullptr, true}, Case{"true", nullptr, true},
        Case{"YES", nullptr, true}, Case{"y", nullptr, true}, Case{"0", nullptr, false},
        Case{"false", nullptr, false}, Case{"", nullptr, false}, Case{nullptr, "llvmpipe", true},
        Case{nullptr, "softpipe", true}, Case{nullptr, "radeonsi", false},
        Case{"0", "iris", false}}) {
    EXPECT_EQ(MesaForcedToSoftware(c.always_software, c.gallium_driver), c.forced)
        << (c.always_software ? c.always_software : "(unset)") << " / "
        << (c.gallium_driver ? c.gallium_driver : "(unset)");
  }
}

struct ChoiceCase {
  // Becomes the test name's suffix, so it must be unique and use only letters, digits and
  // underscores.
  const char* name;
  GraphicsFacts facts;
  bool only_software;
};

// googletest finds this by argument-dependent lookup, so it must stay in the namespace of
// ChoiceCase.
void PrintTo(const ChoiceCase& c, std::ostream* os) {
  *os << c.name;
}

class RendererChoice : public testing::TestWithParam<ChoiceCase> {};

using Display = GraphicsFacts::Display;

TEST_P(RendererChoice, SoftwareFirstExactlyWhereTheOnlyOpenGlIsASoftwareOne) {
  const ChoiceCase& c = GetParam();
  EXPECT_EQ(OnlySoftwareOpenGl(c.facts), c.only_software);
  // With kAuto the facts alone decide, so both functions must agree.
  EXPECT_EQ(SoftwareRendererFirst(RendererSetting::kAuto, c.facts), c.only_software);
  // The setting wins over the facts, both ways.
  EXPECT_TRUE(SoftwareRendererFirst(RendererSetting::kSoftware, c.facts));
  EXPECT_FALSE(SoftwareRendererFirst(RendererSetting::kAccelerated, c.facts));
}

// The flags are positional. Rows two and three differ only in the first one, which turns the
// answer from true to false.
INSTANTIATE_TEST_SUITE_P(
    Desktops, RendererChoice,
    testing::Values(
        // Xvfb: GLX, but no way to a GPU.
        ChoiceCase{"x11_without_dri", {Display::kX11, false, false, false, false}, true},
        ChoiceCase{
            "x11_without_dri_beside_a_gpu", {Display::kX11, false, false, true, false}, true},
        ChoiceCase{"x11_with_dri3_and_a_gpu", {Display::kX11, true, false, true, false}, false},
        // A container that sees the X server but not the GPU device.
        ChoiceCase{"x11_with_dri_but_no_device", {Display::kX11, true, false, false, false}, true},
        ChoiceCase{"x11_told_to_draw_in_software", {Display::kX11, true, false, true, true}, true},
        ChoiceCase{"x11_nvidia", {Display::kX11, false, true, false, false}, false},
        ChoiceCase{"wayland_with_a_gpu", {Display::kWayland, false, false, true, false}, false},
        ChoiceCase{"wayland_without_a_gpu", {Display::kWayland, false, false, false, false}, true},
        ChoiceCase{"wayland_told_to_draw_in_software",
                   {Display::kWayland, false, false, true, true},
                   true},
        ChoiceCase{"other_display", {Display::kOther, false, false, false, false}, false}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace px
