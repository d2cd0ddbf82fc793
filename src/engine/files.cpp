/*
 * Reads a file whole into a string, and replaces a file by writing a neighbour with `.tmp` added
 * to its name and renaming that over the target.
 */
#include "engine/files.h"

#include <unistd.h>

#include <array>
#include <cstdio>
#include <memory>

namespace engine {
namespace {

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

File open(const std::filesystem::path& path, const char* mode) {
  return {std::fopen(path.c_str(), mode), std::fclose};
}

bool writeToDisk(const std::filesystem::path& path, std::string_view content) {
  const File file = open(path, "wbe");
  return file && std::fwrite(content.data(), 1, content.size(), file.get()) == content.size() &&
         std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0;
}

}  // namespace

std::optional<std::string> readFile(const std::filesystem::path& file) {
  const File stream = open(file, "rbe");
  if (!stream) return std::nullopt;
  std::string content;
  std::array<char, 16384> block;
  while (const std::size_t count = std::fread(block.data(), 1, block.size(), stream.get())) {
    content.append(block.data(), count);
  }
  // fread answers 0 at the end and on an error alike, so a read cut short is told apart only here.
  if (std::ferror(stream.get())) return std::nullopt;
  return content;
}

bool writeFileAtomically(const std::filesystem::path& file, std::string_view content) {
  const std::filesystem::path temporary = file.string() + ".tmp";
  // The data is synced before the rename, or a crash could leave the name on an incomplete file.
  if (writeToDisk(temporary, content) && std::rename(temporary.c_str(), file.c_str()) == 0) {
    return true;
  }
  unlink(temporary.c_str());
  return false;
}

}  // namespace engine
