#pragma once

#include <filesystem>
#include <string_view>

#include "engine/platform.h"

namespace promotion {

// Where packages are kept, as an absolute path. Apple wants what can be fetched again among the
// caches.
std::filesystem::path storageDirectory(const engine::Platform& platform, std::string_view market);

// Whether a name from a package, joined to a folder, names something inside that folder.
bool staysInsideFolder(std::string_view name);

}  // namespace promotion
