#pragma once
// Finding the data files that ship with the programs (px.fnt, latrus3.fnt, px.hlp).

#include <string>
#include <string_view>
#include <vector>

namespace px {

// The directories searched after the current one: the executable's own directory (so a program
// started from the build tree finds the files built beside it), then the installed data
// directory.
std::vector<std::string> DataDirectories();

// The path under which to open the data file `name`: `name` itself when it exists in the current
// directory, else the first directory of `directories` that holds it. A name with a directory
// part, or one found nowhere, comes back unchanged, so opening it reports the usual error.
std::string FindDataFile(std::string_view name, const std::vector<std::string>& directories);
// The same with DataDirectories().
std::string FindDataFile(std::string_view name);

}  // namespace px
