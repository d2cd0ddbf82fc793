#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

std::optional<std::string> readFile(const std::filesystem::path& file);

// All or nothing: whatever happens, the file holds either its old content or the new.
bool writeFileAtomically(const std::filesystem::path& file, std::string_view content);

}  // namespace engine
