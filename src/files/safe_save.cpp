#include "files/safe_save.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <string>

#include "files/file_services.h"

namespace px {

namespace {

std::string DirectoryOf(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return "";
  return path.substr(0, slash + 1);
}

// The file a chain of symbolic links ends at (the name itself when it is no link), so that a save
// replaces the file the user meant and the link stays. Empty when the chain does not end.
std::string FollowLinks(std::string path) {
  for (int depth = 0; depth < 40; ++depth) {
    struct stat st {};
    if (lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
    std::string target(PATH_MAX, '\0');
    const ssize_t n = readlink(path.c_str(), target.data(), target.size());
    if (n < 0) return path;
    target.resize(static_cast<std::size_t>(n));
    path = target.starts_with('/') ? target : DirectoryOf(path) + target;
  }
  return {};
}

// The error number of a failed create: DOS told a missing directory (3) from other refusals.
uint16_t CreateError(int err) {
  if (err == ENOENT || err == ENOTDIR) return kErrorPathNotFound;
  return ErrorNumberFromErrno(err);
}

bool WriteAll(int fd, std::span<const uint8_t> bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t put = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) return false;
    done += static_cast<std::size_t>(put);
  }
  return true;
}

// Creates a fresh temporary file beside the target; the kernel applies the umask to its mode.
int CreateTemporary(const std::string& directory, const std::string& base, std::string& temp_name,
                    int& err) {
  for (unsigned attempt = 0; attempt < 100; ++attempt) {
    temp_name = directory + "." + base + "." + std::to_string(getpid()) + "." +
                std::to_string(attempt) + ".tmp";
    const int fd =
        ::open(temp_name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0666);
    if (fd >= 0) return fd;
    if (errno != EEXIST) {
      err = errno;
      return -1;
    }
  }
  err = EEXIST;
  return -1;
}

}  // namespace

uint16_t SaveFileSafely(const std::string& name, std::span<const uint8_t> bytes) {
  if (name.empty()) return kErrorFileNotFound;
  const std::string target = FollowLinks(name);
  if (target.empty()) return ErrorNumberFromErrno(ELOOP);
  const std::string directory = DirectoryOf(target);
  const std::string base = target.substr(directory.size());
  if (base.empty()) return kErrorAccessDenied;

  struct stat old {};
  const bool exists = stat(target.c_str(), &old) == 0;
  if (exists) {
    // Renaming over the old file would need no right to write it; refuse as creating it would.
    if (!S_ISREG(old.st_mode) || access(target.c_str(), W_OK) != 0) return kErrorAccessDenied;
  } else if (errno == ENOTDIR) {
    return kErrorPathNotFound;
  }

  std::string temp_name;
  int err = 0;
  const int fd = CreateTemporary(directory, base, temp_name, err);
  if (fd < 0) return CreateError(err);

  bool ok = WriteAll(fd, bytes);
  if (ok && exists) {
    // The new file takes the old one's permissions and, where allowed, its owner.
    if (fchmod(fd, old.st_mode & 07777) != 0) ok = false;
    // Another owner's group may not be ours to give; the file is then simply ours.
    const int chown_result = fchown(fd, old.st_uid, old.st_gid);
    (void)chown_result;
  }
  if (ok && fsync(fd) != 0 && errno != EINVAL) ok = false;
  if (::close(fd) != 0) ok = false;
  if (!ok) {
    ::unlink(temp_name.c_str());
    return kErrorWriteFault;
  }
  if (::rename(temp_name.c_str(), target.c_str()) != 0) {
    const int rename_err = errno;
    ::unlink(temp_name.c_str());
    return ErrorNumberFromErrno(rename_err);
  }
  return kErrorNone;
}

}  // namespace px
