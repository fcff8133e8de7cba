// toolkit_gallery [--snapshot FILE.png]
//
// Opens one window holding a control of every kind. Without arguments it runs in a real window
// (close it with Alt-X, "Quit", Esc or the window's close button). With --snapshot it runs
// headless instead: it lets the window draw, writes what the screen shows to FILE.png (each
// pixel 2 x 2) and ends.

#include <cstdio>
#include <string>
#include <string_view>

#include "gallery_run.h"
#include "host/headless_host.h"
#include "host/png_file.h"
#include "host/sdl_host.h"

namespace {

constexpr int kSnapshotScale = 2;

int Usage() {
  std::fputs("Usage: toolkit_gallery [--snapshot FILE.png]\n", stderr);
  return 2;
}

int Snapshot(const std::string& path) {
  px::HeadlessHost host;
  const int status = px::RunGallery(host, [&host](px::Gallery&) {
    // The pointer rests in the screen's corner, off the window; the window draws at its first
    // idle polls.
    host.MoveMouse(312, 194);
    host.Idle(64);
    host.Snapshot("gallery");
    host.KeyNamed("Esc");
  });
  for (const std::string& line : host.ConsoleLines()) std::puts(line.c_str());
  if (status != 0) return status;
  if (host.Snapshots().empty() ||
      !px::WritePng(path, host.Snapshots().front().Image(kSnapshotScale))) {
    std::fprintf(stderr, "toolkit_gallery: cannot write %s\n", path.c_str());
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::string_view(argv[1]) == "--snapshot") return Snapshot(argv[2]);
  if (argc != 1) return Usage();
  px::SdlHost host(px::WindowOptionsFromEnvironment("Toolkit gallery"));
  return px::RunGallery(host);
}
