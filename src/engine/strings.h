#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

std::string replaceAll(std::string text, std::string_view from, std::string_view to);

// The runs between separators; empty runs yield nothing.
std::vector<std::string_view> split(std::string_view text, char separator);

// Nothing unless the whole text is one whole number that fits.
std::optional<std::int64_t> parseInteger(std::string_view text);

// Nothing unless the whole text is one finite decimal number.
std::optional<double> parseNumber(std::string_view text);

// For a part of an address: all but letters, digits and "-._~" becomes %XX.
std::string percentEncode(std::string_view text);

}  // namespace engine
