#pragma once
// A fresh directory under the system's temporary directory, removed with everything in it when
// the object goes away.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace px::test {

class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& Path() const { return m_path; }
  // The path of `name` inside the directory, as a string for the file layers.
  std::string File(std::string_view name) const;

 private:
  std::filesystem::path m_path;
};

std::vector<uint8_t> ReadBytes(const std::string& path);
void WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes);

}  // namespace px::test
