#pragma once
// The shell's own texts. Cyrillic ones are written here in UTF-8 and turned into code page 866
// (Cp866FromUtf8) where they are used; the rest are plain ASCII.

#include <string_view>

namespace px {

inline constexpr std::string_view kErrorTitleUtf8 = " Ошибка";
// Followed by the width, " x " and the height of the picture that is not 320 x 200.
inline constexpr std::string_view kPictureSizeUtf8 = "Эта картинка имеет размеры ";
inline constexpr std::string_view kPictureSizeBy = " x ";

inline constexpr std::string_view kNotSavedUtf8 = "Редактируемый файл не был сохранён.";
inline constexpr std::string_view kSaveQuestionUtf8 = "            Сохранить?";

// A name whose extension names no file kind: nothing is read or written.
inline constexpr std::string_view kUnknownKindText =
    "Name must end in .bmp .png .vga .blk .pal or .fnt";
// F2 in a window that edits the picture saves only the picture, in the Font editor only the font.
inline constexpr std::string_view kF2PictureOnlyText =
    "F2 saves pictures: name a .bmp .png .vga or .blk";
inline constexpr std::string_view kF2FontOnlyText =
    "Name a .fnt file in the File window to save the font";

inline constexpr std::string_view kDefaultPictureName = "newpage.blk";

}  // namespace px
