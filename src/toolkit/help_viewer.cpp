/*
 * Shows a topic of a help text in a modal window with a scroll list. InitHelp has to run first: it
 * fixes the layout, loads the text and records in Found whether that worked. ShowHelp then
 * measures the topic, sets up the toolkit's shared help window and list afresh, and runs the
 * window. Rows are fetched from memory through ReadHelpLine as the list draws them.
 */
#include "toolkit/help_viewer.h"

#include <string>

#include "files/data_files.h"
#include "toolkit/list_box.h"
#include "toolkit/message_box.h"
#include "toolkit/records.h"
#include "toolkit/toolkit.h"
#include "toolkit/ui_strings.h"
#include "toolkit/window_loop.h"

namespace px {
namespace {

// The list sits 3 pixels in from the window's left edge, below the title bar.
constexpr uint16_t kListX = 3;
constexpr uint16_t kListY = 15;

// The window's size and centred position, the file's name and the marker.
void SetHelpLayout(std::string_view file_name, std::string_view marker, uint16_t width,
                   uint16_t lines, HelpFile& help) {
  help.FileName = std::string(file_name.substr(0, kMaxText));
  help.Marker = std::string(marker.substr(0, kMaxText));
  help.Width = width;
  help.Lines = lines;
  // 15 lines give a height of 170 and Y = 15. The subtractions below are cut to unsigned 16 bits,
  // so a width over 320 or more than 18 lines would wrap to a huge position.
  help.Height = static_cast<uint16_t>(lines * 10 + 20);
  help.X = static_cast<uint16_t>(320 - width) / 2;
  help.Y = static_cast<uint16_t>(200 - help.Height) / 2;
}

}  // namespace

void InitHelp(Toolkit& tk, std::string_view file_name, std::string_view marker, uint16_t width,
              uint16_t lines, HelpFile& help) {
  SetHelpLayout(file_name, marker, width, lines, help);
  help.Found = help.HelpText.Load(FindDataFile(help.FileName, tk.DataDirectories)) == 0 ? 1 : 0;
}

void InitHelp(ByteSource& source, std::string_view file_name, std::string_view marker,
              uint16_t width, uint16_t lines, HelpFile& help) {
  SetHelpLayout(file_name, marker, width, lines, help);
  help.Found = help.HelpText.Load(source) == 0 ? 1 : 0;
}

int16_t HelpTopicLength(const HelpFile& help, int32_t topic) {
  return help.HelpText.HelpTopicLength(topic, help.Marker);
}

void ReadHelpLine(const HelpFile& help, std::string& text, int32_t n) {
  text = help.HelpText.ReadTextLine(n);
}

void ShowHelp(Toolkit& tk, uint16_t topic, HelpFile& help) {
  if (help.Found == 0) {
    MessageBox(tk, "Error", "File " + help.FileName + " not found.");
    return;
  }
  const int16_t lines = HelpTopicLength(help, topic);
  Window& window = tk.HelpWindow;
  ListBox& list = tk.HelpList;
  InitWindow(" Help", help.X, help.Y, static_cast<uint16_t>(help.Width + 6), help.Height, 1, NoDraw,
             window);
  SetNoHelp(window);
  window.NoClock = 1;
  AddAreaLines(
      1, kListX, kListY, help.Width, help.Lines,
      [&tk, &list](uint16_t mode, uint16_t x, uint16_t y) {
        return ScrollListArea(tk, mode, x, y, list);
      },
      window);
  // The callback takes line numbers of the whole file, not of the topic. It holds help by
  // reference, so help must outlive the list's use of it.
  InitList(
      tk.HelpResult, kListX, kListY, help.Width, help.Lines, topic, lines,
      [&help](std::string& text, int32_t n) { ReadHelpLine(help, text, n); }, list);
  RunWindow(tk, window);
}

}  // namespace px
