#include "converter/viewcon.h"

#include <new>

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

// Program path, file name or pattern, format key, two resize keys.
constexpr std::size_t kFormatKeyIndex = 2;
constexpr std::size_t kFirstResizeKeyIndex = 3;
constexpr std::size_t kSecondResizeKeyIndex = 4;

}  // namespace

Viewcon::Viewcon(Host& host) : m_host(host) {}

Viewcon::~Viewcon() = default;

int Viewcon::Run(const std::vector<std::string>& args) {
  m_args = args;
  m_failed = false;
  if (m_args.size() < 2) {
    WriteBanner();
    WriteUsage();
    return 0;
  }
  if (!AllocateBuffers()) {
    WriteBanner();
    m_host.WriteLine(kViewconNotEnoughMemory);
    return 1;
  }
  m_program_dir = DirectoryPart(m_args[0]);
  const std::string& first = m_args[1];
  m_input_kind = InputKind(first);
  if (!IsPattern(first)) {
    ProcessFile(first, first);
  } else {
    // The pattern is searched beside the program; each file is opened, and its output written,
    // where it was found. An absolute pattern names its own directory.
    const std::string search = first.starts_with('/') ? first : m_program_dir + first;
    const std::string directory = DirectoryPart(search);
    const std::vector<std::string> found_files = FindFiles(search);
    // A pattern that matches nothing still writes nothing, as it always did, but it is a
    // failure: a script must be able to tell that no file was converted.
    if (found_files.empty()) m_failed = true;
    for (const std::string& found : found_files) ProcessFile(directory + found, found);
  }
  m_picture.reset();
  m_palette.reset();
  return m_failed ? 1 : 0;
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
  if (m_args.size() == 2) {
    ViewPicture(shown_name);
  } else {
    ConvertPicture(name, shown_name);
  }
}

void Viewcon::ViewPicture(const std::string& shown_name) {
  const PictureFileCode code = m_files.TakePictureFileError();
  if (code != PictureFileCode::kOk) {
    ReportLoadFailure(code);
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
    ReportLoadFailure(load_code);
    return;
  }
  m_loaded_width = m_picture->width;
  m_loaded_height = m_picture->height;
  m_targets = {m_loaded_width, m_loaded_height};
  if (m_args.size() > kFirstResizeKeyIndex) ParseResizeKey(m_args[kFirstResizeKeyIndex]);
  if (m_args.size() > kSecondResizeKeyIndex) ParseResizeKey(m_args[kSecondResizeKeyIndex]);
  if (m_resize && ResizeOnScreen()) return;

  WriteBanner();
  const std::string& key = m_args[kFormatKeyIndex];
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
  m_host.WriteLine(std::string(kViewconCreate) + OutputName(shown_name, output_kind) +
                   std::string(kViewconCreateEnd));
  switch (output_kind) {
    case kKindVga:
      m_files.SaveVga(output_name, *m_palette, *m_picture);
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

void Viewcon::ReportLoadFailure(PictureFileCode code) {
  m_failed = true;
  WriteBanner();
  m_host.WriteLine(PictureFileErrorText(code));
  m_host.WriteLine("");
  WriteUsage();
}

int RunViewcon(Host& host, const std::vector<std::string>& args) {
  Viewcon viewcon(host);
  return viewcon.Run(args);
}

}  // namespace px
