/*
 * Feeds a ConsoleReader from a real pipe and checks when PollLine counts a line and when Closed
 * turns true. The fixture opens the pipe before a test and hands out its read end; the test then
 * writes bytes or closes the write end between polls, which fixes the order in which the reader
 * meets them.
 */
#include "host/console_reader.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

namespace px {
namespace {

class ConsoleReaderTest : public testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(pipe(m_fds), 0); }
  void TearDown() override {
    if (m_fds[0] >= 0) close(m_fds[0]);
    CloseWriter();
  }
  void Write(const std::string& text) {
    ASSERT_EQ(write(m_fds[1], text.data(), text.size()), static_cast<ssize_t>(text.size()));
  }
  // The -1 lets TearDown call this again after a test has closed the writer, without closing that
  // number twice.
  void CloseWriter() {
    if (m_fds[1] >= 0) close(m_fds[1]);
    m_fds[1] = -1;
  }
  int ReadEnd() const { return m_fds[0]; }

  int m_fds[2] = {-1, -1};
};

TEST_F(ConsoleReaderTest, ALineCountsOnlyWhenItsEndArrives) {
  ConsoleReader reader(ReadEnd());
  EXPECT_FALSE(reader.PollLine());
  Write("ab");
  EXPECT_FALSE(reader.PollLine());
  Write("c\n");
  EXPECT_TRUE(reader.PollLine());
  EXPECT_FALSE(reader.PollLine());
  EXPECT_FALSE(reader.Closed());
}

TEST_F(ConsoleReaderTest, EachLineOnce) {
  ConsoleReader reader(ReadEnd());
  // Three newlines make three lines, the empty one included.
  Write("x\n\ny\n");
  EXPECT_TRUE(reader.PollLine());
  EXPECT_TRUE(reader.PollLine());
  EXPECT_TRUE(reader.PollLine());
  EXPECT_FALSE(reader.PollLine());
}

TEST_F(ConsoleReaderTest, EndOfInputIsNotALine) {
  ConsoleReader reader(ReadEnd());
  Write("no line end");
  CloseWriter();
  EXPECT_FALSE(reader.PollLine());
  EXPECT_FALSE(reader.PollLine());
  EXPECT_TRUE(reader.Closed());
  // Closed for good: later polls neither read nor wait.
  for (int i = 0; i < 1000; ++i) ASSERT_FALSE(reader.PollLine(1000));
}

TEST_F(ConsoleReaderTest, LinesBeforeTheEndAreStillDelivered) {
  ConsoleReader reader(ReadEnd());
  Write("last\n");
  CloseWriter();
  EXPECT_TRUE(reader.PollLine());
  EXPECT_FALSE(reader.PollLine());
  EXPECT_TRUE(reader.Closed());
}

// The 20 chunks make 20000 bytes without a line end, and the one newline after them must give
// exactly one line.
TEST_F(ConsoleReaderTest, ALongLineStillEnds) {
  ConsoleReader reader(ReadEnd());
  const std::string chunk(1000, 'z');
  for (int i = 0; i < 20; ++i) {
    Write(chunk);
    EXPECT_FALSE(reader.PollLine());
  }
  Write("\n");
  EXPECT_TRUE(reader.PollLine());
  EXPECT_FALSE(reader.PollLine());
}

// Reading this number fails rather than reporting end of input, and the reader must count that as
// closed too.
TEST(ConsoleReader, ClosedDescriptorGivesNoLine) {
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  close(fds[0]);
  close(fds[1]);
  ConsoleReader reader(fds[0]);
  EXPECT_FALSE(reader.PollLine());
  EXPECT_TRUE(reader.Closed());
}

}  // namespace
}  // namespace px
