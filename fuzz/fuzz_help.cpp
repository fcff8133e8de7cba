// The help viewer over an arbitrary help file: InitHelp reads the file from memory, then two
// topics chosen by the input are shown and scrolled every way (a click on the text, the arrows,
// the line, page and end keys) and closed with Esc. Input: two 16-bit little-endian topic
// numbers, then the file. Every list row must come from the file or be empty, and the list must
// stay within its topic.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>
#include <vector>

#include "files/byte_source.h"
#include "fonts/fonts.h"
#include "fuzz/fuzz_work_dir.h"
#include "host/headless_host.h"
#include "screen/keyboard.h"
#include "screen/mouse.h"
#include "screen/primitives.h"
#include "screen/timer.h"
#include "screen/vga.h"
#include "toolkit/events.h"
#include "toolkit/help_viewer.h"
#include "toolkit/list_geometry.h"
#include "toolkit/toolkit.h"

namespace {

// A 6 x 8 interface font whose glyphs are patterns of their codes, so every row draws something.
const std::string& UiFontFile() {
  static const std::string path = [] {
    std::vector<uint8_t> font{6, 8};
    for (int code = 0; code < 256; ++code) {
      for (int row = 0; row < 8; ++row) font.push_back(static_cast<uint8_t>(code ^ (row * 37)));
    }
    return px::fuzz::WriteInput("ui.fnt", font.data(), font.size());
  }();
  return path;
}

void Check(bool condition) {
  if (!condition) std::abort();
}

// The program's objects, built once for the whole run as Pixtor builds them once: a new screen
// and toolkit for every topic cost far more under the address sanitizer than the topic itself.
struct HelpRig {
  px::HeadlessHost host;
  px::Vga vga{&host};
  px::Mouse mouse{host};
  px::Keyboard keyboard{host};
  px::Timer timer{host};
  px::Events events{keyboard, mouse};
  px::Fonts fonts;
  px::Toolkit tk{vga, mouse, keyboard, timer, events, fonts, host};

  HelpRig() {
    mouse.MouseInit();
    px::SetGraphicsMode(vga);
    Check(px::InitToolkit(tk, UiFontFile()) == px::kStartupOk);
  }
};

HelpRig& Rig() {
  static HelpRig rig;
  return rig;
}

void ShowTopic(HelpRig& rig, uint16_t topic) {
  px::HeadlessHost& host = rig.host;
  px::Toolkit& tk = rig.tk;

  // Every row the list asks for is a line of the file or empty.
  const px::HelpFileText& text = tk.Help.HelpText;
  const int16_t length = px::HelpTopicLength(tk.Help, topic);
  Check(length >= 0 && (length == 0 || topic + length - 1 <= text.LineCount()));

  // The list lies at (65, 30), 196 x 152; its arrows at the right edge.
  const px::ScreenPoint in_text{100, 60};
  const px::ScreenPoint up_arrow{254, 36};
  const px::ScreenPoint down_arrow{254, 176};
  // The clock starts again at every topic, so that an input runs the same way on its own as
  // in the middle of a run.
  host.SetTicks(0);
  host.ClickAt(in_text);
  for (const char* key : {"Down", "Ctrl-PgDn", "PgUp", "Up", "Ctrl-PgUp", "PgDn", "PgDn"}) {
    host.KeyNamed(key);
  }
  host.ClickAt(down_arrow);
  host.ClickAt(up_arrow);
  host.KeyNamed("Esc");
  px::ShowHelp(tk, topic, tk.Help);
  // The whole script was taken, so the next topic starts from a host with nothing pending.
  Check(host.ScriptDone());

  const px::ListBox& list = tk.HelpList;
  Check(list.ItemCount == length);
  Check(list.Top >= 1 && list.Top <= std::max<int32_t>(1, px::ListLastTop(length, 15)));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  if (size < 4) return 0;
  HelpRig& rig = Rig();
  const auto topic_1 = static_cast<uint16_t>(data[0] | data[1] << 8);
  const auto topic_2 = static_cast<uint16_t>(data[2] | data[3] << 8);
  px::MemorySource source(std::span(data + 4, size - 4));
  px::InitHelp(source, "input.hlp", "{bend}", 196, 15, rig.tk.Help);
  Check(rig.tk.Help.Found == 1);
  ShowTopic(rig, topic_1);
  ShowTopic(rig, topic_2);
  // The lines go within the input, so libFuzzer's leak test sees as many frees as allocations.
  rig.tk.Help = px::HelpFile{};
  return 0;
}
