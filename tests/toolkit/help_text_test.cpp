/*
 * Tests how help text is split into numbered lines and how the length of a topic is counted. Load
 * reads a named file or a ByteSource into memory, replacing earlier lines, while SetLines supplies
 * lines directly so that the topic tests need no file. ReadTextLine counts lines from 1, and
 * HelpTopicLength counts from a starting line to the next marker line. A failed load returns an
 * error number and leaves no lines.
 */
#include "toolkit/help_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "files/byte_source.h"
#include "files/file_services.h"
#include "support/temp_dir.h"

namespace px {
namespace {

// Takes the length from the view, so zero bytes are kept and no terminator is added.
std::vector<uint8_t> Bytes(std::string_view text) {
  return {text.begin(), text.end()};
}

TEST(HelpFileText, ReadsLinesOfADosTextFileOnceAndNeedsItNoLonger) {
  test::TempDir dir;
  const std::string name = dir.File("px.hlp");
  test::WriteBytes(name, Bytes("first\r\nsecond\r\n\r\nlast without end"));
  HelpFileText text;
  ASSERT_EQ(text.Load(name), 0);
  std::filesystem::remove(name);  // everything is in memory now
  EXPECT_EQ(text.LineCount(), 4);
  EXPECT_EQ(text.ReadTextLine(1), "first");
  EXPECT_EQ(text.ReadTextLine(2), "second");
  EXPECT_EQ(text.ReadTextLine(3), "");
  EXPECT_EQ(text.ReadTextLine(4), "last without end");
  for (int32_t n : {0, -1, 5, 70000}) EXPECT_EQ(text.ReadTextLine(n), "") << n;
}

// The first `good` bytes of a text, then a read fault.
class FaultingSource final : public ByteSource {
 public:
  // m_memory is built from m_bytes, so m_bytes must stay declared first: members are initialised
  // in the order of their declaration. A `good` beyond the text's end simply takes the whole text.
  FaultingSource(std::string_view text, std::size_t good)
      : m_bytes(Bytes(text.substr(0, good))), m_memory(m_bytes) {}
  std::size_t Read(void* buffer, std::size_t n) override {
    const std::size_t got = m_memory.Read(buffer, n);
    // Any short read counts as the fault, even one that delivers some bytes. It stays set from
    // then on, also after a Seek.
    if (got < n) m_fault = kErrorReadFault;
    return got;
  }
  int64_t Size() override { return m_memory.Size(); }
  void Seek(int64_t position) override { m_memory.Seek(position); }
  uint16_t Fault() const override { return m_fault; }

 private:
  std::vector<uint8_t> m_bytes;
  MemorySource m_memory;
  uint16_t m_fault = 0;
};

TEST(HelpFileText, ReadsTheSameLinesFromMemoryAsFromTheFile) {
  test::TempDir dir;
  const std::string name = dir.File("px.hlp");
  // Mixes the awkward cases: a line over 255 characters, a bare line feed, a carriage return that
  // ends no line, a blank line and a last line without an end.
  const std::string bytes = "first\r\n" + std::string(300, 'x') + "\nlone CR\r\r\n\r\nlast";
  test::WriteBytes(name, Bytes(bytes));
  HelpFileText from_file;
  ASSERT_EQ(from_file.Load(name), 0);
  const std::vector<uint8_t> memory = Bytes(bytes);
  MemorySource source(memory);
  HelpFileText from_memory;
  // Old lines must be gone after the load, or the line counts below would differ.
  from_memory.SetLines({"old"});
  ASSERT_EQ(from_memory.Load(source), 0);
  ASSERT_EQ(from_memory.LineCount(), from_file.LineCount());
  for (int32_t n = 1; n <= from_file.LineCount(); ++n) {
    EXPECT_EQ(from_memory.ReadTextLine(n), from_file.ReadTextLine(n)) << n;
  }
}

TEST(HelpFileText, ASourceThatFaultsGivesItsFaultAndNoLines) {
  // Nine bytes are the whole first line, 7 with its end, and "se". The complete line is dropped
  // too, so a caller never sees part of a text.
  FaultingSource source("first\r\nsecond\r\n", 9);
  HelpFileText text;
  EXPECT_EQ(text.Load(source), kErrorReadFault);
  EXPECT_EQ(text.LineCount(), 0);
}

TEST(HelpFileText, LinesAreCutAt255Characters) {
  test::TempDir dir;
  const std::string name = dir.File("long.hlp");
  test::WriteBytes(name, Bytes(std::string(300, 'x') + "\r\nnext\r\n"));
  HelpFileText text;
  ASSERT_EQ(text.Load(name), 0);
  EXPECT_EQ(text.ReadTextLine(1), std::string(255, 'x'));
  // The 45 characters past the cut are thrown away; they do not become a line of their own.
  EXPECT_EQ(text.ReadTextLine(2), "next");
}

TEST(HelpFileText, AMissingFileGivesItsErrorNumberAndNoLines) {
  test::TempDir dir;
  HelpFileText text;
  text.SetLines({"old"});
  EXPECT_EQ(text.Load(dir.File("none.hlp")), kErrorFileNotFound);
  EXPECT_EQ(text.LineCount(), 0);
  EXPECT_EQ(text.Load(dir.Path().string()), kErrorAccessDenied);  // a directory
}

TEST(HelpFileText, TopicLengthCountsUpToTheMarkerOrTheEndOfTheFile) {
  std::vector<std::string> lines(9, "intro");
  lines.insert(lines.end(), {"a", "b", "c", "{bend}", "between", "x", "{bend} ", "{BEND}", "y"});
  HelpFileText text;
  text.SetLines(lines);
  struct Case {
    int32_t topic;
    int16_t length;
  };
  for (const Case& c : {
           Case{10, 3},  // lines 10 to 12, then the marker on 13
           Case{13, 0},  // a marker line is an empty topic
           Case{12, 1},  // any line can start a topic
           Case{1, 12},  // the first marker ends topic 1 too
           Case{15, 4},  // no marker below: the topic runs to the last line (18)
           Case{18, 1},  // the last line alone
           Case{19, 0},  // beyond the file: nothing, and no endless count
           Case{65535, 0},
           Case{0, 0},
           Case{-5, 0},
       }) {
    EXPECT_EQ(text.HelpTopicLength(c.topic, "{bend}"), c.length) << "topic " << c.topic;
  }
}

TEST(HelpFileText, ATopicNeverCountsMoreLinesThanAListCanHold) {
  HelpFileText text;
  text.SetLines(std::vector<std::string>(40000, "text"));
  EXPECT_EQ(text.HelpTopicLength(1, "{bend}"), kMaxTopicLines);
  // 40000 - 39000 + 1 = 1001 stays below the limit, so it comes back uncut.
  EXPECT_EQ(text.HelpTopicLength(39000, "{bend}"), 1001);
}

}  // namespace
}  // namespace px
