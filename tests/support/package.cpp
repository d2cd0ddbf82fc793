/*
 * Builds zip archives and plain files for tests and lists what a folder holds. An archive is
 * written to a temporary folder, read back and handed out as bytes.
 */
#include "support/package.h"

#include <zip.h>

#include <algorithm>
#include <fstream>

#include "engine/files.h"
#include "support/test_machine.h"

namespace support {

std::string zipOf(const std::vector<ZipEntry>& entries) {
  const TemporaryDirectory directory;
  const std::filesystem::path file = directory.path() / "package.zip";
  zip_t* archive = zip_open(file.c_str(), ZIP_CREATE, nullptr);
  for (const ZipEntry& entry : entries) {
    // Libzip keeps a pointer to the content and reads it in zip_close, so the entries must stay
    // unchanged until then.
    zip_source_t* source =
        zip_source_buffer(archive, entry.content.data(), entry.content.size(), 0);
    const zip_int64_t index = zip_file_add(archive, entry.name.c_str(), source, 0);
    if (index < 0) zip_source_free(source);  // the name is taken
    // The upper 16 bits hold the Unix mode, which lets an entry pose as something other than a
    // regular file, such as a link.
    zip_file_set_external_attributes(archive, index, 0, ZIP_OPSYS_UNIX, (entry.type | 0644) << 16);
  }
  zip_close(archive);
  return engine::readFile(file).value_or("");
}

void writeFile(const std::filesystem::path& file, const std::string& content) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << content;
}

std::vector<std::string> filesIn(const std::filesystem::path& directory) {
  std::vector<std::string> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(directory)) {
    files.push_back(entry.path().lexically_relative(directory));
  }
  std::sort(files.begin(), files.end());
  return files;
}

}  // namespace support
