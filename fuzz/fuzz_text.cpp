// The text-file reader over arbitrary bytes from memory, against the rule written out plainly:
// lines end with LF, a CR right before it is dropped, a line keeps at most 255 characters, and
// reading past the last line gives empty lines. A second reading gives the same lines.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "files/byte_source.h"
#include "files/file_services.h"
#include "fuzz/fuzz_check.h"

using px::fuzz::Check;

namespace {

std::vector<std::string> ExpectedLines(std::span<const uint8_t> input) {
  std::vector<std::string> lines;
  std::string line;
  for (const uint8_t byte : input) {
    if (byte != '\n') {
      line.push_back(static_cast<char>(byte));
      continue;
    }
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line.substr(0, 255));
    line.clear();
  }
  // The last line needs no ending.
  if (!line.empty()) lines.push_back(line.substr(0, 255));
  return lines;
}

std::vector<std::string> ReadLines(std::span<const uint8_t> input) {
  px::MemorySource source(input);
  px::TextFileReader reader;
  reader.Open(source);
  std::vector<std::string> lines;
  while (!reader.AtEnd()) {
    lines.push_back(reader.ReadLine());
    Check(lines.size() <= input.size(), "every line uses up at least one byte");
  }
  Check(reader.ReadLine().empty() && reader.ReadLine().empty(),
        "reading past the last line gives empty lines");
  Check(reader.Close() == px::kErrorNone, "memory never fails");
  return lines;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const std::span<const uint8_t> input(data, size);
  const std::vector<std::string> lines = ReadLines(input);
  Check(lines == ExpectedLines(input), "the lines are the text's lines");
  Check(ReadLines(input) == lines, "a second reading gives the same lines");
  return 0;
}
