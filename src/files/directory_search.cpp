#include <dirent.h>
#include <sys/stat.h>

#include <string>

#include "files/file_services.h"

namespace px {

namespace {

char FoldCase(char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// "*" matches any run of characters, "?" exactly one; letters match either case. Backtracking
// to the last "*" is enough for patterns of this kind.
bool GlobMatch(std::string_view pattern, std::string_view name) {
  std::size_t p = 0;
  std::size_t n = 0;
  std::size_t star = std::string_view::npos;
  std::size_t star_name = 0;
  while (n < name.size()) {
    if (p < pattern.size() && pattern[p] == '*') {
      star = p++;
      star_name = n;
    } else if (p < pattern.size() &&
               (pattern[p] == '?' || FoldCase(pattern[p]) == FoldCase(name[n]))) {
      ++p;
      ++n;
    } else if (star != std::string_view::npos) {
      p = star + 1;
      n = ++star_name;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  return p == pattern.size();
}

}  // namespace

bool WildcardMatch(std::string_view pattern, std::string_view name) {
  if (GlobMatch(pattern, name)) return true;
  // DOS let a mask ending in ".*" match a name without any extension ("*.*" lists every file).
  if (pattern.size() >= 2 && pattern.substr(pattern.size() - 2) == ".*" &&
      name.find('.') == std::string_view::npos) {
    return GlobMatch(pattern.substr(0, pattern.size() - 2), name);
  }
  return false;
}

SearchPattern SplitSearchPattern(std::string_view pattern) {
  const std::size_t slash = pattern.find_last_of('/');
  if (slash == std::string_view::npos) return {std::string_view(), pattern};
  return {pattern.substr(0, slash + 1), pattern.substr(slash + 1)};
}

bool NameExists(const std::string& name) {
  struct stat st {};
  return lstat(name.c_str(), &st) == 0;
}

std::vector<std::string> FindFiles(std::string_view pattern) {
  std::vector<std::string> names;
  const auto [directory, mask] = SplitSearchPattern(pattern);
  const std::string open_as = directory.empty() ? std::string(".") : std::string(directory);

  DIR* dir = opendir(open_as.c_str());
  if (dir == nullptr) return names;
  const int dir_fd = dirfd(dir);
  // Once one file of the directory could be looked at, the directory may be searched, and a name
  // the directory itself marks as a regular file needs no look of its own: a pattern of a
  // thousand files costs no thousand stat calls.
  bool searchable = false;
  while (const dirent* entry = readdir(dir)) {
    const std::string_view name(entry->d_name);
    // Names starting with a dot are the hidden files of this host.
    if (name.empty() || name.front() == '.') continue;
    if (!WildcardMatch(mask, name)) continue;
    // Only ordinary files are listed; a link counts by what it points to, as it opens that.
    if (!searchable || entry->d_type != DT_REG) {
      struct stat st {};
      if (fstatat(dir_fd, entry->d_name, &st, 0) != 0) continue;
      searchable = true;
      if (!S_ISREG(st.st_mode)) continue;
    }
    names.emplace_back(name);
  }
  closedir(dir);
  return names;
}

}  // namespace px
