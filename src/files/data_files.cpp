/*
 * Builds an ordered list of directories and looks a bare file name up in it. The list starts from
 * the path of the running program and ends with the directory fixed at build time. The lookup
 * tries the current directory first, then the list in order, and touches the disk only to test for
 * regular files.
 */
#include "files/data_files.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#if !defined(PIXTOR_DATA_DIR) || !defined(PIXTOR_DATA_DIR_FROM_BIN)
#error "PIXTOR_DATA_DIR and PIXTOR_DATA_DIR_FROM_BIN come from src/files/CMakeLists.txt"
#endif

namespace px {
namespace {

bool IsRegularFile(const std::string& path) {
  std::error_code ec;
  // The error_code overload does not throw; a failed check counts as no file.
  return std::filesystem::is_regular_file(path, ec);
}

void AddOnce(std::vector<std::string>& directories, std::string directory) {
  if (directory.empty()) return;
  if (std::find(directories.begin(), directories.end(), directory) != directories.end()) return;
  directories.push_back(std::move(directory));
}

}  // namespace

std::string_view DataDirectoryFromPrograms() {
  return PIXTOR_DATA_DIR_FROM_BIN;
}

std::string_view ConfiguredDataDirectory() {
  return PIXTOR_DATA_DIR;
}

std::vector<std::string> DataDirectoriesFor(const std::string& program_path) {
  std::vector<std::string> directories;
  const std::filesystem::path program(program_path);
  if (program.has_parent_path()) {
    const std::filesystem::path bin = program.parent_path();
    AddOnce(directories, bin.string());
    // Normalizing lets AddOnce, which compares text, spot duplicates: "/usr/local/bin" with
    // "../share/pixtor" becomes "/usr/local/share/pixtor".
    AddOnce(directories, (bin / DataDirectoryFromPrograms()).lexically_normal().string());
  }
  AddOnce(directories,
          std::filesystem::path(ConfiguredDataDirectory()).lexically_normal().string());
  return directories;
}

std::vector<std::string> DataDirectories() {
  std::error_code ec;
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  // If the link can't be read, the empty path has no parent, so only the configured directory
  // remains.
  return DataDirectoriesFor(ec ? std::string() : exe.string());
}

std::string FindDataFile(std::string_view name, const std::vector<std::string>& directories) {
  std::string bare(name);
  if (bare.empty() || bare.find('/') != std::string::npos || IsRegularFile(bare)) return bare;
  for (const std::string& directory : directories) {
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
