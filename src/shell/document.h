#pragma once
// The picture being edited: the main picture with its palette, the interface palette, the block
// buffer with its palette, the font image, the file name, whether the picture and the font hold
// unsaved changes, and the drawing colours every editing window paints with. The shell owns one
// and reserves its buffers at start-up; the editing windows work on it and say through
// MarkUnsaved and MarkFontUnsaved when they really change the work.

#include <cstdint>
#include <span>
#include <string>

#include "files/picture.h"
#include "screen/vga.h"
#include "shell/picture_buffers.h"

namespace px {

class Document {
 public:
  // The buffers, null until the shell has reserved them (ReserveBuffers).
  PictureBuffers& Buffers() { return m_buffers; }

  // The last stored copy of the screen, the undo of every editing window.
  Picture& MainPicture() { return *m_buffers.main_picture; }
  // The picture's own palette (F12) and the interface's (F11).
  Palette& PicturePalette() { return *m_buffers.picture_palette; }
  Palette& InterfacePalette() { return *m_buffers.interface_palette; }
  Picture& BlockBuffer() { return *m_buffers.block_buffer; }
  Palette& BlockPalette() { return *m_buffers.block_palette; }

  // The editing windows' own working buffers.
  std::span<uint8_t> TextFontBuffer() { return {m_buffers.text_font, kFontImageBytes}; }
  Picture& MagnifyPicture() { return *m_buffers.magnify_picture; }
  Picture& MagnifyUndo() { return *m_buffers.magnify_undo; }
  Palette& PaletteEditorPalette() { return *m_buffers.palette_editor_palette; }
  std::span<uint8_t> FontImage() { return {m_buffers.font_image, kFontImageBytes}; }
  Picture& GlyphGrid() { return *m_buffers.glyph_grid; }

  // The name loads and saves go by; the File window edits it, the Text editor borrows it.
  std::string& FileName() { return m_file_name; }

  // kSaved when the main picture holds no unsaved changes, kUnsaved when it does.
  uint8_t SavedFlag() const { return m_saved; }
  bool IsSaved() const { return m_saved == kSaved; }
  void MarkSaved() { m_saved = kSaved; }
  void MarkUnsaved() { m_saved = kUnsaved; }

  // The font image is saved and loaded apart from the picture, so it has its own flag: set by
  // glyph edits, Clear and size changes, cleared by a font save or load.
  bool IsFontSaved() const { return m_font_saved; }
  void MarkFontSaved() { m_font_saved = true; }
  void MarkFontUnsaved() { m_font_saved = false; }
  // Nothing of the picture or the font would be lost.
  bool IsAllSaved() const { return IsSaved() && m_font_saved; }

  // The drawing colours of every editing window.
  uint8_t ForeColour = 10;
  uint8_t BackColour = 9;

 private:
  PictureBuffers m_buffers;
  std::string m_file_name;
  uint8_t m_saved = kSaved;
  bool m_font_saved = true;
};

}  // namespace px
