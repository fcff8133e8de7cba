#pragma once
// Viewcon, the command-line viewer and converter of VGA, BLK, BMP and PNG pictures.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "converter/resize_key.h"
#include "files/picture.h"
#include "files/picture_files.h"
#include "host/host.h"
#include "screen/vga.h"

namespace px {

class Viewcon {
 public:
  explicit Viewcon(Host& host);
  ~Viewcon();
  Viewcon(const Viewcon&) = delete;
  Viewcon& operator=(const Viewcon&) = delete;

  // The whole program: args[0] is the program's path as invoked, then the file names and patterns
  // (every argument up to the first that begins with "-"), then the keys. Returns the exit code:
  // 0 when every file named was shown or converted (and for the usage text of a run without
  // arguments), 1 when a file could not be loaded, shown, resized or saved, a key was refused, a
  // pattern found nothing, an output would replace a file named later or the buffers could not
  // be had.
  int Run(const std::vector<std::string>& args);

 private:
  // One file name or pattern of the command line.
  void ProcessArgument(const std::string& argument);
  // True when `output_name` is the file of a name later on the command line.
  bool NamedLater(const std::string& output_name) const;
  // `name` is where the file is opened and its output written; `shown_name` is the name the
  // console lines use (the bare name of a file found by a pattern).
  void ProcessFile(const std::string& name, const std::string& shown_name);
  void ViewPicture(const std::string& shown_name);
  void ConvertPicture(const std::string& name, const std::string& shown_name);
  void ParseResizeKey(const std::string& key);
  // Returns true when the target size is refused (its message and the usage text are written).
  bool ResizeOnScreen();
  // Draws the picture stretched to the targets and reads it back.
  void StretchOnScreen();
  // Shows the picture until Enter, a line on standard input or the window's close button.
  void WaitForEnter();

  bool AllocateBuffers();
  void WriteBanner();
  void WriteUsage();
  // Banner, the code's text, an empty line and the usage text; the cause on standard error.
  void ReportLoadFailure(PictureFileCode code, const std::string& name);
  // The cause of a failure with `name`, on standard error, where the code's text lacks it.
  void WriteCause(PictureFileCode code, const std::string& name);

  Host& m_host;
  PictureFiles m_files;
  std::unique_ptr<Picture> m_picture;
  std::unique_ptr<Palette> m_palette;
  // The screen attached to the host for viewing, made on first use and kept to the end, so the
  // host never holds a pointer into freed memory.
  std::unique_ptr<Vga> m_view_vga;
  // A screen without a host: the resize draws there and reads back, with no display needed.
  std::unique_ptr<Vga> m_resize_vga;

  // The file names and patterns, and the keys after them (format key first).
  std::vector<std::string> m_names;
  std::vector<std::string> m_keys;
  std::size_t m_name_index = 0;
  // The file being loaded, for the cause of a failure.
  std::string m_loading;
  uint16_t m_input_kind = 0;
  uint16_t m_loaded_width = 0;
  uint16_t m_loaded_height = 0;
  ResizeTargets m_targets;
  bool m_resize = false;
  // Set by every failure; the exit code is 1 then.
  bool m_failed = false;
};

// Runs Viewcon on `host` with the command line `args` (args[0] the program's path).
int RunViewcon(Host& host, const std::vector<std::string>& args);

}  // namespace px
