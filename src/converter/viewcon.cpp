#include "converter/viewcon.h"

#include <sys/stat.h>

#include <algorithm>
#include <new>

#include "converter/failure_causes.h"
#include "converter/file_names.h"
#include "converter/resize_key.h"
#include "converter/viewcon_texts.h"
#include "files/file_services.h"
#include "screen/key_codes.h"
#include "screen/keyboard.h"
#include "screen/primitives.h"
#include "screen/stretch_put.h"

namespace px {

namespace {

// The index of the first key: every argument after the program's path up to the first one that
// begins with "-" is a file name or a pattern (a shell expands "*.bmp" to many names).
std::size_t FirstKeyIndex(const std::vector<std::string>& args) {
  std::size_t index = 2;
  while (index < args.size() && !args[index].starts_with('-')) ++index;
  return index;
}

// True when writing `output` would replace the file `name` (the same file, by any path).
bool SameFile(const std::string& output, const std::string& name) {
  if (output == name) return true;
  struct stat a {};
  struct stat b {};
  return stat(output.c_str(), &a) == 0 && stat(name.c_str(), &b) == 0 && a.st_dev == b.st_dev &&
         a.st_ino == b.st_ino;
}

// A VGA file is the 320 x 200 screen: a smaller picture is laid out as the view shows it, at the
// top-left with its rows 320 apart and zeros elsewhere.
Picture LaidOutOnTheScreen(const Picture& picture) {
  Picture screen = MakePicture(kFullPictureBytes);
  screen.width = kScreenWidth;
  screen.height = kScreenHeight;
  std::fill(screen.pixels.begin(), screen.pixels.end(), uint8_t{0});
  for (std::size_t y = 0; y < picture.height; ++y) {
    const auto from = picture.pixels.begin() + static_cast<std::ptrdiff_t>(y * picture.width);
    std::copy(from, from + picture.width,
              screen.pixels.begin() + static_cast<std::ptrdiff_t>(y * kScreenWidth));
  }
  return screen;
}

}  // namespace

Viewcon::Viewcon(Host& host) : m_host(host) {}

Viewcon::~Viewcon() = default;

int Viewcon::Run(const std::vector<std::string>& args) {
  m_failed = false;
  if (args.size() < 2) {
    WriteBanner();
    WriteUsage();
    return 0;
  }
  if (!AllocateBuffers()) {
    WriteBanner();
    m_host.WriteLine(kViewconNotEnoughMemory);
    return 1;
  }
  const std::size_t first_key = FirstKeyIndex(args);
  m_names.assign(args.begin() + 1, args.begin() + static_cast<std::ptrdiff_t>(first_key));
  m_keys.assign(args.begin() + static_cast<std::ptrdiff_t>(first_key), args.end());
  for (m_name_index = 0; m_name_index < m_names.size(); ++m_name_index) {
    ProcessArgument(m_names[m_name_index]);
  }
  m_picture.reset();
  m_palette.reset();
  return m_failed ? 1 : 0;
}

void Viewcon::ProcessArgument(const std::string& argument) {
  m_input_kind = InputKind(argument);
  if (!IsPattern(argument)) {
    ProcessFile(argument, argument);
    return;
  }
  // The pattern is searched where its files are opened: the current directory, or the pattern's
  // own directory part. Each file found is opened, and its output written, there.
  const std::string directory = DirectoryPart(argument);
  const std::vector<std::string> found_files = FindFiles(argument);
  if (found_files.empty()) {
    // A script must be able to tell that no file was converted, and a person why.
    m_host.WriteLine(std::string(kViewconNoMatch) + argument);
    m_failed = true;
  }
  for (const std::string& found : found_files) ProcessFile(directory + found, found);
}

bool Viewcon::NamedLater(const std::string& output_name) const {
  for (std::size_t i = m_name_index + 1; i < m_names.size(); ++i) {
    if (!IsPattern(m_names[i]) && SameFile(output_name, m_names[i])) return true;
  }
  return false;
}

bool Viewcon::AllocateBuffers() {
  // Allocation failure is the one condition the memory message reports; it is caught here and
  // turned into that result.
  try {
    m_picture = std::make_unique<Picture>(MakePicture(kFullPictureBytes));
    m_palette = std::make_unique<Palette>();
  } catch (const std::bad_alloc&) {
    m_picture.reset();
    m_palette.reset();
    return false;
  }
  return true;
}

void Viewcon::ProcessFile(const std::string& name, const std::string& shown_name) {
  m_resize = false;
  m_loading = name;
  switch (m_input_kind) {
    case kKindVga:
      m_files.LoadVga(name, *m_palette, *m_picture);
      break;
    case kKindBlk:
      m_files.LoadBlk(name, *m_palette, *m_picture);
      break;
    case kKindBmp:
      m_files.LoadBmp(name, *m_palette, *m_picture);
      break;
    case kKindPng:
      m_files.LoadPng(name, *m_palette, *m_picture);
      break;
    default:
      WriteBanner();
      WriteUsage();
      m_failed = true;
      return;
  }
  if (m_keys.empty()) {
    ViewPicture(shown_name);
  } else {
    ConvertPicture(name, shown_name);
  }
}

void Viewcon::ViewPicture(const std::string& shown_name) {
  const PictureFileCode code = m_files.TakePictureFileError();
  if (code != PictureFileCode::kOk) {
    ReportLoadFailure(code, m_loading);
    return;
  }
  if (!m_view_vga) m_view_vga = std::make_unique<Vga>(&m_host);
  Vga& vga = *m_view_vga;
  // Set before the window opens, so that a pattern's view names each picture as it comes.
  m_host.SetWindowTitle(shown_name + std::string(kViewconTitleEnd));
  const std::string reason = SetGraphicsMode(vga);
  if (!reason.empty()) {
    SetTextMode(vga);
    WriteBanner();
    m_host.WriteLine(std::string(kViewconCannotShow) + reason);
    m_failed = true;
    return;
  }
  SetDacPalette(vga, *m_palette);
  // A picture larger than the screen shows its top-left 320 x 200 part.
  PutImage(vga, 0, 0, *m_picture);
  WaitForEnter();
  SetTextMode(vga);
  WriteBanner();
  m_host.WriteLine(kViewconThanks);
}

void Viewcon::WaitForEnter() {
  Keyboard keyboard(m_host);
  for (;;) {
    // The host's polls wait about a millisecond when nothing is waiting, so this does not spin.
    const uint16_t key = keyboard.PollKey();
    if (key == KeyEnter || key == KeyAltX) return;
    if (m_host.PollConsoleLine()) return;
  }
}

void Viewcon::ConvertPicture(const std::string& name, const std::string& shown_name) {
  // A picture that failed to load leaves the buffers stale: it is reported and not written.
  const PictureFileCode load_code = m_files.TakePictureFileError();
  if (load_code != PictureFileCode::kOk) {
    ReportLoadFailure(load_code, name);
    return;
  }
  m_loaded_width = m_picture->width;
  m_loaded_height = m_picture->height;
  m_targets = {m_loaded_width, m_loaded_height};
  // The format key, then at most two resize keys; later arguments are ignored.
  if (m_keys.size() > 1) ParseResizeKey(m_keys[1]);
  if (m_keys.size() > 2) ParseResizeKey(m_keys[2]);
  if (m_resize && ResizeOnScreen()) return;

  WriteBanner();
  const std::string& key = m_keys[0];
  uint16_t output_kind = kKindNone;
  if (key == "-v") {
    output_kind = kKindVga;
  } else if (key == "-b") {
    output_kind = kKindBlk;
  } else if (key == "-w") {
    output_kind = kKindBmp;
  } else if (key == "-p") {
    output_kind = kKindPng;
  } else {
    m_host.WriteLine(std::string(kViewconInvalidKey) + key);
    WriteUsage();
    m_failed = true;
    return;
  }
  const std::string output_name = OutputName(name, output_kind);
  // No input is replaced before it is read: `viewcon *.bmp *.vga -v` converts the bitmaps but
  // does not write over a VGA file it is still to read.
  if (NamedLater(output_name)) {
    m_host.WriteLine(std::string(kViewconNamedLater) + OutputName(shown_name, output_kind));
    m_failed = true;
    return;
  }
  // A VGA file holds one screen; a larger picture would lose its right or lower part.
  if (output_kind == kKindVga &&
      (m_picture->width > kScreenWidth || m_picture->height > kScreenHeight)) {
    m_host.WriteLine(kViewconVgaTooLarge);
    m_failed = true;
    return;
  }
  m_host.WriteLine(std::string(kViewconCreate) + OutputName(shown_name, output_kind) +
                   std::string(kViewconCreateEnd));
  switch (output_kind) {
    case kKindVga:
      if (m_picture->width == kScreenWidth && m_picture->height == kScreenHeight) {
        m_files.SaveVga(output_name, *m_palette, *m_picture);
      } else {
        m_files.SaveVga(output_name, *m_palette, LaidOutOnTheScreen(*m_picture));
      }
      break;
    case kKindBlk:
      m_files.SaveBlk(output_name, *m_palette, *m_picture);
      break;
    case kKindPng:
      m_files.SavePng(output_name, *m_palette, *m_picture);
      break;
    default:
      m_files.SaveBmp(output_name, *m_palette, *m_picture);
      break;
  }
  const PictureFileCode save_code = m_files.TakePictureFileError();
  WriteBanner();
  if (save_code != PictureFileCode::kOk) {
    m_host.WriteLine(PictureFileErrorText(save_code));
    WriteCause(save_code, output_name);
    m_failed = true;
  } else {
    m_host.WriteLine(kViewconThanks);
  }
}

void Viewcon::ParseResizeKey(const std::string& key) {
  switch (ApplyResizeKey(key, m_loaded_width, m_loaded_height, m_targets)) {
    case ResizeKeyResult::kIgnored:
      return;
    case ResizeKeyResult::kInvalid:
      // The conversion goes on without this key, but the key was refused.
      m_host.WriteLine(std::string(kViewconInvalidValue) + key);
      WriteUsage();
      m_failed = true;
      return;
    case ResizeKeyResult::kValid:
      m_resize = true;
      return;
  }
}

bool Viewcon::ResizeOnScreen() {
  switch (CheckResizeTargets(m_targets)) {
    case ResizeCheck::kTooManyPixels:
      m_host.WriteLine(kViewconTooManyPixels);
      break;
    case ResizeCheck::kOutsideScreen:
      m_host.WriteLine(kViewconOutsideScreen);
      break;
    case ResizeCheck::kFits:
      StretchOnScreen();
      return false;
  }
  WriteUsage();
  m_failed = true;
  return true;
}

void Viewcon::StretchOnScreen() {
  if (!m_resize_vga) m_resize_vga = std::make_unique<Vga>(nullptr);
  Vga& vga = *m_resize_vga;
  SetGraphicsMode(vga);
  SetDacPalette(vga, *m_palette);
  const auto width = static_cast<int16_t>(m_targets.width);
  const auto height = static_cast<int16_t>(m_targets.height);
  StretchPut(vga, 0, 0, width, height, *m_picture);
  GetImage(vga, 0, 0, static_cast<int16_t>(width - 1), static_cast<int16_t>(height - 1),
           *m_picture);
  SetTextMode(vga);
}

void Viewcon::WriteBanner() {
  m_host.WriteLine("");
  m_host.WriteLine(kViewconBanner);
}

void Viewcon::WriteUsage() {
  for (std::string_view line : kViewconUsage) m_host.WriteLine(line);
}

void Viewcon::ReportLoadFailure(PictureFileCode code, const std::string& name) {
  m_failed = true;
  WriteBanner();
  m_host.WriteLine(PictureFileErrorText(code));
  m_host.WriteLine("");
  WriteUsage();
  WriteCause(code, name);
}

void Viewcon::WriteCause(PictureFileCode code, const std::string& name) {
  const std::string line = FailureCauseLine(code, name);
  if (!line.empty()) m_host.WriteErrorLine(line);
}

int RunViewcon(Host& host, const std::vector<std::string>& args) {
  Viewcon viewcon(host);
  return viewcon.Run(args);
}

}  // namespace px
