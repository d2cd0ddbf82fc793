/*
 * Turns a language's table into a map from number to text, and answers a failed lookup with a
 * bracketed notice instead of an error.
 */
#include "main/state/messages.h"

#include <fmt/core.h>

#include "engine/strings.h"

namespace halden {

Messages::Messages(std::string_view table) {
  for (const std::string_view line : engine::split(table, '\n')) {
    const std::size_t tab = line.find('\t');
    const auto id = engine::parseInteger(line.substr(0, tab));
    // The tab must be checked before the text is cut: npos + 1 is 0, which would take the whole
    // line as text.
    if (!id || tab == std::string_view::npos) continue;
    texts_[static_cast<int>(*id)] =
        engine::replaceAll(std::string(line.substr(tab + 1)), "\\n", "\n");
  }
}

std::string Messages::getText(std::optional<TextId> id) const {
  return id ? textNumbered(id->number()) : "[No ID provided]";
}

std::string Messages::textNumbered(int number) const {
  const auto found = texts_.find(number);
  if (found == texts_.end()) return fmt::format("[No text found for ID={}]", number);
  return found->second;
}

}  // namespace halden
