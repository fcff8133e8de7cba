#include "host/console_reader.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>

namespace px {
namespace {

// A line longer than this is cut: the caller only needs to know that a line arrived, and a
// stream without line ends must not grow the buffer without bound.
constexpr std::string::size_type kMaxPending = 4096;

}  // namespace

bool ConsoleReader::PollLine(int wait_ms) {
  auto take_line = [this] {
    const auto end = m_pending.find('\n');
    if (end == std::string::npos) return false;
    m_pending.erase(0, end + 1);
    return true;
  };
  if (take_line()) return true;
  if (!Fill(wait_ms)) return false;
  return take_line();
}

bool ConsoleReader::Fill(int wait_ms) {
  if (m_closed) return false;
  pollfd request{m_fd, POLLIN, 0};
  const int ready = poll(&request, 1, wait_ms < 0 ? 0 : wait_ms);
  if (ready < 0) {
    if (errno != EINTR && errno != EAGAIN) m_closed = true;
    return false;
  }
  if (ready == 0) return false;
  if ((request.revents & POLLNVAL) != 0) {
    m_closed = true;
    return false;
  }
  // POLLHUP alone (a pipe whose writer went away) still reads the remaining bytes, then 0.
  if ((request.revents & (POLLIN | POLLHUP | POLLERR)) == 0) return false;
  char buffer[1024];
  const ssize_t got = read(m_fd, buffer, sizeof buffer);
  if (got == 0) {
    m_closed = true;
    return false;
  }
  if (got < 0) {
    if (errno != EINTR && errno != EAGAIN && errno != EWOULDBLOCK) m_closed = true;
    return false;
  }
  m_pending.append(buffer, static_cast<std::string::size_type>(got));
  if (m_pending.size() > kMaxPending && m_pending.find('\n') == std::string::npos) {
    m_pending.clear();
  }
  return true;
}

}  // namespace px
