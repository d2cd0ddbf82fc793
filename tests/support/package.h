#pragma once

#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

namespace support {

struct ZipEntry {
  std::string name;
  std::string content;
  mode_t type = S_IFREG;
};

// The bytes of a real zip file.
std::string zipOf(const std::vector<ZipEntry>& entries);

// Makes the folders on the way.
void writeFile(const std::filesystem::path& file, const std::string& content);

// Everything below a directory, sorted, as relative paths.
std::vector<std::string> filesIn(const std::filesystem::path& directory);

}  // namespace support
