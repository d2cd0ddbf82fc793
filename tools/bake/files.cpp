/*
 * Reads and writes whole files, lists folders and parses the tab-separated tables that steer the
 * bake. Unreadable files and malformed tables are thrown through fail, while a missing folder
 * merely gives an empty list. Tables come in through load, and their cells stay text until
 * numbersIn is asked to turn one into numbers.
 */
#include "bake/files.h"

#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/files.h"
#include "engine/strings.h"

namespace bake {

std::string load(const Path& file) {
  auto content = engine::readFile(file);
  if (!content) fail("cannot read {}", file.string());
  return std::move(*content);
}

void store(const Path& file, std::string_view content) {
  std::filesystem::create_directories(std::filesystem::absolute(file).parent_path());
  // Being in the same folder, the scratch file can be renamed over the target in one step.
  const Path scratch = scratchNameFor(file);
  std::ofstream stream(scratch, std::ios::binary);
  stream << content;
  // Closing flushes the buffer, so the check below also sees a write that failed late.
  stream.close();
  if (!stream) fail("cannot write {}", file.string());
  std::filesystem::rename(scratch, file);
}

Path scratchNameFor(const Path& file) {
  // Linux thread ids are unique across processes, so one number is enough.
  return fmt::format("{}.{}.part", file.string(), gettid());
}

std::vector<Path> filesUnder(const Path& folder) {
  std::vector<Path> files;
  if (!std::filesystem::is_directory(folder)) return files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file()) files.push_back(entry.path().lexically_relative(folder));
  }
  std::ranges::sort(files);
  return files;
}

std::vector<Row> loadTable(const Path& file, std::size_t columns) {
  const std::string text = load(file);
  std::vector<Row> rows;
  for (const std::string_view line : engine::split(text, '\n')) {
    if (line.starts_with('#')) continue;
    const auto cells = engine::split(line, '\t');
    if (cells.size() != columns) fail("{}: \"{}\" needs {} columns", file.string(), line, columns);
    rows.emplace_back(cells.begin(), cells.end());
  }
  return rows;
}

std::vector<double> numbersIn(const std::string& cell) {
  std::vector<double> numbers;
  if (cell == "-") return numbers;
  std::istringstream stream(cell);
  for (double number = 0; stream >> number;) numbers.push_back(number);
  // "1 2 x" stops at the x before the end of the text and fails; "1 2" runs out of text and
  // passes.
  if (!stream.eof()) fail("\"{}\" is not a list of numbers", cell);
  return numbers;
}

}  // namespace bake
