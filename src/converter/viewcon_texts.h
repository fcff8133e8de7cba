#pragma once
// The console texts of Viewcon, written one line each.

#include <array>
#include <string_view>

namespace px {

// The banner is an empty line followed by this one.
inline constexpr std::string_view kViewconBanner =
    " Viewcon ver. 5.0 for view and convert image files";

inline constexpr std::array<std::string_view, 20> kViewconUsage = {
    "Please use this program following manner...",
    "Usage: Viewcon.exe [filename] [key key key]",
    "Example1: Viewcon.exe girl256.bmp",
    "Example2: Viewcon.exe girl256.bmp -v",
    "Example3: Viewcon.exe girl256.bmp -v -ax2 -ay2",
    "Example4: Viewcon.exe girl256.bmp -v -x320 -y200",
    "Example5: Viewcon.exe s*.bmp -v",
    "Example5: Viewcon.exe *.bmp -v",
    "filenames:",
    " *.vga , *.blk , *.bmp, with 256 colour of palette only",
    "keys:",
    " no key - for view image file to 320x200 256 colour VGA mode",
    " -v  - for convert any file to *.vga format",
    " -b  - for convert any file to *.blk format",
    " -w  - for convert any file to *.bmp Windows format",
    " -p  - for convert any file to *.png format",
    " -x???  - for resize to horizontal ??? resolution and convert any file",
    " -y???  - for resize to vertical ??? resolution and convert any file",
    " -ax???  - for resize to horizontal *??? resolution and convert any file",
    " -ay???  - for resize to vertical *??? resolution and convert any file",
};

inline constexpr std::string_view kViewconNotEnoughMemory = "Error: Not enough memory. Need 68 KB";
// Followed by the key as typed.
inline constexpr std::string_view kViewconInvalidKey = "Error: Invalid key ";
inline constexpr std::string_view kViewconInvalidValue = "Error: Invalid value in key ";
inline constexpr std::string_view kViewconTooManyPixels =
    "Error: Image resolution must be lower 64000 pixels(320x200)";
// The resize draws on the 320 x 200 screen, so each side must fit it as well.
inline constexpr std::string_view kViewconOutsideScreen =
    "Error: Image resolution must be from 1x1 to 320x200";
// Followed by the host's one-line reason why the picture cannot be shown (no display, ...).
inline constexpr std::string_view kViewconCannotShow = "Error: ";
// Followed by the output name and kViewconCreateEnd.
inline constexpr std::string_view kViewconCreate = "Create ";
inline constexpr std::string_view kViewconCreateEnd = " file";
inline constexpr std::string_view kViewconThanks = "Thank for your co-operation!";
// Followed by the pattern as typed, when it matches no file.
inline constexpr std::string_view kViewconNoMatch = "Error: No file matches ";
// Followed by the output name, when that file is named later on the command line and so is not
// replaced before it is read.
inline constexpr std::string_view kViewconNamedLater =
    "Error: Not written, it is named later on the command line: ";
inline constexpr std::string_view kViewconVgaTooLarge =
    "Error: A VGA file holds at most 320x200 pixels";

// The view window's title is the name of the file shown followed by this (UTF-8, for the
// desktop), so that a pattern's view tells which picture is on the screen.
inline constexpr std::string_view kViewconTitleEnd = " \u2014 Enter to continue";

}  // namespace px
