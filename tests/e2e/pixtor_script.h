#pragma once
// Whole Pixtor runs in-process on the headless host: the program's set-up, where its controls
// are on the screen, and the steps a user takes with them.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/headless_host.h"
#include "shell/pixtor.h"
#include "support/golden_image.h"
#include "support/temp_dir.h"

#ifndef PX_ASSETS_DIR
#error "PX_ASSETS_DIR names the folder of the generated data files"
#endif

namespace px::test {

// The menu bar at its start place (0, 0): the middle of each button.
inline constexpr ScreenPoint kFileButton{15, 18};
inline constexpr ScreenPoint kEditButton{43, 18};
inline constexpr ScreenPoint kBloksButton{74, 18};
inline constexpr ScreenPoint kOptionsButton{216, 18};
inline constexpr ScreenPoint kHelpButton{253, 18};
// The File window at (0, 0).
inline constexpr ScreenPoint kPathField{100, 28};
inline constexpr ScreenPoint kNameField{100, 51};
inline constexpr ScreenPoint kNewButton{113, 69};
inline constexpr ScreenPoint kLoadButton{113, 84};
inline constexpr ScreenPoint kSaveButton{113, 99};
inline constexpr ScreenPoint kQuitButton{113, 114};
inline constexpr ScreenPoint kListUpArrow{86, 70};
inline constexpr ScreenPoint kListDownArrow{86, 190};
// The radio item of format 0..4 (BMP, VGA, BLK, PAL, FNT).
inline constexpr ScreenPoint FormatItem(int format) {
  return {165 + 31 * format, 73};
}
// Row 1..13 of the file list.
inline constexpr ScreenPoint ListRow(int row) {
  return {30, 59 + 10 * row};
}
// The Information window at (50, 30).
inline constexpr ScreenPoint kYesButton{114, 100};
inline constexpr ScreenPoint kNoButton{204, 100};

// Where the message window of a title and a text stands (6 x 8 interface font).
inline ScreenArea MessageArea(std::size_t title_chars, std::size_t text_chars) {
  const int w = static_cast<int>(std::max(title_chars, text_chars)) * 6 + 8;
  const int h = 3 * 8 + 16;
  return {(320 - w) / 2, (200 - h) / 2, w, h};
}

// Clicks a text field, empties it and types `text`, then Enter keeps it.
inline void TypeInField(HeadlessHost& host, ScreenPoint field, std::string_view text) {
  host.ClickAt(field);
  host.KeyNamed("End");
  for (int i = 0; i < 52; ++i) host.KeyNamed("Backspace");
  host.Text(text);
  host.KeyNamed("Enter");
}

// A list or a radio group keeps running while the pointer stays over it, and the File window
// acts on it when it is left: a click on an empty place of the window ends its run.
inline void LeaveControl(HeadlessHost& host) {
  host.ClickAt(200, 38);
}

// A Pixtor over a headless host, with its settings file in a fresh directory and its data files
// from the build.
class PixtorRun : public ::testing::Test {
 protected:
  PixtorOptions Options() {
    PixtorOptions options;
    options.settings_file = Settings();
    options.data_directories = std::vector<std::string>{PX_ASSETS_DIR};
    options.editing = std::move(editing);
    return options;
  }
  Pixtor& Make() {
    pixtor = std::make_unique<Pixtor>(host, Options());
    return *pixtor;
  }
  // Runs the whole program (made first if the test has not made it) and returns its exit code.
  int Run(std::vector<std::string> args = {}) {
    if (!pixtor) Make();
    args.insert(args.begin(), "pixtor");
    return pixtor->Run(args);
  }
  std::string Settings() const { return dir.File("kelvo.ini"); }
  // The directory as the File window's path field takes it.
  std::string Path() const { return dir.Path().string() + "/"; }

  TempDir dir;
  HeadlessHost host;
  EditingModuleFactories editing;
  std::unique_ptr<Pixtor> pixtor;
};

}  // namespace px::test
