// The shipped help file px.hlp and its generator tools/helpgen: every topic of the controls
// begins on its line and ends before the next, and the sources the generator refuses.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "host/pc/cp866.h"
#include "support/temp_dir.h"
#include "toolkit/help_text.h"

#ifndef PX_HELPGEN_PATH
#error "PX_HELPGEN_PATH names the built helpgen (tests/CMakeLists.txt sets it)"
#endif
#ifndef PX_ASSETS_DIR
#error "PX_ASSETS_DIR names the folder of the built data files"
#endif

namespace px {
namespace {

using test::ReadBytes;
using test::TempDir;

// The help topics the controls carry: the lines of px.hlp on which topics must begin.
constexpr int kTopics[] = {1,   240, 262, 308, 335, 362,  391,  409,  421,  430,  439,  452, 465,
                           473, 496, 518, 529, 540, 552,  564,  577,  589,  600,  613,  625, 637,
                           675, 687, 699, 709, 731, 751,  778,  801,  854,  869,  884,  921, 931,
                           941, 950, 959, 971, 997, 1006, 1016, 1026, 1036, 1046, 1063, 1080, 1100};

// The file's lines; every line must end with CR LF.
std::vector<std::string> CrLfLines(const std::vector<uint8_t>& bytes) {
  std::vector<std::string> lines;
  std::string line;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const char c = static_cast<char>(bytes[i]);
    if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') {
      lines.push_back(line);
      line.clear();
      ++i;
      continue;
    }
    EXPECT_NE(c, '\n') << "a line feed without its carriage return in line " << lines.size() + 1;
    EXPECT_NE(c, '\r') << "a carriage return without its line feed in line " << lines.size() + 1;
    line.push_back(c);
  }
  EXPECT_TRUE(line.empty()) << "the last line has no CR LF";
  return lines;
}

TEST(ShippedHelpFile, EveryTopicBeginsOnItsLineAndEndsBeforeTheNext) {
  const std::vector<std::string> lines =
      CrLfLines(ReadBytes(std::string(PX_ASSETS_DIR) + "/px.hlp"));
  ASSERT_FALSE(lines.empty());
  for (std::size_t i = 0; i < std::size(kTopics); ++i) {
    const int topic = kTopics[i];
    SCOPED_TRACE("topic " + std::to_string(topic));
    ASSERT_LE(topic, static_cast<int>(lines.size()));
    // A topic shows its lines up to the first "{bend}"; the first line is its heading.
    const std::string& first = lines[topic - 1];
    EXPECT_FALSE(first.empty());
    EXPECT_NE(first, "{bend}");
    int end = topic;
    while (end <= static_cast<int>(lines.size()) && lines[end - 1] != "{bend}") ++end;
    ASSERT_LE(end, static_cast<int>(lines.size())) << "no {bend} after the topic";
    if (i + 1 < std::size(kTopics)) {
      EXPECT_LT(end, kTopics[i + 1]) << "runs into the next topic";
    }
  }
  for (std::size_t n = 0; n < lines.size(); ++n) {
    SCOPED_TRACE("line " + std::to_string(n + 1));
    // 30 characters fit a row of the help window.
    EXPECT_LE(lines[n].size(), 30u) << Utf8FromCp866(lines[n]);
    for (const char c : lines[n]) EXPECT_GE(static_cast<unsigned char>(c), 0x20);
  }
}

TEST(ShippedHelpFile, TheHelpViewerReadsEveryTopicWhole) {
  // As the help viewer will show them: from the topic's line to its end marker.
  HelpFileText text;
  ASSERT_EQ(text.Load(std::string(PX_ASSETS_DIR) + "/px.hlp"), 0);
  for (std::size_t i = 0; i < std::size(kTopics); ++i) {
    SCOPED_TRACE("topic " + std::to_string(kTopics[i]));
    const int16_t length = text.HelpTopicLength(kTopics[i], "{bend}");
    EXPECT_GE(length, 1);
    const int32_t end_marker = kTopics[i] + length;
    EXPECT_EQ(text.ReadTextLine(end_marker), "{bend}");
    if (i + 1 < std::size(kTopics)) {
      EXPECT_LT(end_marker, kTopics[i + 1]);
    }
  }
}

TEST(ShippedHelpFile, QuotesTheQuitQuestionInCodePage866) {
  const std::vector<std::string> lines =
      CrLfLines(ReadBytes(std::string(PX_ASSETS_DIR) + "/px.hlp"));
  const std::string question = Cp866FromUtf8("\"Редактируемый файл не был");
  EXPECT_NE(std::find(lines.begin(), lines.begin() + 239, question), lines.begin() + 239);
}

struct HelpgenRun {
  int status = -1;
  std::string messages;
};

// Runs helpgen in `dir` on the source and topic list given as texts; its messages are kept.
HelpgenRun RunHelpgen(const TempDir& dir, const std::string& source, const std::string& topics) {
  const std::string source_path = dir.File("source.txt");
  const std::string topics_path = dir.File("topics.txt");
  std::ofstream(source_path, std::ios::binary) << source;
  std::ofstream(topics_path, std::ios::binary) << topics;
  const std::string messages_path = dir.File("messages.txt");
  std::vector<std::string> all = {PX_HELPGEN_PATH, dir.File("px.hlp"), source_path, topics_path};
  std::vector<char*> argv;
  for (std::string& arg : all) argv.push_back(arg.data());
  argv.push_back(nullptr);
  const pid_t pid = fork();
  if (pid == 0) {
    const int out = open(messages_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (out >= 0) {
      dup2(out, STDOUT_FILENO);
      dup2(out, STDERR_FILENO);
    }
    execv(argv[0], argv.data());
    _exit(127);
  }
  HelpgenRun run;
  int status = 0;
  if (pid > 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status)) {
    run.status = WEXITSTATUS(status);
  }
  const std::vector<uint8_t> messages = ReadBytes(messages_path);
  run.messages.assign(messages.begin(), messages.end());
  return run;
}

TEST(Helpgen, PlacesEachTopicOnItsLineInCodePage866) {
  TempDir dir;
  // Topic 1 fills its four lines exactly; a Cyrillic line of 30 letters fits (30 bytes in code
  // page 866, 60 in UTF-8); blank lines ending a topic are dropped; an empty line fills the gap
  // between topic 6's end and topic 9.
  const std::string thirty = "ЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖ";
  const HelpgenRun run = RunHelpgen(
      dir, "# comment\n\n@@ 1 first\r\nAb\n" + thirty + "\n\nlast\n\n\n@@ 6 second\n x \n@@ 9\ny",
      "# list\n1 first\n\n6\n9\n");
  ASSERT_EQ(run.status, 0) << run.messages;
  const std::vector<uint8_t> bytes = ReadBytes(dir.File("px.hlp"));
  const std::string expected = "Ab\r\n" + std::string(30, '\x86') +
                               "\r\n\r\nlast\r\n{bend}\r\n x \r\n{bend}\r\n\r\ny\r\n{bend}\r\n";
  EXPECT_EQ(std::string(bytes.begin(), bytes.end()), expected);
}

TEST(Helpgen, RefusesSourcesThatBreakTheTopicLines) {
  const struct {
    const char* name;
    std::string source;
    std::string topics;
    std::string message;
  } cases[] = {
      {"a topic too long for its room", "@@ 1\na\nb\nc\nd\n@@ 5\nx\n", "1\n5\n",
       "topic 1 has 4 lines; 3 fit before topic 5"},
      {"a topic on a line not listed", "@@ 1\na\n@@ 6\nx\n", "1\n5\n", "topic 6 is not in"},
      {"a listed topic missing", "@@ 1\na\n@@ 5\nx\n", "1\n5\n9\n",
       "topic 9 is missing from the source"},
      {"topics out of order", "@@ 5\na\n@@ 1\nx\n", "1\n5\n", "topic 1 comes after topic 5"},
      {"the same topic twice", "@@ 1\na\n@@ 1\nx\n", "1\n", "topic 1 comes after topic 1"},
      {"a line too long", "@@ 1\n" + std::string(31, 'a') + "\n", "1\n",
       "line of 31 characters; at most 30"},
      {"a character code page 866 lacks", "@@ 1\nprice 5 €\n", "1\n",
       "code page 866 does not have"},
      {"bytes that are no UTF-8", "@@ 1\nab\xff\n", "1\n", "code page 866 does not have"},
      {"a tab", "@@ 1\na\tb\n", "1\n", "control character"},
      {"an end marker in the text", "@@ 1\na\n{bend}\nb\n", "1\n", "would end the topic"},
      {"text before the first topic", "hello\n@@ 1\na\n", "1\n", "text before the first topic"},
      {"a header without its line", "@@ one\na\n", "1\n", "expected \"@@ LINE title\""},
      {"a header of line 0", "@@ 0\na\n", "1\n", "expected \"@@ LINE title\""},
      {"an empty topic", "@@ 1\n\n\n@@ 5\nx\n", "1\n5\n", "topic 1 has no text"},
      {"a bad topic list", "@@ 1\na\n", "1\nfive\n", "expected a line number"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    std::ofstream(dir.File("px.hlp"), std::ios::binary) << "old";
    const HelpgenRun run = RunHelpgen(dir, c.source, c.topics);
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.messages.find(c.message), std::string::npos) << run.messages;
    // Nothing is written: an earlier file stays as it was, and no temporary file is left.
    const std::vector<uint8_t> kept = ReadBytes(dir.File("px.hlp"));
    EXPECT_EQ(std::string(kept.begin(), kept.end()), "old");
    EXPECT_FALSE(std::filesystem::exists(dir.File("px.hlp.tmp")));
  }
}

}  // namespace
}  // namespace px
