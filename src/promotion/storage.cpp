/*
 * Chooses the root folder for packages and vets the names found in them.
 */
#include "promotion/storage.h"

#include <algorithm>

#include "engine/strings.h"

namespace promotion {

std::filesystem::path storageDirectory(const engine::Platform& platform, std::string_view market) {
  const engine::Directories& directories = platform.directories;
  // Selects the overload that reports failure here instead of throwing.
  std::error_code ignored;
  return std::filesystem::absolute(market == "apple" ? directories.caches : directories.documents,
                                   ignored);
}

bool staysInsideFolder(std::string_view name) {
  // A backslash separates folders on other systems.
  if (name.empty() || name.front() == '/' || name.find('\\') != std::string_view::npos)
    return false;
  // Whole steps are compared: "a/../b" is refused, "a..b" is accepted.
  const std::vector<std::string_view> steps = engine::split(name, '/');
  return std::find(steps.begin(), steps.end(), "..") == steps.end();
}

}  // namespace promotion
