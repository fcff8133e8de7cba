#pragma once
// The picture and palette readers find the format by the file name's extension, so their fuzz
// targets write each input to a named file in a directory of their own, removed at exit.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace px::fuzz {

class WorkDirectory {
 public:
  WorkDirectory() {
    std::string templ = "/tmp/pixtor-fuzz-XXXXXX";
    if (mkdtemp(templ.data()) == nullptr) std::abort();
    m_path = templ;
  }
  ~WorkDirectory() {
    std::error_code ec;
    std::filesystem::remove_all(m_path, ec);
  }
  const std::string& Path() const { return m_path; }

 private:
  std::string m_path;
};

inline const std::string& WorkDir() {
  static const WorkDirectory dir;
  return dir.Path();
}

// Writes the input to `name` in the work directory and returns its path.
inline std::string WriteInput(const std::string& name, const uint8_t* data, std::size_t size) {
  const std::string path = WorkDir() + "/" + name;
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  return path;
}

}  // namespace px::fuzz
