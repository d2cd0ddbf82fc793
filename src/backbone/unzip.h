#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace backbone {

inline constexpr std::uint64_t kMostUnpackedBytes = 64 << 20;
inline constexpr std::int64_t kMostEntries = 1000;

// Makes "<directory>/<id>" from a zip that holds nothing but plain files and folders inside
// "<id>/". All or nothing: the folder appears whole, and a zip that is refused leaves no trace.
bool unzipPackage(const std::filesystem::path& zip, const std::filesystem::path& directory,
                  const std::string& id);

}  // namespace backbone
