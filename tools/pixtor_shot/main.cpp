// Renders the README's picture of Pixtor without a display: Pixtor runs on the headless host with
// a picture, and the screen is taken twice, with the menu bar over the picture and with the File
// window open; the two are written one above the other, each pixel 2 x 2.
//
//   pixtor_shot PICTURE OUTPUT.png
//
// The File window lists the BLK files of the current directory.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "host/headless_host.h"
#include "host/png_file.h"
#include "shell/pixtor.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: pixtor_shot PICTURE OUTPUT.png\n");
    return 2;
  }
  std::string settings_dir =
      (std::filesystem::temp_directory_path() / "pixtor-shot-XXXXXX").string();
  if (mkdtemp(settings_dir.data()) == nullptr) {
    std::fprintf(stderr, "pixtor_shot: no temporary directory\n");
    return 1;
  }

  px::HeadlessHost host;
  px::PixtorOptions options;
  options.settings_file = settings_dir + "/kelvo.ini";
  options.data_directories = std::vector<std::string>{PX_DATA_BUILD_DIR};
  host.MoveMouse(250, 130);
  host.Idle(50);
  host.Snapshot("menu bar");
  host.ClickAt(15, 18);  // "File"
  host.MoveMouse(250, 40);
  host.Idle(50);
  host.Snapshot("File window");
  host.KeyNamed("Esc");
  host.KeyNamed("Alt-X");
  int code = 1;
  {
    px::Pixtor pixtor(host, options);
    code = pixtor.Run({"pixtor", argv[1]});
  }
  std::filesystem::remove_all(settings_dir);
  if (code != 0 || host.Snapshots().size() != 2) {
    std::fprintf(stderr, "pixtor_shot: Pixtor ended with %d\n", code);
    return 1;
  }

  constexpr int kScale = 2;
  constexpr int kGap = 8;
  const px::RgbImage top = host.Snapshots()[0].Image(kScale);
  const px::RgbImage bottom = host.Snapshots()[1].Image(kScale);
  px::RgbImage both;
  both.width = top.width;
  both.height = top.height + kGap + bottom.height;
  both.rgb.assign(static_cast<std::size_t>(both.width) * both.height * 3, 255);
  std::copy(top.rgb.begin(), top.rgb.end(), both.rgb.begin());
  std::copy(bottom.rgb.begin(), bottom.rgb.end(),
            both.rgb.begin() + static_cast<std::ptrdiff_t>(top.rgb.size()) +
                static_cast<std::ptrdiff_t>(both.width) * kGap * 3);
  if (!px::WritePng(argv[2], both)) {
    std::fprintf(stderr, "pixtor_shot: cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
