#include "files/file_services.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

namespace px {

namespace {

// The directory part of a path, for telling a missing file from a missing directory.
std::string ParentOf(const std::string& name) {
  const std::size_t slash = name.find_last_of('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return name.substr(0, slash);
}

// ENOENT says only that some component is missing; DOS told a missing file (2) from a missing
// directory (3), so look at the directory the file would live in.
uint16_t MissingFileOrPath(const std::string& name) {
  struct stat st {};
  if (stat(ParentOf(name).c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return kErrorPathNotFound;
  return kErrorFileNotFound;
}

uint16_t OpenError(int err, const std::string& name) {
  if (err == ENOENT) return MissingFileOrPath(name);
  return ErrorNumberFromErrno(err);
}

constexpr CodeText<uint16_t> kOpenErrorTexts[] = {
    {kErrorNone, "Ok"},
    {kErrorFileNotFound, "File not found"},
    {kErrorPathNotFound, "Path not found"},
    {kErrorTooManyOpenFiles, "Files open too much"},
    {kErrorAccessDenied, "Access denied"},
    {kErrorInvalidAccess, "Incorrect access code to file"},
};

}  // namespace

std::string_view OpenErrorText(uint16_t code) {
  for (const CodeText<uint16_t>& entry : kOpenErrorTexts) {
    if (entry.code == code) return entry.text;
  }
  return "Error";
}

uint16_t ErrorNumberFromErrno(int err) {
  switch (err) {
    case 0:
      return kErrorNone;
    case ENOENT:
      return kErrorFileNotFound;
    case ENOTDIR:
      return kErrorPathNotFound;
    case EMFILE:
    case ENFILE:
      return kErrorTooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
      return kErrorAccessDenied;
    case EINVAL:
      return kErrorInvalidAccess;
    default:
      return static_cast<uint16_t>(kErrorHostBase + err);
  }
}

bool NameHasExtension(std::string_view name, std::string_view lower_extension) {
  std::string upper(lower_extension);
  for (char& c : upper) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return name.find(lower_extension) != std::string_view::npos ||
         name.find(upper) != std::string_view::npos;
}

File::~File() {
  if (m_fd >= 0) ::close(m_fd);
}

File::File(File&& other) noexcept
    : m_fd(std::exchange(other.m_fd, -1)),
      m_fault(std::exchange(other.m_fault, 0)),
      m_writing(other.m_writing),
      m_regular_size(std::exchange(other.m_regular_size, -1)),
      m_position(std::exchange(other.m_position, -1)) {}

File& File::operator=(File&& other) noexcept {
  if (this != &other) {
    if (m_fd >= 0) ::close(m_fd);
    m_fd = std::exchange(other.m_fd, -1);
    m_fault = std::exchange(other.m_fault, 0);
    m_writing = other.m_writing;
    m_regular_size = std::exchange(other.m_regular_size, -1);
    m_position = std::exchange(other.m_position, -1);
  }
  return *this;
}

uint16_t File::OpenRead(const std::string& name) {
  if (m_fd >= 0) Close();
  m_fault = 0;
  m_writing = false;
  m_regular_size = -1;
  m_position = -1;
  // O_NONBLOCK keeps a named pipe or a device from hanging the open; nothing but a regular file
  // is read after it.
  const int fd = ::open(name.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (fd < 0) return OpenError(errno, name);
  struct stat st {};
  if (fstat(fd, &st) != 0) {
    const int err = errno;
    ::close(fd);
    return ErrorNumberFromErrno(err);
  }
  // Linux opens a directory for reading; DOS refused it as access denied. A named pipe or a
  // device is no picture, settings or data file, and reading one may wait for ever.
  if (!S_ISREG(st.st_mode)) {
    ::close(fd);
    return kErrorAccessDenied;
  }
  m_fd = fd;
  // The flag does nothing for a regular file, whose reads never wait for a writer.
  m_regular_size = static_cast<int64_t>(st.st_size);
  m_position = 0;
  return kErrorNone;
}

uint16_t File::Create(const std::string& name) {
  if (m_fd >= 0) Close();
  m_fault = 0;
  m_writing = true;
  m_regular_size = -1;
  m_position = -1;
  const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOCTTY, 0666);
  if (fd < 0) return OpenError(errno, name);
  m_fd = fd;
  return kErrorNone;
}

std::size_t File::Read(void* buffer, std::size_t n) {
  if (m_fd < 0) return 0;
  auto* out = static_cast<uint8_t*>(buffer);
  std::size_t done = 0;
  while (done < n) {
    const ssize_t got = ::read(m_fd, out + done, n - done);
    if (got < 0) {
      if (errno == EINTR) continue;
      m_fault = kErrorReadFault;
      break;
    }
    if (got == 0) break;
    done += static_cast<std::size_t>(got);
  }
  // A failed read moves nothing, so the position is where the bytes read end.
  if (m_position >= 0) m_position += static_cast<int64_t>(done);
  return done;
}

void File::Write(const void* buffer, std::size_t n) {
  if (m_fd < 0) {
    m_fault = kErrorWriteFault;
    return;
  }
  const auto* in = static_cast<const uint8_t*>(buffer);
  std::size_t done = 0;
  while (done < n) {
    const ssize_t put = ::write(m_fd, in + done, n - done);
    if (put < 0 && errno == EINTR) continue;
    // A write that stores nothing means a full disk; a short file is never a success.
    if (put <= 0) {
      m_fault = kErrorWriteFault;
      return;
    }
    done += static_cast<std::size_t>(put);
  }
}

int64_t File::Size() {
  if (m_fd >= 0 && m_regular_size >= 0) return m_regular_size;
  struct stat st {};
  if (m_fd < 0 || fstat(m_fd, &st) != 0) {
    m_fault = FaultKind();
    return -1;
  }
  return static_cast<int64_t>(st.st_size);
}

void File::Seek(int64_t position) {
  if (m_fd >= 0 && m_position >= 0 && position == m_position) return;
  if (m_fd < 0 || position < 0 || lseek(m_fd, static_cast<off_t>(position), SEEK_SET) < 0) {
    m_fault = FaultKind();
    // From here on every move asks the system.
    m_position = -1;
    return;
  }
  if (m_position >= 0) m_position = position;
}

uint16_t File::Close() {
  if (m_fd >= 0) {
    if (::close(m_fd) != 0) m_fault = FaultKind();
    m_fd = -1;
  }
  m_regular_size = -1;
  m_position = -1;
  return std::exchange(m_fault, 0);
}

}  // namespace px
