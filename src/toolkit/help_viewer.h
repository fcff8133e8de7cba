#pragma once
// Context help: topics of a text file, each starting at a line number and running to the next
// end-marker line, shown in a scrolling window.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace px {

class Toolkit;

struct HelpFile {
  uint16_t X = 0;  // the help window's position variables
  uint16_t Y = 0;
  uint16_t Width = 0;   // of the text list; the window is 6 pixels wider
  uint16_t Height = 0;  // Lines * 10 + 20
  uint16_t Lines = 0;
  std::string FileName;
  std::string Marker;
  uint8_t Found = 0;  // 1 when the file could be read at InitHelp
  // The file's lines, read once at InitHelp.
  std::vector<std::string> Text;
};

void InitHelp(Toolkit& tk, std::string_view file_name, std::string_view marker, uint16_t width,
              uint16_t lines, HelpFile& help);
// Shows one topic modally; returns when the help window is closed.
void ShowHelp(Toolkit& tk, uint16_t topic, HelpFile& help);

}  // namespace px
