#pragma once
// Finding the data files that ship with the programs (px.fnt, latrus3.fnt, px.hlp).

#include <string>
#include <string_view>
#include <vector>

namespace px {

// The directories searched after the current one, for a program at `program_path` (its real
// path, links resolved): the program's own directory (so a program started from the build tree
// finds the files built beside it), the data directory of the installation it belongs to (found
// from the program's place, so an installation under any prefix works), then the data directory
// of the prefix the build was configured for. Duplicates are left out.
std::vector<std::string> DataDirectoriesFor(const std::string& program_path);
// The same for the running program.
std::vector<std::string> DataDirectories();

// The installed data directory relative to the directory of the installed programs
// ("../share/pixtor"), and the configured one ("/usr/local/share/pixtor").
std::string_view DataDirectoryFromPrograms();
std::string_view ConfiguredDataDirectory();

// The path under which to open the data file `name`: `name` itself when it exists in the current
// directory, else the first directory of `directories` that holds it. A name with a directory
// part, or one found nowhere, comes back unchanged, so opening it reports the usual error.
std::string FindDataFile(std::string_view name, const std::vector<std::string>& directories);
// The same with DataDirectories().
std::string FindDataFile(std::string_view name);

}  // namespace px
