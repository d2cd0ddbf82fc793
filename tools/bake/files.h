#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

namespace bake {

using Path = std::filesystem::path;

// Gives up on the resource in hand; the oven reports why and goes on with the others.
template <typename... Arguments>
[[noreturn]] void fail(fmt::format_string<Arguments...> reason, Arguments&&... arguments) {
  throw std::runtime_error(fmt::format(reason, std::forward<Arguments>(arguments)...));
}

std::string load(const Path& file);

// Makes the folder if need be. No reader sees half a file, even with several bakes running.
void store(const Path& file, std::string_view content);

// A name beside the file that no other thread or process uses.
Path scratchNameFor(const Path& file);

// Relative to the folder and sorted; none if there is no such folder.
std::vector<Path> filesUnder(const Path& folder);

// The rows of a tab-separated table, without empty lines and those that begin with '#'.
using Row = std::vector<std::string>;
std::vector<Row> loadTable(const Path& file, std::size_t columns);

// A cell of numbers separated by spaces; "-" holds none.
std::vector<double> numbersIn(const std::string& cell);

}  // namespace bake
