#include "shell/file_window.h"

#include <algorithm>
#include <string_view>

#include "files/file_services.h"
#include "fonts/picture_colour.h"
#include "host/pc/cp866.h"
#include "screen/key_codes.h"
#include "screen/primitives.h"
#include "screen/stretch_put.h"
#include "shell/pixtor.h"
#include "shell/shell_texts.h"
#include "toolkit/groups.h"
#include "toolkit/list_box.h"
#include "toolkit/message_box.h"
#include "toolkit/ui_drawing.h"
#include "toolkit/ui_strings.h"
#include "toolkit/window_loop.h"

namespace px {

namespace {

struct FormatRow {
  std::string_view text;
  uint16_t x;
  std::string_view mask;
  // The files of a kind listed with the format's own: PNG pictures are bitmaps too.
  std::string_view second_mask = {};
};

constexpr std::array<FormatRow, kFormats> kFormatRows = {{
    {"BMP", 6, "*.bmp", "*.png"},
    {"VGA", 37, "*.vga"},
    {"BLK", 68, "*.blk"},
    {"PAL", 99, "*.pal"},
    {"FNT", 130, "*.fnt"},
}};
constexpr std::size_t kBlkFormat = 2;

constexpr uint16_t kListLines = 13;

}  // namespace

FileWindow::FileWindow(Pixtor& shell, PictureFiles& pictures, PaletteFiles& palettes)
    : m_shell(shell),
      m_file_name(shell.Doc().FileName()),
      m_operations(pictures, palettes,
                   [this](const std::string& title, const std::string& text) {
                     MessageBox(m_shell.Tk(), title, text);
                   }),
      m_question(shell.Tk()),
      m_unsaved_question(shell.Tk()) {}

void FileWindow::Build() {
  Window& w = m_window;
  WindowPosition& position = m_shell.Settings().Cfile;
  InitWindow(" File menu", position.x, position.y, 320, 200, 11, NoDraw, w);
  AddAreaLines(
      1, 3, 64, 90, kListLines,
      [this](uint16_t mode, uint16_t x, uint16_t y) { return FileListArea(mode, x, y); }, w);
  AddArea(
      2, 154, 64, 161, 17,
      [this](uint16_t mode, uint16_t x, uint16_t y) { return FormatGroupArea(mode, x, y); }, w);
  AddTextField(3, 473, 4, 24, 310, "Path:", m_path, w);
  AddTextField(4, 496, 4, 47, 310, "File name:", m_file_name, w);
  AddButton(
      5, 430, 100, 64, 27, "New", [this] { return NewCommand(); }, w);
  AddButton(
      6, 439, 100, 79, 27, "Load", [this] { return LoadCommand(); }, w);
  AddButton(
      7, 452, 100, 94, 27, "Save", [this] { return SaveCommand(); }, w);
  AddArea(
      8, 140, 85, 175, 110,
      [this](uint16_t mode, uint16_t x, uint16_t y) { return PreviewArea(mode, x, y); }, w);
  AddHotKey(
      9, KeyF11, [this] { return m_shell.ShowInterfacePalette(); }, w);
  AddHotKey(
      10, KeyF12, [this] { return m_shell.ShowPicturePalette(); }, w);
  AddButton(
      11, 465, 100, 109, 27, "Quit", [] { return kResultQuit; }, w);

  InitGroup("File format", 154, 64, 161, 17, kFormats, m_format_group);
  for (std::size_t i = 0; i < kFormats; ++i) {
    AddGroupItem(static_cast<uint16_t>(i + 1), kFormatRows[i].x, 5, kFormatRows[i].text,
                 m_format_flags[i], m_format_group);
  }
  InitList(
      m_list_result, 3, 64, 90, kListLines, 1, 0,
      [this](std::string& text, int32_t item) { text = m_table.ItemText(item); }, m_list);
  m_question.Build();
  // The quit procedure's question, asked before a Load or New would replace unsaved work.
  m_unsaved_question.Build(" Information", 1, Cp866FromUtf8(kNotSavedUtf8),
                           Cp866FromUtf8(kSaveQuestionUtf8));
}

uint16_t FileWindow::Run() {
  m_picture_replaced = false;
  const uint16_t result = RunWindow(m_shell.Tk(), m_window);
  // The screen under the window still shows the picture from before the Load or New.
  if (m_picture_replaced) {
    Toolkit& tk = m_shell.Tk();
    tk.mouse.MouseHide();
    Bar(tk.vga, 0, 0, kScreenWidth - 1, kScreenHeight - 1, tk.TextColour);
    tk.mouse.MouseShow();
    m_shell.ShowMainPicture();
    m_picture_replaced = false;
  }
  return result;
}

void FileWindow::StartList() {
  const std::string& directory = m_shell.Settings().BLKPath;
  m_path = m_file_directory.value_or(directory);
  m_list.ItemCount = m_table.FillFileTable(directory + std::string(kFormatRows[kBlkFormat].mask));
}

void FileWindow::KeepFileDirectory(std::string directory) {
  m_path = directory;
  m_file_directory = std::move(directory);
}

std::optional<std::size_t> FileWindow::ChosenFormat() const {
  for (std::size_t i = 0; i < kFormats; ++i) {
    if (m_format_flags[i] == 0) return i;
  }
  return std::nullopt;
}

std::string& FileWindow::DirectoryPath(std::size_t format) {
  EditorSettings& s = m_shell.Settings();
  std::array<std::string*, kFormats> paths = {&s.BMPPath, &s.VGAPath, &s.BLKPath, &s.PALPath,
                                              &s.FNTPath};
  return *paths[format];
}

void FileWindow::FollowFormat(std::optional<std::size_t> before) {
  const std::optional<std::size_t> after = ChosenFormat();
  if (!after) return;
  std::string& directory = DirectoryPath(*after);
  // The directory of the file named at start stays the path, and is not taken for the format's
  // own, until the user types another path or switches the format.
  const bool keeps_file_directory =
      m_file_directory && after == before && m_path == *m_file_directory;
  if (!keeps_file_directory) {
    m_file_directory.reset();
    if (after == before && m_path != directory) directory = m_path;
    m_path = directory;
  }
  m_list.ItemCount = m_table.FillFileTable(directory + std::string(kFormatRows[*after].mask),
                                           kFormatRows[*after].second_mask);
  // A list remembered further down than the new directory reaches starts at its last page.
  const int32_t last_top = std::max<int32_t>(1, m_list.ItemCount - m_list.PageSize + 1);
  m_list.Top = static_cast<int16_t>(std::clamp<int32_t>(m_list_tops[*after], 1, last_top));
}

uint16_t FileWindow::FileListArea(uint16_t mode, uint16_t x, uint16_t y) {
  Toolkit& tk = m_shell.Tk();
  // The directory is read before the rows are drawn, so the rows shown are the rows a click
  // picks, also right after a path was typed.
  if (mode == kAreaDraw) {
    const std::optional<std::size_t> format = ChosenFormat();
    if (format) m_list_tops[*format] = m_list.Top;
    FollowFormat(format);
  }
  const uint16_t result = SelectListArea(tk, mode, x, y, m_list);
  // Only a row actually chosen names a file: not an arrow, the track, Esc or an empty list.
  if (mode == kAreaRun && m_list.RowChosen) {
    m_file_name = m_disk_names.FromDisk(m_table.DiskEntry(m_list.Base + m_list.Selected - 1));
    // A file picked from the list lives in the list's directory.
    const std::optional<std::size_t> format = ChosenFormat();
    if (m_file_directory && format) {
      m_file_directory.reset();
      m_path = DirectoryPath(*format);
    }
  }
  return result;
}

uint16_t FileWindow::FormatGroupArea(uint16_t mode, uint16_t x, uint16_t y) {
  const std::optional<std::size_t> before = ChosenFormat();
  if (before) m_list_tops[*before] = m_list.Top;
  const uint16_t result = RadioGroupArea(m_shell.Tk(), mode, x, y, m_format_group);
  // Drawing changes nothing here: the list's own draw, just before this one, followed the
  // format already.
  if (mode == kAreaRun) FollowFormat(before);
  return result;
}

uint16_t FileWindow::PreviewArea(uint16_t mode, uint16_t x, uint16_t y) {
  if (mode == kAreaDraw) {
    Toolkit& tk = m_shell.Tk();
    const auto sx = static_cast<int16_t>(x);
    const auto sy = static_cast<int16_t>(y);
    SunkenBox(tk, sx + 140, sy + 85, sx + 315, sy + 195);
    StretchPut(tk.vga, sx + 141, sy + 86, sx + 315, sy + 195, m_shell.Doc().MainPicture());
  }
  return kResultStay;
}

bool FileWindow::NamesFont() const {
  return FileKindOfName(m_file_name) == FileKind::kFnt;
}

bool FileWindow::MayReplaceWork(FileKind kind) {
  const Document& doc = m_shell.Doc();
  // A palette is loaded into the picture's own colours; nothing is asked for it.
  const bool unsaved =
      kind == FileKind::kFnt ? !doc.IsFontSaved() : IsPictureKind(kind) && !doc.IsSaved();
  // "Yes" means "save first": the File window stays open for it.
  return !unsaved || m_unsaved_question.Ask() == YesNoQuestion::Answer::kNo;
}

uint16_t FileWindow::NewCommand() {
  Document& doc = m_shell.Doc();
  if (NamesFont()) {
    if (!MayReplaceWork(FileKind::kFnt)) return kResultStay;
    const std::span<uint8_t> font = doc.FontImage();
    std::fill(font.begin() + kFontHeaderBytes, font.end(), uint8_t{0});
    doc.MarkFontSaved();
    return kResultStay;
  }
  // Whatever the picture's name, New asks as a picture Load would.
  if (!MayReplaceWork(FileKind::kBlk)) return kResultStay;
  m_f2_screen.clear();
  FillPicture(doc.MainPicture(), kMaxPicturePixels, m_shell.Tk().TextColour);
  // A blank page holds nothing to lose.
  doc.MarkSaved();
  m_picture_replaced = true;
  return kResultStay;
}

uint16_t FileWindow::LoadCommand() {
  Document& doc = m_shell.Doc();
  const FileKind kind = FileKindOfName(m_file_name);
  if (MayReplaceWork(kind)) {
    m_f2_screen.clear();
    const FileKind loaded =
        m_operations.LoadByExtension(NameOnDisk(m_path), NameOnDisk(m_file_name),
                                     doc.PicturePalette(), doc.MainPicture(), doc.FontImage());
    if (IsPictureKind(loaded)) {
      // The picture is now the file's.
      doc.MarkSaved();
      m_picture_replaced = true;
    } else if (loaded == FileKind::kFnt) {
      doc.MarkFontSaved();
    }
  }
  // Also after a refusal, a failure, an FNT load or an unknown extension: the screen shows the
  // picture palette, with interface colours chosen from it.
  m_shell.PickInterfaceColours(doc.PicturePalette());
  m_shell.ShowPicturePalette();
  return kResultStay;
}

FileKind FileWindow::SaveByName(const Picture& picture) {
  Document& doc = m_shell.Doc();
  m_f2_screen.clear();
  const FileKind written = m_operations.SaveByExtension(
      NameOnDisk(m_path), NameOnDisk(m_file_name), doc.PicturePalette(), picture, doc.FontImage());
  // Only a picture written whole saves the picture's work, and only a font the font's; a palette,
  // a refusal or a failure leaves the question of unsaved changes as it was.
  if (IsPictureKind(written)) {
    doc.MarkSaved();
  } else if (written == FileKind::kFnt) {
    doc.MarkFontSaved();
  }
  return written;
}

uint16_t FileWindow::SaveCommand() {
  SaveByName(m_shell.Doc().MainPicture());
  return kResultStay;
}

uint16_t FileWindow::F2Command(const Picture& seen, const Picture& written) {
  if (!IsPictureKind(FileKindOfName(m_file_name))) {
    MessageBox(m_shell.Tk(), Cp866FromUtf8(kErrorTitleUtf8), kF2PictureOnlyText);
    return kResultStay;
  }
  if (!IsPictureKind(SaveByName(written))) return kResultStay;
  const std::size_t pixels = std::size_t{seen.width} * seen.height;
  m_f2_screen.assign(seen.pixels.begin(),
                     seen.pixels.begin() + static_cast<std::ptrdiff_t>(pixels));
  return kResultStay;
}

uint16_t FileWindow::FontF2Command() {
  if (!NamesFont()) {
    MessageBox(m_shell.Tk(), Cp866FromUtf8(kErrorTitleUtf8), kF2FontOnlyText);
    return kResultStay;
  }
  SaveByName(m_shell.Doc().MainPicture());
  return kResultStay;
}

bool FileWindow::KeepsF2Save(const Picture& picture) {
  if (m_f2_screen.empty()) return true;
  const std::size_t pixels = std::size_t{picture.width} * picture.height;
  const bool same = pixels == m_f2_screen.size() &&
                    std::equal(m_f2_screen.begin(), m_f2_screen.end(), picture.pixels.begin());
  if (!same) m_f2_screen.clear();
  return same;
}

uint16_t FileWindow::F3Command() {
  m_f2_screen.clear();
  GetDacPalette(m_shell.Tk().vga, m_shell.Doc().BlockPalette());
  const Picture& block = m_shell.Doc().BlockBuffer();
  const std::string path = NameOnDisk(m_path);
  const std::string name = NameOnDisk(m_file_name);
  // A block is never written over a file without the user's word: the name is often the
  // picture's own.
  const bool replaces = m_operations.WouldWrite(name, block) && NameExists(path + name);
  if (replaces && !m_question.Ask(m_file_name)) return kResultStay;
  const FileKind written = m_operations.SaveByExtension(path, name, m_shell.Doc().BlockPalette(),
                                                        block, FontImageOfRecord(block));
  // The file replaced may have been the picture's own copy, which now holds the block: the
  // picture is in no file until it is saved again.
  if (replaces && written != FileKind::kNone) m_shell.Doc().MarkUnsaved();
  return kResultStay;
}

}  // namespace px
