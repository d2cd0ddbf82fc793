/*
 * Reads source files, splits each at its includes and keeps the pieces in memory with a
 * fingerprint. The fingerprint of an included file goes into that of the file including it, so a
 * change deep down reaches all those above. Expanding a file joins the kept pieces again, with the
 * included texts between them.
 */
#include "bake/sources.h"

#include <algorithm>

#include <pugixml.hpp>

#include "bake/oven.h"

namespace bake {
namespace {

constexpr int kDeepestInclude = 16;

struct IncludeSyntax {
  std::string_view opening;
  char last;
};

constexpr IncludeSyntax kSvgInclude{"<xi:include href=\"", '>'};
constexpr IncludeSyntax kCsoundInclude{"#include \"", '\n'};

// The renderer would report a line of the expanded text, which helps nobody.
void requireWellFormed(const Path& file, const std::string& text) {
  pugi::xml_document document;
  const pugi::xml_parse_result result = document.load_string(text.c_str());
  if (result) return;
  const auto line = 1 + std::ranges::count(std::string_view(text).substr(0, result.offset), '\n');
  fail("{}:{}: {}", file.string(), line, result.description());
}

}  // namespace

std::string Sources::expanded(const Path& file) const {
  const Source& source = read(file);
  // There is always one piece more than there are includes, even if it is empty.
  std::string text = source.pieces.front();
  for (std::size_t index = 0; index < source.includes.size(); ++index) {
    text += expanded(source.includes[index]);
    text += source.pieces[index + 1];
  }
  return text;
}

const Sources::Source& Sources::read(const Path& file, int depth) const {
  // The mutex is recursive because read calls itself while holding it. The reference returned
  // outlives the lock: a map does not move its entries, and none is replaced once stored.
  const std::lock_guard lock(mutex_);
  if (const auto known = sources_.find(file); known != sources_.end()) return known->second;
  // A file is stored only after its includes, so a cycle never meets a known entry and is stopped
  // here at depth 17.
  if (depth > kDeepestInclude) fail("{} includes itself", file.string());

  const std::string text = load(folder_ / file);
  const bool isSvg = file.extension() == ".svg";
  if (isSvg) requireWellFormed(folder_ / file, text);
  const auto [opening, last] = isSvg ? kSvgInclude : kCsoundInclude;

  Source source;
  std::string ingredients = text;
  std::size_t done = 0;
  for (std::size_t at = 0; (at = text.find(opening, done)) != std::string::npos;) {
    const std::size_t name = at + opening.size();
    source.pieces.push_back(text.substr(done, at - done));
    source.includes.emplace_back(text.substr(name, text.find('"', name) - name));
    ingredients += read(source.includes.back(), depth + 1).fingerprint;
    // Goes on after the directive's last character. If that is missing, npos is cut down to the
    // last index and done becomes the size of the text.
    done = std::min(text.find(last, name), text.size() - 1) + 1;
  }
  source.pieces.push_back(text.substr(done));
  source.fingerprint = fingerprintOf(ingredients);
  return sources_[file] = std::move(source);
}

}  // namespace bake
