#include "toolkit/buttons.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fonts/text_drawing.h"
#include "screen/primitives.h"
#include "toolkit/ui_drawing.h"
#include "toolkit_rig.h"

namespace px {
namespace {

constexpr uint8_t kBack = 99;

// The whole screen as a fresh rig leaves it after `draw`.
template <class F>
std::array<uint8_t, kScreenBytes> Reference(F draw) {
  test::ToolkitRig other;
  other.vga.Memory().fill(kBack);
  draw(other);
  return other.vga.Memory();
}

TEST(Buttons, UpAndDownDrawTheBoxAndTheCentredCaption) {
  test::ToolkitRig rig;
  rig.vga.Memory().fill(kBack);
  DrawButtonUp(rig.tk, 40, 30, 60, "Load");
  // Caption at x + (60 - 4 * 6 + 1) div 2 = x + 18, y + 2.
  EXPECT_EQ(rig.vga.Memory(), Reference([](test::ToolkitRig& r) {
              RaisedBox(r.tk, 40, 30, 99, 40);
              DrawText(r.vga, r.fonts, r.tk.UiFont, 58, 32, r.tk.TextColour, "Load");
            }));
  DrawButtonDown(rig.tk, 40, 30, 60, "Load");
  EXPECT_EQ(rig.vga.Memory(), Reference([](test::ToolkitRig& r) {
              SunkenBox(r.tk, 40, 30, 99, 40);
              DrawText(r.vga, r.fonts, r.tk.UiFont, 58, 32, r.tk.TextColour, "Load");
            }));
}

TEST(TextField, LabelAboveSunkenWhiteFieldAndTheTextsTail) {
  test::ToolkitRig rig;
  rig.vga.Memory().fill(kBack);
  std::string path;
  for (int i = 0; i < 60; ++i) path += static_cast<char>('A' + i % 26);
  DrawTextField(rig.tk, 5, 40, 310, "Path:", path);
  // A 310-pixel field shows 52 - 1 characters of the text and two blanks: the last 50 of the
  // path and one blank.
  EXPECT_EQ(rig.vga.Memory(), Reference([&](test::ToolkitRig& r) {
              DrawText(r.vga, r.fonts, r.tk.UiFont, 5, 30, r.tk.TextColour, "Path:");
              SunkenBox(r.tk, 4, 38, 316, 49);
              Bar(r.vga, 5, 39, 315, 48, r.tk.LightColour);
              DrawText(r.vga, r.fonts, r.tk.UiFont, 6, 40, r.tk.TextColour, path.substr(10) + " ");
            }));
}

struct EditCase {
  const char* name;
  std::string start;
  uint16_t width;
  std::vector<std::string> keys;  // key names, or "=text" for typed text
  KeyCode end;
  std::string result;  // the caller's string afterwards
};

void Script(HeadlessHost& host, const std::vector<std::string>& keys) {
  for (const std::string& k : keys) {
    if (k.starts_with("=")) {
      host.Text(k.substr(1));
    } else {
      host.KeyNamed(k);
    }
  }
}

TEST(EditText, KeysTable) {
  const EditCase cases[] = {
      {"home delete", "abc", 100, {"Home", "Del", "Enter"}, KeyEnter, "bc"},
      {"end backspace", "abc", 100, {"End", "Backspace", "Enter"}, KeyEnter, "ab"},
      {"insert inside", "abc", 100, {"Left", "Left", "=x", "Enter"}, KeyEnter, "axbc"},
      {"backspace inside", "abc", 100, {"Left", "Backspace", "Enter"}, KeyEnter, "ac"},
      {"backspace at 1", "abc", 100, {"Home", "Backspace", "Enter"}, KeyEnter, "abc"},
      {"delete at end", "abc", 100, {"Del", "Enter"}, KeyEnter, "abc"},
      // Beyond the end: the first Backspace only moves back, the second deletes.
      {"right twice backspace",
       "abc",
       100,
       {"Right", "Right", "Backspace", "Enter"},
       KeyEnter,
       "abc"},
      {"right twice two backspaces",
       "abc",
       100,
       {"Right", "Right", "Backspace", "Backspace", "Enter"},
       KeyEnter,
       "ab"},
      {"typing beyond the end appends",
       "abc",
       100,
       {"Right", "Right", "=d", "Enter"},
       KeyEnter,
       "abcd"},
      {"esc keeps", "abc", 100, {"=xyz", "Esc"}, KeyEsc, "abc"},
      {"tab writes as enter does", "abc", 100, {"=xyz", "Tab"}, KeyTab, "abcxyz"},
      {"insert does nothing", "abc", 100, {"Ins", "=d", "Enter"}, KeyEnter, "abcd"},
      {"backspace on empty", "", 100, {"Backspace", "Backspace", "Enter"}, KeyEnter, ""},
      {"control characters are not inserted", "a", 100, {"Ctrl-C", "=b", "Enter"}, KeyEnter, "ab"},
      // 30 pixels: visible 6, at most 4 characters can be typed.
      {"full field ignores typing", "", 30, {"=abcdefg", "Enter"}, KeyEnter, "abcd"},
      // Right stops at visible - 1 = 5 on a 30-pixel field.
      {"right limit",
       "ab",
       30,
       {"Right", "Right", "Right", "Right", "=c", "Enter"},
       KeyEnter,
       "abc"},
      {"cyrillic", "", 100, {"=Имя", "Enter"}, KeyEnter, "\x88\xac\xef"},
  };
  for (const EditCase& c : cases) {
    test::ToolkitRig rig;
    Script(rig.host, c.keys);
    std::string text = c.start;
    rig.mouse.MouseHide();
    EXPECT_EQ(EditText(rig.tk, 10, 50, c.width, 0, text), c.end) << c.name;
    EXPECT_EQ(text, c.result) << c.name;
    EXPECT_FALSE(rig.host.PointerVisible()) << c.name;
  }
}

TEST(EditText, AtMostFiftyCharactersInA310PixelField) {
  test::ToolkitRig rig;
  rig.host.Text(std::string(60, 'q'));
  rig.host.KeyNamed("Enter");
  std::string text;
  EditText(rig.tk, 5, 40, 310, 0, text);
  EXPECT_EQ(text, std::string(50, 'q'));
}

TEST(EditText, ClicksEndTheEditing) {
  {
    test::ToolkitRig rig;
    rig.host.Text("xy");
    rig.host.Click(MouseButton::kLeft);
    std::string text = "a";
    EXPECT_EQ(EditText(rig.tk, 10, 50, 100, 0, text), KeyEnter);
    EXPECT_EQ(text, "axy");
  }
  {
    test::ToolkitRig rig;
    rig.host.Text("xy");
    rig.host.Click(MouseButton::kRight);
    std::string text = "a";
    EXPECT_EQ(EditText(rig.tk, 10, 50, 100, 0, text), KeyEsc);
    EXPECT_EQ(text, "a");
  }
}

// A press that began after the field started ends the editing and keeps the text; it is handed
// on, so that the next event is that press again.
TEST(EditText, ALaterPressEndsEditingKeepsTheTextAndIsHandedOn) {
  test::ToolkitRig rig;
  rig.host.Text("xy");
  rig.host.PressButton(MouseButton::kLeft);
  std::string text = "keep";
  EXPECT_EQ(EditText(rig.tk, 10, 50, 100, 0, text), KeyEnter);
  EXPECT_EQ(text, "keepxy");
  const uint32_t press = rig.events.LeftPress();
  EXPECT_NE(press, 0u);
  EXPECT_EQ(rig.events.GetEvent(), KeyEnter);
  EXPECT_EQ(rig.events.LeftPress(), press);
  EXPECT_TRUE(rig.events.UntakenPress());
}

// The field as it shows `text`, with or without the cursor after `before` characters.
std::array<uint8_t, kScreenBytes> FieldShowing(const std::string& text, int before, bool cursor) {
  return Reference([&](test::ToolkitRig& r) {
    Bar(r.vga, 10, 49, 110, 58, r.tk.LightColour);
    DrawText(r.vga, r.fonts, r.tk.UiFont, 11, 50, r.tk.TextColour, text + " ");
    if (cursor) {
      DrawText(r.vga, r.fonts, r.tk.UiFont, 11, 50, r.tk.TextColour, text.substr(0, before) + "_");
    }
  });
}

TEST(EditText, TheFieldIsRedrawnWithTheBlinkingCursor) {
  test::ToolkitRig rig;
  rig.vga.Memory().fill(kBack);
  rig.host.Text("ab");
  rig.host.KeyNamed("Left");
  // Long enough for several redraws after the last key, so the cursor's last state is known from
  // the tick count: the text is redrawn every 3 ticks, the cursor every 10 at most.
  rig.host.Idle(400);
  rig.host.KeyNamed("Enter");
  std::string text;
  rig.mouse.MouseHide();
  EditText(rig.tk, 10, 50, 100, 0, text);
  EXPECT_EQ(text, "ab");
  const auto& screen = rig.vga.Memory();
  const bool with_cursor = screen == FieldShowing("ab", 1, true);
  const bool without = screen == FieldShowing("ab", 1, false);
  EXPECT_TRUE(with_cursor || without);
}

TEST(EditText, TheFieldKeepsBeingRedrawnAcrossMidnight) {
  test::ToolkitRig rig;
  rig.vga.Memory().fill(kBack);
  rig.host.SetTicks(kTicksPerDay - 6);
  rig.host.Idle(1);
  // The count reaches midnight during the first wait, and the typing comes after it.
  rig.host.Idle(200);
  rig.host.Text("ok");
  rig.host.Idle(400);
  rig.host.KeyNamed("Enter");
  std::string text;
  rig.mouse.MouseHide();
  EditText(rig.tk, 10, 50, 100, 0, text);
  EXPECT_LT(rig.host.TickCount(), 1000u);  // the clock went round
  const auto& screen = rig.vga.Memory();
  EXPECT_TRUE(screen == FieldShowing("ok", 2, true) || screen == FieldShowing("ok", 2, false));
}

}  // namespace
}  // namespace px
