#pragma once
// Context help: topics of a text file, each starting at a line number and running to the next
// end-marker line, shown in a scrolling window. The file is read into memory once, at InitHelp.

#include <cstdint>
#include <string>
#include <string_view>

#include "toolkit/help_text.h"

namespace px {

class ByteSource;
class Toolkit;

struct HelpFile {
  uint16_t X = 0;  // the help window's position variables
  uint16_t Y = 0;
  uint16_t Width = 0;   // of the text list; the window is 6 pixels wider
  uint16_t Height = 0;  // Lines * 10 + 20
  uint16_t Lines = 0;
  std::string FileName;  // as given to InitHelp, for the "not found" message
  std::string Marker;
  HelpFileText HelpText;  // the file's lines
  uint8_t Found = 0;      // 1 when the file could be read at InitHelp
};

// Sets the help window's size and centred position, and reads the help file (looked up in the
// current directory, beside the program, then in the data directory). Found is 0 when it could
// not be read.
void InitHelp(Toolkit& tk, std::string_view file_name, std::string_view marker, uint16_t width,
              uint16_t lines, HelpFile& help);
// The same with the help text read from `source` (memory, or a file already open); `file_name`
// is only the name the "not found" message gives. Found is 0 when the source had a fault.
void InitHelp(ByteSource& source, std::string_view file_name, std::string_view marker,
              uint16_t width, uint16_t lines, HelpFile& help);
// Shows one topic modally; returns when the help window is closed. Without a help file it shows
// the message "File <name> not found." instead.
void ShowHelp(Toolkit& tk, uint16_t topic, HelpFile& help);
// The number of lines of a topic (before its marker, or up to the end of the file).
int16_t HelpTopicLength(const HelpFile& help, int32_t topic);
// The help list's item text: line n of the help file (empty outside the file).
void ReadHelpLine(const HelpFile& help, std::string& text, int32_t n);

}  // namespace px
