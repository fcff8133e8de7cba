// Saving a file whole: a new file beside the target, renamed over it once every byte is written.

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <string>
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
    if (S_ISDIR(target.st.st_mode)) return kErrorAccessDenied;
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

// The old way, for targets that cannot be replaced: truncate and write.
uint16_t WriteInPlace(const std::string& path, std::span<const std::span<const uint8_t>> pieces) {
  File file;
  const uint16_t code = file.Create(path);
  if (code != kErrorNone) return code;
  for (const std::span<const uint8_t> piece : pieces) {
    if (file.Fault() != kErrorNone) break;
    file.Write(piece.data(), piece.size());
  }
  return file.Close();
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
  const SaveTarget target = ResolveTarget(name);
  const uint16_t code = TargetError(name, target);
  if (code != kErrorNone) return code;
  if (target.exists && !S_ISREG(target.st.st_mode)) return WriteInPlace(target.path, pieces);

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
