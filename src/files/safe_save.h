#pragma once
// Replacing a file without ever leaving it half written: the new bytes go to a temporary file in
// the target's directory, every write and the close are checked, and only then is the temporary
// file renamed over the target. A failed save leaves the old file exactly as it was.

#include <cstdint>
#include <span>
#include <string>

namespace px {

// Saves `bytes` as `name`. Returns 0, or the DOS-style error number of the failure:
// - an existing target that may not be written, or one that is not a regular file (a directory),
//   is refused with 5 (kErrorAccessDenied), as creating it over the old file would have been;
// - a missing directory gives 3, a directory that may not be written 5;
// - a failed write, flush or close gives kErrorWriteFault.
// A symbolic link is followed: the file it points to is replaced and the link stays. A new file
// gets the permissions the process's umask allows; a replaced one keeps its permissions.
uint16_t SaveFileSafely(const std::string& name, std::span<const uint8_t> bytes);

}  // namespace px
