/*
 * Checks a line writer and a line reader against real files in a temporary directory. The writer
 * tests compare the raw bytes left on disk. Most reader tests write raw bytes first and collect
 * the lines through ReadAllLines, which opens the file, reads up to its end and closes it; one
 * feeds the reader from memory instead.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "files/byte_source.h"
#include "files/file_services.h"
#include "support/temp_dir.h"

namespace px {
namespace {

using test::ReadBytes;
using test::TempDir;
using test::WriteBytes;

std::vector<uint8_t> Bytes(const std::string& text) {
  return {text.begin(), text.end()};
}

// EXPECT is used because ASSERT cannot return from a function that yields a value. The extra reads
// come after AtEnd turns true and before Close, so they show what reading past the end gives.
std::vector<std::string> ReadAllLines(const std::string& name, std::size_t extra_reads = 0) {
  TextFileReader reader;
  EXPECT_EQ(reader.Open(name), kErrorNone);
  std::vector<std::string> lines;
  while (!reader.AtEnd()) lines.push_back(reader.ReadLine());
  for (std::size_t i = 0; i < extra_reads; ++i) lines.push_back(reader.ReadLine());
  EXPECT_EQ(reader.Close(), kErrorNone);
  return lines;
}

TEST(TextFileWriter, EndsEveryLineWithCrLf) {
  TempDir dir;
  const std::string name = dir.File("out.txt");
  TextFileWriter writer;
  ASSERT_EQ(writer.Create(name), kErrorNone);
  writer.WriteLine("[Options]");
  writer.WriteLine("");
  writer.WriteLine("Cmain=7");
  EXPECT_EQ(writer.Close(), kErrorNone);
  EXPECT_EQ(ReadBytes(name), Bytes("[Options]\r\n\r\nCmain=7\r\n"));
}

TEST(TextFileWriter, ReportsOpenAndWriteFailures) {
  TempDir dir;
  TextFileWriter writer;
  EXPECT_EQ(writer.Create(dir.File("nodir/out.txt")), kErrorPathNotFound);
  writer.WriteLine("nowhere");
  // The failed Create is remembered: the write in between is dropped quietly and Close returns the
  // same error again.
  EXPECT_EQ(writer.Close(), kErrorPathNotFound);
  // A device is no settings file. (A failed write: SaveFileSafely's file size limit test.)
  EXPECT_EQ(writer.Create("/dev/full"), kErrorAccessDenied);
  writer.WriteLine("lost");
  EXPECT_EQ(writer.Close(), kErrorAccessDenied);
}

TEST(TextFileReader, SplitsLines) {
  const struct {
    std::string content;
    std::vector<std::string> lines;
  } cases[] = {
      {"one\r\ntwo\r\n", {"one", "two"}},
      {"one\r\ntwo", {"one", "two"}},    // the last line needs no ending
      {"one\ntwo\n", {"one", "two"}},    // a lone LF ends a line too
      {"\r\n\r\nx\r\n", {"", "", "x"}},  // empty lines are lines
      {"a\rb\r\n", {"a\rb"}},            // a CR without LF is text
      {"tail\r", {"tail\r"}},
      {"", {}},
  };
  TempDir dir;
  for (const auto& c : cases) {
    // Each case reuses the same file name, so WriteBytes has to replace the previous content.
    const std::string name = dir.File("in.txt");
    WriteBytes(name, Bytes(c.content));
    EXPECT_EQ(ReadAllLines(name), c.lines) << c.content;
  }
}

TEST(TextFileReader, CutsLongLinesAt255Characters) {
  TempDir dir;
  const std::string name = dir.File("long.txt");
  const std::string exact(255, 'e');
  // A line of 555 characters: the 255 'a's are kept and the 300 'b's must be skipped up to the
  // line ending, not returned as a further line.
  const std::string longer = std::string(255, 'a') + std::string(300, 'b');
  WriteBytes(name, Bytes(exact + "\r\n" + longer + "\r\n" + "next\r\n"));
  EXPECT_EQ(ReadAllLines(name), (std::vector<std::string>{exact, std::string(255, 'a'), "next"}));
}

TEST(TextFileReader, LinesAcrossChunkBoundaries) {
  // Long enough that lines and CR LF pairs straddle every read of the underlying file.
  TempDir dir;
  const std::string name = dir.File("big.txt");
  std::string content;
  std::vector<std::string> expected;
  for (int i = 0; i < 2000; ++i) {
    std::string line = std::to_string(i) + std::string(static_cast<std::size_t>(i % 13), 'x');
    content += line + "\r\n";
    expected.push_back(line);
  }
  WriteBytes(name, Bytes(content));
  EXPECT_EQ(ReadAllLines(name), expected);
}

TEST(TextFileReader, ReadingPastTheEndGivesEmptyLines) {
  TempDir dir;
  const std::string name = dir.File("short.txt");
  WriteBytes(name, Bytes("only\r\n"));
  EXPECT_EQ(ReadAllLines(name, 3), (std::vector<std::string>{"only", "", "", ""}));
}

TEST(TextFileReader, ReadsFromMemory) {
  const std::string text = "[Options]\r\nCmain=7\nlast";
  const std::vector<uint8_t> bytes(text.begin(), text.end());
  MemorySource source(bytes);
  TextFileReader reader;
  reader.Open(source);
  EXPECT_EQ(reader.ReadLine(), "[Options]");
  EXPECT_EQ(reader.ReadLine(), "Cmain=7");
  // The unterminated "last" is still waiting, so the end must not be reported yet.
  EXPECT_FALSE(reader.AtEnd());
  EXPECT_EQ(reader.ReadLine(), "last");
  EXPECT_TRUE(reader.AtEnd());
  EXPECT_EQ(reader.ReadLine(), "");
  EXPECT_EQ(reader.Close(), kErrorNone);
}

TEST(TextFileReader, MissingFileReportsAndReadsEmpty) {
  TempDir dir;
  TextFileReader reader;
  EXPECT_EQ(reader.Open(dir.File("missing.txt")), kErrorFileNotFound);
  EXPECT_TRUE(reader.AtEnd());
  EXPECT_EQ(reader.ReadLine(), "");
  // Unlike the writer, the reader reports a failed Open only once; Close then returns no error.
  EXPECT_EQ(reader.Close(), kErrorNone);
}

TEST(TextFileReader, KeepsCodePage866Bytes) {
  TempDir dir;
  const std::string name = dir.File("cyr.txt");
  // High and control bytes must pass through unchanged. As a signed char, 0xFF is -1, which a
  // reader could mistake for an end-of-file mark.
  const std::string line = "\x8E\xE8\xA8\xA1\xAA\xA0 \xFF\x01";
  WriteBytes(name, Bytes(line + "\r\n"));
  EXPECT_EQ(ReadAllLines(name), std::vector<std::string>{line});
}

}  // namespace
}  // namespace px
