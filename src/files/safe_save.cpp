// Saving a file whole: a new file beside the target, renamed over it once every byte is written.

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <thread>
#include <vector>

#include "files/file_services.h"
#include "files/safe_save.h"

namespace px {

namespace {

// Linux follows at most 40 links in one path.
constexpr int kMaxLinks = 40;
// Room for the hidden prefix and the random suffix within the 255 bytes a name may have.
constexpr std::size_t kMaxTempBaseChars = 200;
constexpr int kTempAttempts = 100;

// The directory part of a path with its trailing "/", or "" for a bare name.
std::string DirectoryPart(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string BasePart(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The file a save really writes: the name with every symbolic link of its last component
// followed, as opening it would.
struct SaveTarget {
  std::string path;
  bool exists = false;
  struct stat st {};
  int err = 0;  // errno of a path that cannot be resolved
};

SaveTarget ResolveTarget(const std::string& name) {
  SaveTarget target;
  target.path = name;
  for (int links = 0; links <= kMaxLinks; ++links) {
    if (lstat(target.path.c_str(), &target.st) != 0) {
      // A missing file is created; a missing directory shows when the new file is made.
      if (errno != ENOENT) target.err = errno;
      return target;
    }
    if (!S_ISLNK(target.st.st_mode)) {
      target.exists = true;
      return target;
    }
    std::string link(static_cast<std::size_t>(target.st.st_size > 0 ? target.st.st_size : 255) + 1,
                     '\0');
    const ssize_t length = readlink(target.path.c_str(), link.data(), link.size());
    if (length < 0) {
      target.err = errno;
      return target;
    }
    link.resize(static_cast<std::size_t>(length));
    target.path = !link.empty() && link.front() == '/' ? link : DirectoryPart(target.path) + link;
  }
  target.err = ELOOP;
  return target;
}

// What a save of `target` meets before anything is written.
uint16_t TargetError(const std::string& name, const SaveTarget& target) {
  if (name.empty()) return kErrorFileNotFound;
  // A name ending in "/" names a directory, which never takes a file's content.
  if (name.back() == '/') return kErrorAccessDenied;
  if (target.err != 0) return ErrorNumberFromErrno(target.err);
  if (target.exists) {
    // A directory never takes a file's content, and a device or a named pipe is no picture or
    // settings file (opening a pipe to write would wait for a reader).
    if (!S_ISREG(target.st.st_mode)) return kErrorAccessDenied;
    // An existing file that may not be written is refused, never replaced behind its back.
    if (faccessat(AT_FDCWD, target.path.c_str(), W_OK, AT_EACCESS) != 0) {
      return ErrorNumberFromErrno(errno);
    }
    return kErrorNone;
  }
  return kErrorNone;
}

bool WriteAll(int fd, std::span<const std::span<const uint8_t>> pieces) {
  std::vector<iovec> parts;
  parts.reserve(pieces.size());
  for (const std::span<const uint8_t> piece : pieces) {
    // writev only reads the pieces; its interface has no const.
    if (!piece.empty()) parts.push_back({const_cast<uint8_t*>(piece.data()), piece.size()});
  }
  std::size_t first = 0;
  while (first < parts.size()) {
    const auto count = static_cast<int>(std::min<std::size_t>(parts.size() - first, IOV_MAX));
    const ssize_t put = ::writev(fd, parts.data() + first, count);
    if (put < 0 && errno == EINTR) continue;
    // A write that stores nothing means a full disk.
    if (put <= 0) return false;
    // Past the pieces written, and into the one written in part.
    auto left = static_cast<std::size_t>(put);
    while (first < parts.size() && left >= parts[first].iov_len) left -= parts[first++].iov_len;
    if (left > 0) {
      parts[first].iov_base = static_cast<uint8_t*>(parts[first].iov_base) + left;
      parts[first].iov_len -= left;
    }
  }
  return true;
}

using FilePieces = std::span<const std::span<const uint8_t>>;

// A test may hold every save for a while at the point where an interruption would do the most
// harm (new bytes written, the old file not yet replaced), to send it a signal there.
void PauseForTests() {
  const char* pause = std::getenv("PX_TEST_SAVE_PAUSE_MS");
  if (pause == nullptr) return;
  const long ms = std::strtol(pause, nullptr, 10);
  if (ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

// SIGINT, SIGTERM and SIGHUP wait while a save runs, so that stopping the program (Ctrl-C, a
// shutdown, a closed terminal) leaves the old file or the whole new one, never a temporary file
// or a half-written one. A signal that came meanwhile is delivered as the save ends.
class TerminationSignalsHeld {
 public:
  TerminationSignalsHeld() {
    sigset_t held;
    sigemptyset(&held);
    sigaddset(&held, SIGINT);
    sigaddset(&held, SIGTERM);
    sigaddset(&held, SIGHUP);
    pthread_sigmask(SIG_BLOCK, &held, &m_previous);
  }
  ~TerminationSignalsHeld() { pthread_sigmask(SIG_SETMASK, &m_previous, nullptr); }
  TerminationSignalsHeld(const TerminationSignalsHeld&) = delete;
  TerminationSignalsHeld& operator=(const TerminationSignalsHeld&) = delete;

 private:
  sigset_t m_previous{};
};

bool PwriteAll(int fd, const uint8_t* data, std::size_t size, off_t offset) {
  std::size_t done = 0;
  while (done < size) {
    const ssize_t put = ::pwrite(fd, data + done, size - done, offset + static_cast<off_t>(done));
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) return false;
    done += static_cast<std::size_t>(put);
  }
  return true;
}

bool PreadAll(int fd, std::vector<uint8_t>& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t got =
        ::pread(fd, bytes.data() + done, bytes.size() - done, static_cast<off_t>(done));
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return false;
    // The file became shorter while it was read: keep what it holds now.
    if (got == 0) {
      bytes.resize(done);
      return true;
    }
    done += static_cast<std::size_t>(got);
  }
  return true;
}

// Puts the old content back after a failed in-place write: the same bytes over the same blocks,
// which needs no new room on the disk, then the old length.
void RestoreInPlace(int fd, const std::vector<uint8_t>& old_bytes) {
  PwriteAll(fd, old_bytes.data(), old_bytes.size(), 0);
  [[maybe_unused]] const int cut = ftruncate(fd, static_cast<off_t>(old_bytes.size()));
  [[maybe_unused]] const int synced = fsync(fd);
}

// A writable file in a directory that takes no new files cannot be replaced, so it is written
// over. The old bytes are kept in memory (the files here are small), the new size is reserved
// before any old byte changes, the new bytes overwrite the old ones without truncating, and the
// file is cut to length at the end; any failure writes the old bytes back.
uint16_t WriteInPlace(const std::string& path, FilePieces pieces) {
  // O_NONBLOCK: a file swapped for a named pipe since it was looked at must not hang the open.
  const int fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (fd < 0) return ErrorNumberFromErrno(errno);
  struct stat st {};
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return kErrorAccessDenied;
  }
  std::vector<uint8_t> old_bytes(static_cast<std::size_t>(st.st_size));
  if (!PreadAll(fd, old_bytes)) {
    ::close(fd);
    return kErrorReadFault;
  }
  std::size_t new_size = 0;
  for (const std::span<const uint8_t> piece : pieces) new_size += piece.size();

  if (new_size > old_bytes.size()) {
    const int reserved = posix_fallocate(fd, 0, static_cast<off_t>(new_size));
    // A file system that cannot reserve ahead is written anyway; one that has no room fails here,
    // before anything changed, but may have grown the file on the way.
    if (reserved != 0 && reserved != EOPNOTSUPP && reserved != EINVAL) {
      [[maybe_unused]] const int cut = ftruncate(fd, static_cast<off_t>(old_bytes.size()));
      ::close(fd);
      return kErrorWriteFault;
    }
  }
  bool written = true;
  off_t offset = 0;
  for (const std::span<const uint8_t> piece : pieces) {
    if (!PwriteAll(fd, piece.data(), piece.size(), offset)) {
      written = false;
      break;
    }
    offset += static_cast<off_t>(piece.size());
  }
  if (written) PauseForTests();
  if (written && new_size < old_bytes.size()) {
    written = ftruncate(fd, static_cast<off_t>(new_size)) == 0;
  }
  if (written && fsync(fd) != 0 && errno != EINVAL) written = false;
  if (!written) RestoreInPlace(fd, old_bytes);
  const bool closed = ::close(fd) == 0;
  return written && closed ? kErrorNone : kErrorWriteFault;
}

// The suffix of a temporary name. It need only be unlikely to meet an existing file: O_EXCL
// makes a clash harmless and the next attempt takes another name. The clock and the address of
// the stack (which the system places at random) give that without opening a random device for
// every save, which costs more than the rest of a small save.
uint32_t TempSuffix(int attempt) {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  uint64_t x = static_cast<uint64_t>(now.tv_sec) * 1000000000u + static_cast<uint64_t>(now.tv_nsec);
  x ^= static_cast<uint64_t>(reinterpret_cast<uintptr_t>(&now)) << 20;
  x += 0x9E3779B97F4A7C15u * static_cast<uint64_t>(attempt + 1);
  // The splitmix64 finaliser spreads every input bit over the whole suffix.
  x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9u;
  x = (x ^ (x >> 27)) * 0x94D049BB133111EBu;
  return static_cast<uint32_t>(x ^ (x >> 31));
}

// Creates a new hidden file in `directory` (empty for the current one); returns its descriptor
// and sets `temp_path`, or returns -1 with errno set.
int CreateTemporary(const std::string& directory, const std::string& base, std::string& temp_path) {
  const std::string stem = directory + "." + base.substr(0, kMaxTempBaseChars) + ".";
  for (int attempt = 0; attempt < kTempAttempts; ++attempt) {
    char suffix[16];
    std::snprintf(suffix, sizeof suffix, "%08x", static_cast<unsigned>(TempSuffix(attempt)));
    temp_path = stem + suffix + ".tmp";
    // Mode 0666 as any new file gets, less the umask; an existing target's bits are copied after.
    const int fd =
        ::open(temp_path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  errno = EEXIST;
  return -1;
}

bool MayWriteInPlace(const SaveTarget& target, int err) {
  return target.exists && (err == EACCES || err == EPERM);
}

}  // namespace

bool IsSaveTemporaryName(std::string_view path) {
  const std::size_t slash = path.find_last_of('/');
  const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
  // "." + base + "." + 8 hex digits + ".tmp", as CreateTemporary forms it.
  constexpr std::size_t kTail = 1 + 8 + 4;
  if (name.size() < 1 + 1 + kTail || name.front() != '.' || !name.ends_with(".tmp")) return false;
  const std::string_view tail = name.substr(name.size() - kTail);
  if (tail.front() != '.') return false;
  return std::all_of(tail.begin() + 1, tail.begin() + 9,
                     [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

uint16_t SaveTargetError(const std::string& name) {
  const SaveTarget target = ResolveTarget(name);
  const uint16_t code = TargetError(name, target);
  if (code != kErrorNone || target.exists) return code;
  // A new file needs a directory that exists and takes new files.
  const std::string directory = DirectoryPart(target.path);
  const std::string open_as = directory.empty() ? std::string(".") : directory;
  struct stat st {};
  if (stat(open_as.c_str(), &st) != 0) {
    return errno == ENOENT || errno == ENOTDIR ? kErrorPathNotFound : ErrorNumberFromErrno(errno);
  }
  if (!S_ISDIR(st.st_mode)) return kErrorPathNotFound;
  if (faccessat(AT_FDCWD, open_as.c_str(), W_OK | X_OK, AT_EACCESS) != 0) {
    return ErrorNumberFromErrno(errno);
  }
  return kErrorNone;
}

uint16_t SaveFileSafely(const std::string& name, std::span<const uint8_t> bytes) {
  const std::span<const uint8_t> whole[] = {bytes};
  return SaveFileSafely(name, whole);
}

uint16_t SaveFileSafely(const std::string& name, std::span<const std::span<const uint8_t>> pieces) {
  const TerminationSignalsHeld held;
  const SaveTarget target = ResolveTarget(name);
  const uint16_t code = TargetError(name, target);
  if (code != kErrorNone) return code;

  std::string temp_path;
  const int fd = CreateTemporary(DirectoryPart(target.path), BasePart(target.path), temp_path);
  if (fd < 0) {
    const int err = errno;
    // A writable file in a directory that takes no new files is still written, as it always was.
    if (MayWriteInPlace(target, err)) return WriteInPlace(target.path, pieces);
    if (err == ENOENT || err == ENOTDIR) return kErrorPathNotFound;
    return ErrorNumberFromErrno(err);
  }
  if (target.exists) {
    // The new file takes the old one's owner where that is allowed (an ordinary user saves only
    // files it owns anyway), then its permission bits.
    [[maybe_unused]] const int owned = fchown(fd, target.st.st_uid, target.st.st_gid);
  }
  bool written = WriteAll(fd, pieces);
  if (written) PauseForTests();
  if (written && target.exists) {
    written = fchmod(fd, target.st.st_mode & 07777) == 0;
    // Replacing a file: its new content reaches the disk before the rename does. A new file has
    // no old content to lose, and batch conversions of many new files stay as fast as a copy.
    if (written && fsync(fd) != 0 && errno != EINVAL) written = false;
  }
  const bool closed = ::close(fd) == 0;
  if (!written || !closed) {
    ::unlink(temp_path.c_str());
    return kErrorWriteFault;
  }
  if (::rename(temp_path.c_str(), target.path.c_str()) != 0) {
    const int err = errno;
    ::unlink(temp_path.c_str());
    // A sticky directory may refuse to replace a file it still lets us write.
    if (MayWriteInPlace(target, err)) return WriteInPlace(target.path, pieces);
    return ErrorNumberFromErrno(err);
  }
  return kErrorNone;
}

}  // namespace px
