// The settings reader over arbitrary bytes: no read outside the text, every window position
// taken from the file lets its window fit on the screen (or is its start), and the file written
// from what was read reads back to the same settings.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>

#include "settings/editor_settings.h"
#include "settings/ini_reader.h"

namespace {

bool HoldsEquals(const px::EditorSettings& s) {
  // A value holding "=" may hold another key's "Key=", which the tail-matching key search finds
  // first when the file is read again; such a file does not round-trip by design.
  for (const std::string* path : {&s.BMPPath, &s.VGAPath, &s.BLKPath, &s.PALPath, &s.FNTPath}) {
    if (path->find('=') != std::string::npos) return true;
  }
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const px::IniReader reader = px::IniFromBytes(std::span(data, size));
  if (reader.text.size() > px::kIniWindowBytes) std::abort();

  const int16_t section = px::IniFindSection(reader, px::kSettingsSection);
  if (section >= 0 && static_cast<std::size_t>(section) >= reader.text.size()) std::abort();
  for (std::size_t start : {std::size_t{0}, size / 2, size}) {
    if (px::IniFindKeyLine(reader, "CeditX", start).size() > px::kIniMaxString) std::abort();
  }

  px::EditorSettings settings;
  px::ReadSettingsFrom(reader, settings);
  const px::EditorSettings start;
  for (const px::SettingsWindow& w : px::kSettingsWindows) {
    const px::WindowPosition p = settings.*w.position;
    if (!px::WindowFitsOnScreen(p, w.width, w.height) && p != start.*w.position) std::abort();
  }

  const std::string bytes = px::SettingsFileBytes(settings);
  px::EditorSettings again;
  px::ReadSettingsFrom(
      px::IniFromBytes(std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size())),
      again);
  if (!HoldsEquals(settings) && again != settings) std::abort();
  return 0;
}
