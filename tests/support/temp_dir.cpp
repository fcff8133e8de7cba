/*
 * Gives a test its own directory and helpers to read and write whole files as raw bytes. The
 * constructor creates the directory; the destructor first restores permissions throughout the
 * tree, then deletes it.
 */
#include "support/temp_dir.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace px::test {

TempDir::TempDir() {
  std::string templ = (std::filesystem::temp_directory_path() / "pixtor-test-XXXXXX").string();
  // mkdtemp replaces the X's in place, so templ holds the real path only after this call.
  if (mkdtemp(templ.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  m_path = templ;
}

namespace {

// Tests may have taken permissions away; give them back on the way down so everything goes.
void RestorePermissions(const std::filesystem::path& path) {
  std::error_code ec;
  // Comes before the listing below, since a directory without owner read and search permission
  // could not be walked.
  std::filesystem::permissions(path, std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::add, ec);
  // symlink_status does not follow links, so the walk never descends through one into another
  // tree.
  if (!std::filesystem::is_directory(std::filesystem::symlink_status(path, ec))) return;
  for (const auto& entry : std::filesystem::directory_iterator(path, ec)) {
    RestorePermissions(entry.path());
  }
}

}  // namespace

TempDir::~TempDir() {
  RestorePermissions(m_path);
  std::error_code ec;
  std::filesystem::remove_all(m_path, ec);
}

std::string TempDir::File(std::string_view name) const {
  return (m_path / name).string();
}

std::vector<uint8_t> ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  // A file that cannot be opened gives an empty vector, just like an empty file.
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

void WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
}

}  // namespace px::test
