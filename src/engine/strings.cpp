/*
 * Stateless text helpers: replacing, splitting, strict number parsing and encoding for addresses.
 */
#include "engine/strings.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

namespace engine {

// The search goes on behind the inserted text, so "a" to "aa" turns "aba" into "aabaa" and ends.
// `from` must not be empty, since an empty one is found at every position and the loop would not
// end.
std::string replaceAll(std::string text, std::string_view from, std::string_view to) {
  for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

// The runs are views into the caller's text and must not outlive it.
std::vector<std::string_view> split(std::string_view text, char separator) {
  std::vector<std::string_view> runs;
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t end = std::min(text.find(separator, start), text.size());
    if (end > start) runs.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return runs;
}

std::optional<std::int64_t> parseInteger(std::string_view text) {
  std::int64_t value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // Stopping before the end means something follows the number, as in "12a"; a value too large for
  // 64 bits sets the error.
  if (error != std::errc{} || stop != end) return std::nullopt;
  return value;
}

std::optional<double> parseNumber(std::string_view text) {
  double number = 0;
  const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
  // from_chars also reads "inf" and "nan", which the last test turns away.
  if (error != std::errc() || end != text.end() || !std::isfinite(number)) return std::nullopt;
  return number;
}

std::string percentEncode(std::string_view text) {
  constexpr std::string_view kSafeMarks = "-._~";
  std::string encoded;
  for (const char character : text) {
    const auto byte = static_cast<unsigned char>(character);
    // isalnum is undefined for negative values, hence the unsigned byte; those from 128 up are
    // encoded one by one, so a UTF-8 "é" becomes %C3%A9.
    if ((byte < 128 && std::isalnum(byte)) || kSafeMarks.find(character) != std::string::npos) {
      encoded += character;
    } else {
      encoded += fmt::format("%{:02X}", byte);
    }
  }
  return encoded;
}

}  // namespace engine
