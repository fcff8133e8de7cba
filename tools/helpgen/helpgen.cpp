// helpgen: builds the help file px.hlp from its UTF-8 source.
//
//   helpgen OUTPUT.hlp SOURCE.txt TOPICS.txt
//
// The help viewer finds a topic by the line of the file on which it begins and shows the lines
// from there up to the next "{bend}" line, in rows of 30 characters. So every topic must begin on
// exactly the line its controls name, and end before the next topic begins.
//
// SOURCE: a topic starts with a line "@@ LINE title" (LINE in decimal, the title a free note);
// the lines after it, up to the next "@@" line, are its text, with blank lines at its end
// dropped. Before the first topic, blank lines and lines starting with "#" are comments.
// TOPICS: the lines on which topics must begin, one number per line (the rest of the line a free
// note); blank lines and lines starting with "#" are comments.
//
// OUTPUT is written in code page 866 with CR LF line ends: each topic's text on its line, a
// "{bend}" line after it, and empty lines up to the next topic. A source is refused, and nothing
// is written, when a topic line is missing from it or not listed, when a topic does not fit
// before the next one, or when a line is too long, holds a control character or a character that
// code page 866 lacks, or would end its topic early.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <system_error>
#include <vector>

#include "host/pc/cp866.h"

namespace {

constexpr std::size_t kMaxLineChars = 30;
constexpr const char* kEndMarker = "{bend}";

struct Topic {
  int line = 0;
  std::string where;              // the source line of its header, for messages
  std::vector<std::string> text;  // code page 866
};

bool Fail(const std::string& where, const std::string& message) {
  std::cerr << where << ": " << message << "\n";
  return false;
}

std::optional<int> ParseLineNumber(const std::string& text) {
  if (text.empty() || text.size() > 5) return std::nullopt;
  int value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  if (value < 1) return std::nullopt;
  return value;
}

// The first word of a line and whether it is a number, for both inputs.
std::string FirstWord(const std::string& line, std::size_t from) {
  const std::size_t start = line.find_first_not_of(' ', from);
  if (start == std::string::npos) return {};
  const std::size_t end = line.find(' ', start);
  return line.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

bool ReadLines(const std::string& path, std::vector<std::string>& lines) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return Fail(path, "cannot open");
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return true;
}

bool ReadTopicList(const std::string& path, std::set<int>& topics) {
  std::vector<std::string> lines;
  if (!ReadLines(path, lines)) return false;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string where = path + ":" + std::to_string(i + 1);
    if (lines[i].empty() || lines[i][0] == '#') continue;
    const std::optional<int> line = ParseLineNumber(FirstWord(lines[i], 0));
    if (!line) return Fail(where, "expected a line number");
    if (!topics.insert(*line).second)
      return Fail(where, "topic " + std::to_string(*line) + " listed twice");
  }
  return true;
}

// One line of topic text in code page 866, or a refusal.
bool ConvertTextLine(const std::string& utf8, const std::string& where, std::string& cp866) {
  for (const char c : utf8) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F) return Fail(where, "control character in the text");
  }
  cp866 = px::Cp866FromUtf8(utf8, '\0');
  if (cp866.find('\0') != std::string::npos) {
    return Fail(where, "a character that code page 866 does not have");
  }
  if (cp866.size() > kMaxLineChars) {
    return Fail(where, "line of " + std::to_string(cp866.size()) + " characters; at most " +
                           std::to_string(kMaxLineChars) + " fit the help window");
  }
  if (cp866 == kEndMarker) return Fail(where, "a text line \"{bend}\" would end the topic");
  return true;
}

bool ReadSource(const std::string& path, std::vector<Topic>& topics) {
  std::vector<std::string> lines;
  if (!ReadLines(path, lines)) return false;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    const std::string where = path + ":" + std::to_string(i + 1);
    if (line.starts_with("@@")) {
      const std::optional<int> number = ParseLineNumber(FirstWord(line, 2));
      if (!number) return Fail(where, "expected \"@@ LINE title\"");
      if (!topics.empty() && *number <= topics.back().line) {
        return Fail(where, "topic " + std::to_string(*number) + " comes after topic " +
                               std::to_string(topics.back().line));
      }
      topics.push_back(Topic{*number, where, {}});
      continue;
    }
    if (topics.empty()) {
      if (line.empty() || line[0] == '#') continue;
      return Fail(where, "text before the first topic");
    }
    std::string converted;
    if (!ConvertTextLine(line, where, converted)) return false;
    topics.back().text.push_back(converted);
  }
  for (Topic& topic : topics) {
    while (!topic.text.empty() && topic.text.back().empty()) topic.text.pop_back();
  }
  return true;
}

bool CheckTopics(const std::vector<Topic>& topics, const std::set<int>& listed,
                 const std::string& list_path) {
  std::set<int> found;
  for (std::size_t i = 0; i < topics.size(); ++i) {
    const Topic& topic = topics[i];
    const std::string name = "topic " + std::to_string(topic.line);
    if (!listed.contains(topic.line)) return Fail(topic.where, name + " is not in " + list_path);
    if (topic.text.empty()) return Fail(topic.where, name + " has no text");
    found.insert(topic.line);
    if (i + 1 < topics.size()) {
      // The text, then the end marker, all before the next topic's first line.
      const int room = topics[i + 1].line - topic.line - 1;
      if (static_cast<int>(topic.text.size()) > room) {
        return Fail(topic.where, name + " has " + std::to_string(topic.text.size()) + " lines; " +
                                     std::to_string(room) + " fit before topic " +
                                     std::to_string(topics[i + 1].line));
      }
    }
  }
  for (const int line : listed) {
    if (!found.contains(line)) {
      return Fail(list_path, "topic " + std::to_string(line) + " is missing from the source");
    }
  }
  return true;
}

std::string Encode(const std::vector<Topic>& topics) {
  std::string out;
  int line = 1;
  auto put = [&](const std::string& text) {
    out += text;
    out += "\r\n";
    ++line;
  };
  for (const Topic& topic : topics) {
    while (line < topic.line) put("");
    for (const std::string& text : topic.text) put(text);
    put(kEndMarker);
  }
  return out;
}

bool WriteOutput(const std::string& path, const std::string& bytes) {
  // Written beside the target and renamed, so a failed build never leaves a cut help file.
  const std::string temp = path + ".tmp";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) {
      std::filesystem::remove(temp);
      return Fail(path, "cannot write");
    }
  }
  std::error_code ec;
  std::filesystem::rename(temp, path, ec);
  if (ec) {
    std::filesystem::remove(temp);
    return Fail(path, "cannot write: " + ec.message());
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: helpgen OUTPUT.hlp SOURCE.txt TOPICS.txt\n";
    return 2;
  }
  std::set<int> listed;
  std::vector<Topic> topics;
  if (!ReadTopicList(argv[3], listed) || !ReadSource(argv[2], topics) ||
      !CheckTopics(topics, listed, argv[3])) {
    return 1;
  }
  return WriteOutput(argv[1], Encode(topics)) ? 0 : 1;
}
