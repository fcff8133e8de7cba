#pragma once
// Whole lines from a file descriptor (standard input), read without ever blocking: the programs
// poll for a typed line between other work. Bytes are taken as they arrive and kept until their
// line end comes. The end of input or a read error ends the reading for good, and a partial line
// left at the end is not a line.

#include <string>

namespace px {

class ConsoleReader {
 public:
  explicit ConsoleReader(int fd = 0) : m_fd(fd) {}

  // True once for each line end that has arrived. Waits at most `wait_ms` for input when no line
  // is complete yet (0: no wait).
  bool PollLine(int wait_ms = 0);
  // True after the end of input or an error; no further reads are tried.
  bool Closed() const { return m_closed; }

 private:
  // Reads what is available now; returns false when nothing could be read.
  bool Fill(int wait_ms);

  int m_fd;
  bool m_closed = false;
  std::string m_pending;  // bytes received after the last line end taken
};

}  // namespace px
