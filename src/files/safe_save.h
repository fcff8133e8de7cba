#pragma once
// Replacing a file without ever leaving it half written: the new bytes go to a temporary file in
// the target's directory, every write and the close are checked, and only then is the temporary
// file renamed over the target. A failed save leaves the old file exactly as it was. Every save
// of the programs (pictures, palettes, fonts, blocks, kelvo.ini) goes through SaveFileSafely.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace px {

// Saves `bytes` as the whole new content of `name`. Returns 0, or the DOS-style error number:
// - a symbolic link is followed: the file it points to is replaced (or created) and the link
//   stays; a loop of links is an error;
// - an existing target that may not be written is refused with 5 (kErrorAccessDenied), never
//   replaced behind its back; a directory, or a name ending in "/", is refused with 5 too;
// - a missing directory gives 3, a directory that takes no new files 5;
// - a failed write, flush or close gives kErrorWriteFault, a failed rename its own number; the
//   temporary file is removed and the old file is untouched.
// - a device or a named pipe is refused with 5 as well, and never opened, so a save cannot wait
//   on it.
// A new file gets the permissions the umask allows; a replaced one keeps its permission bits
// and, where allowed, its owner, and is flushed to the disk before the rename, so that a crash
// leaves the old file or the new one. A writable file in a directory that takes no new files
// cannot be replaced and is written in place: its new size is reserved first, its old bytes are
// kept in memory and written back if anything fails, so it comes out whole, old or new.
// SIGINT, SIGTERM and SIGHUP wait until the save is over. A test may set PX_TEST_SAVE_PAUSE_MS
// to hold every save that long once its new bytes are written, to interrupt it there.
uint16_t SaveFileSafely(const std::string& name, std::span<const uint8_t> bytes);

// The same for a file whose content is `pieces` laid end to end, written with one system call,
// so that a writer need not first copy them into one block.
uint16_t SaveFileSafely(const std::string& name, std::span<const std::span<const uint8_t>> pieces);

// True for the name of a temporary file of a save (".NAME.1a2b3c4d.tmp", the directory part
// ignored): one left by a crash is never listed and never taken for a picture or data file.
bool IsSaveTemporaryName(std::string_view path);

// The error number SaveFileSafely meets before it writes anything, found without writing: 0 when
// a save of `name` can begin.
uint16_t SaveTargetError(const std::string& name);

}  // namespace px
