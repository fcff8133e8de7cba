// The native half of the web page's tests: runs Pixtor on the headless host in a directory,
// follows a script of user steps, and writes what the screen shows at the end as raw RGB bytes
// (320 x 200 x 3), so that the page, driven by the same script with real browser events, can be
// compared with it pixel for pixel and file for file.
//
//   web_reference SCRIPT DIRECTORY OUTPUT.rgb
//
// Pixtor runs in DIRECTORY (its kelvo.ini and the files it saves are there). The script has one
// step a line, screen positions in pixels:
//   click X Y             a left click at (X, Y)
//   rclick X Y            a right click at (X, Y)
//   drag X1 Y1 X2 Y2 N    a left drag in N moves
//   key NAME [N]          a key by name (Esc, Enter, End, Backspace, F1 ...), N times
//   text TEXT             the rest of the line typed, one key per character
//   time H M              the time of day the clock shows
// Empty lines and lines starting with # are left out. After the script the screen is taken
// and the program is left with Esc and Alt-X.

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "editing/editing_modules.h"
#include "host/headless_host.h"
#include "shell/pixtor.h"

namespace {

// Polls that let a window open and redraw before the next step.
constexpr int kSettlePolls = 40;

bool QueueStep(px::HeadlessHost& host, const std::string& line) {
  std::istringstream in(line);
  std::string verb;
  in >> verb;
  if (verb == "click" || verb == "rclick") {
    int x = 0;
    int y = 0;
    if (!(in >> x >> y)) return false;
    host.ClickAt(x, y, verb == "click" ? px::MouseButton::kLeft : px::MouseButton::kRight);
  } else if (verb == "drag") {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0, moves = 0;
    if (!(in >> x1 >> y1 >> x2 >> y2 >> moves)) return false;
    host.Drag({x1, y1}, {x2, y2}, moves);
  } else if (verb == "key") {
    std::string name;
    int count = 1;
    if (!(in >> name)) return false;
    if (!(in >> count)) count = 1;
    if (count < 1) return false;
    for (int i = 0; i < count; ++i) host.KeyNamed(name);
  } else if (verb == "text") {
    std::string text;
    std::getline(in >> std::ws, text);
    host.Text(text);
  } else if (verb == "time") {
    int hour = 0;
    int minute = 0;
    if (!(in >> hour >> minute)) return false;
    host.SetTimeOfDay(static_cast<uint8_t>(hour), static_cast<uint8_t>(minute));
    return true;
  } else {
    return false;
  }
  host.Idle(kSettlePolls);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: web_reference SCRIPT DIRECTORY OUTPUT.rgb\n");
    return 2;
  }
  std::ifstream script(argv[1]);
  if (!script) {
    std::fprintf(stderr, "web_reference: cannot read %s\n", argv[1]);
    return 1;
  }
  const std::string output = argv[3];
  if (chdir(argv[2]) != 0) {
    std::fprintf(stderr, "web_reference: cannot enter %s\n", argv[2]);
    return 1;
  }

  px::HeadlessHost host;
  host.Idle(kSettlePolls);
  std::string line;
  int number = 0;
  while (std::getline(script, line)) {
    ++number;
    if (line.empty() || line[0] == '#') continue;
    if (!QueueStep(host, line)) {
      std::fprintf(stderr, "web_reference: line %d of the script is not a step: %s\n", number,
                   line.c_str());
      return 1;
    }
  }
  host.Snapshot("end");
  host.KeyNamed("Esc");
  host.KeyNamed("Alt-X");

  px::PixtorOptions options;
  options.editing = px::EditingModules();
  options.data_directories = std::vector<std::string>{PX_DATA_BUILD_DIR};
  int code = 1;
  try {
    px::Pixtor pixtor(host, std::move(options));
    code = pixtor.Run({"pixtor"});
  } catch (const px::ScriptExhausted& e) {
    std::fprintf(stderr, "web_reference: %s\n", e.what());
    return 1;
  }
  if (host.Snapshots().empty()) {
    std::fprintf(stderr, "web_reference: Pixtor ended (%d) before the script did\n", code);
    return 1;
  }
  const px::RgbImage image = host.Snapshots().front().Image(1);
  std::ofstream out(output, std::ios::binary);
  out.write(reinterpret_cast<const char*>(image.rgb.data()),
            static_cast<std::streamsize>(image.rgb.size()));
  if (!out) {
    std::fprintf(stderr, "web_reference: cannot write %s\n", output.c_str());
    return 1;
  }
  return 0;
}
