#pragma once
// The File window, the editor's only door to the disk: path and file-name fields, the list of the
// chosen format's files, the format buttons, a preview of the main picture, and New, Load, Save
// and Quit. Loading and saving go by the file name's extension; the format buttons only choose
// which directory and mask the list shows.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "files/palette_files.h"
#include "files/picture_files.h"
#include "shell/disk_names.h"
#include "shell/file_operations.h"
#include "shell/file_table.h"
#include "shell/replace_question.h"
#include "shell/yes_no_question.h"
#include "toolkit/records.h"

namespace px {

class Pixtor;

// The formats of the radio group, in its order.
inline constexpr std::size_t kFormats = 5;

class FileWindow {
 public:
  FileWindow(Pixtor& shell, PictureFiles& pictures, PaletteFiles& palettes);

  // Fills the window record and its group and list (once, at set-up).
  void Build();
  // RunWindow on the File window: 1 (Quit or Alt-X) or 283 (Esc, the close box).
  uint16_t Run();

  // The commands behind the buttons and the editing windows' F2 and F3; each returns 283.
  // New clears what the file name names, the font image for an FNT name and the picture for any
  // other; a picture Load or New over unsaved picture work, and a font Load or New over unsaved
  // font work, first asks, and goes on only for "No".
  uint16_t NewCommand();
  uint16_t LoadCommand();
  uint16_t SaveCommand();
  uint16_t F3Command();
  // F2 in a window that edits the picture: writes `written` (the picture as the user sees it, or
  // the main picture where that shows the same) under the path and file name, when that names a
  // picture file; `seen` is the screen it stands for. While the screen stays as F2 wrote it,
  // storing it into the main picture leaves the work saved.
  uint16_t F2Command(const Picture& seen, const Picture& written);
  // F2 in the Font editor: writes the font image when the file name names an FNT file.
  uint16_t FontF2Command();
  // False while the last write was F2's and `picture` is not the screen it wrote: the work has
  // changed since. Once false, F2's screen is forgotten.
  bool KeepsF2Save(const Picture& picture);
  bool HoldsF2Save() const { return !m_f2_screen.empty(); }

  // The end of the set-up: the list filled from the BLK directory, and the path set to that
  // directory too, unless a file was named at start: then the path stays the directory of that
  // file (KeepFileDirectory) until the user changes it here.
  void StartList();
  // At start, for a file named on the command line: `directory` (ending in '/', or empty for the
  // current one) is the path loads and saves use until the user changes the path, switches the
  // format or picks a file from the list.
  void KeepFileDirectory(std::string directory);

  // A name from the disk (a font list row, the command line) as Pixtor holds it; while it is
  // used unchanged it opens the file it came from.
  std::string NameFromDisk(std::string_view disk_name) { return m_disk_names.FromDisk(disk_name); }
  // A path or name that Pixtor holds, as the file layer opens it.
  std::string NameOnDisk(std::string_view name) const { return m_disk_names.ToDisk(name); }

  std::string& Path() { return m_path; }
  FileNameTable& Table() { return m_table; }
  Window& Record() { return m_window; }
  ListBox& List() { return m_list; }
  Group& FormatGroup() { return m_format_group; }
  ReplaceQuestion& Question() { return m_question; }
  YesNoQuestion& UnsavedQuestion() { return m_unsaved_question; }
  FileOperations& Operations() { return m_operations; }

 private:
  // Index 0..4 of the first format whose flag is 0, if any.
  std::optional<std::size_t> ChosenFormat() const;
  std::string& DirectoryPath(std::size_t format);
  // After a draw or a click of the format group: a path typed for the format in use becomes its
  // directory; the list is read from the chosen format's directory and scrolled to where it was
  // when that format was last in use, as far as the new directory's length allows.
  void FollowFormat(std::optional<std::size_t> before);
  uint16_t FileListArea(uint16_t mode, uint16_t x, uint16_t y);
  uint16_t FormatGroupArea(uint16_t mode, uint16_t x, uint16_t y);
  uint16_t PreviewArea(uint16_t mode, uint16_t x, uint16_t y);
  // Saves `picture` with the picture palette, or the font image for an FNT name, by the file
  // name's extension; returns what was written whole. The saved flags follow.
  FileKind SaveByName(const Picture& picture);
  // Whether the work a Load or New of `kind` would replace may go: true when it is saved, or
  // when the user answers "No" to the unsaved-work question.
  bool MayReplaceWork(FileKind kind);
  // True when the file name names the font image (an FNT name), not the picture.
  bool NamesFont() const;

  Pixtor& m_shell;
  // The document's file name, which the file-name field edits.
  std::string& m_file_name;
  FileOperations m_operations;
  Window m_window;
  Group m_format_group;
  ListBox m_list;
  std::string m_path;
  std::string m_list_result;
  FileNameTable m_table;
  DiskNames m_disk_names;
  ReplaceQuestion m_question;
  YesNoQuestion m_unsaved_question;
  // Set when a Load or New replaced the main picture while the window was open: the screen then
  // shows the new picture when the window closes.
  bool m_picture_replaced = false;
  // The directory of the file named at start, while it is still the path (KeepFileDirectory).
  std::optional<std::string> m_file_directory;
  // The screen F2 wrote last, until another write, a load or New (empty: none).
  std::vector<uint8_t> m_f2_screen;
  // 0 = chosen (BLK at start), in the order BMP, VGA, BLK, PAL, FNT.
  std::array<uint8_t, kFormats> m_format_flags{1, 1, 0, 1, 1};
  std::array<int16_t, kFormats> m_list_tops{1, 1, 1, 1, 1};
};

}  // namespace px
