/*
 * Locates a data file by trying the current directory first, then the executable's own directory
 * and one that may be fixed at build time, and returns a path without opening it.
 */
#include "fonts/data_files.h"

#include <filesystem>
#include <system_error>

namespace px {
namespace {

bool IsRegularFile(const std::string& path) {
  // The error_code form turns a failed lookup into false instead of an exception.
  std::error_code ec;
  return std::filesystem::is_regular_file(path, ec);
}

}  // namespace

std::vector<std::string> DataDirectories() {
  std::vector<std::string> directories;
  std::error_code ec;
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  // If the link cannot be read, this directory is left out and the search goes on without it.
  if (!ec && exe.has_parent_path()) directories.push_back(exe.parent_path().string());
#ifdef PIXTOR_DATA_DIR
  directories.emplace_back(PIXTOR_DATA_DIR);
#endif
  return directories;
}

std::string FindDataFile(std::string_view name, const std::vector<std::string>& directories) {
  std::string bare(name);
  if (bare.empty() || bare.find('/') != std::string::npos || IsRegularFile(bare)) return bare;
  for (const std::string& directory : directories) {
    // The back() call below needs a non-empty string.
    if (directory.empty()) continue;
    std::string candidate = directory;
    if (candidate.back() != '/') candidate += '/';
    candidate += bare;
    if (IsRegularFile(candidate)) return candidate;
  }
  return bare;
}

std::string FindDataFile(std::string_view name) {
  return FindDataFile(name, DataDirectories());
}

}  // namespace px
