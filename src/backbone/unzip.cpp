#include "backbone/unzip.h"

#include <sys/stat.h>
#include <zip.h>

#include <array>
#include <fstream>
#include <memory>
#include <string_view>

#include "promotion/storage.h"

namespace backbone {
namespace {

namespace fs = std::filesystem;

using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;
using Entry = std::unique_ptr<zip_file_t, decltype(&zip_fclose)>;

// Links and devices show only in the file mode that Unix tools record.
bool isFileOrFolder(zip_t* archive, zip_uint64_t index) {
  zip_uint8_t system = 0;
  zip_uint32_t attributes = 0;
  if (zip_file_get_external_attributes(archive, index, 0, &system, &attributes) != 0) return false;
  const zip_uint32_t type = (attributes >> 16) & S_IFMT;
  return type == 0 || type == S_IFREG || type == S_IFDIR;
}

// Counts the bytes as they come, since the sizes that a zip declares may lie.
bool extractFile(zip_t* archive, zip_uint64_t index, const fs::path& file, std::uint64_t& total) {
  const Entry entry(zip_fopen_index(archive, index, 0), zip_fclose);
  std::ofstream out(file, std::ios::binary);
  if (!entry || !out) return false;
  std::array<char, 65536> block;
  while (const zip_int64_t count = zip_fread(entry.get(), block.data(), block.size())) {
    if (count < 0) return false;
    total += count;
    if (total > kMostUnpackedBytes) return false;
    out.write(block.data(), count);
  }
  return out.flush().good();
}

bool extractEntry(zip_t* archive, zip_uint64_t index, std::string_view prefix,
                  const fs::path& folder, std::uint64_t& total) {
  const char* storedName = zip_get_name(archive, index, 0);
  std::string_view name = storedName ? storedName : "";
  if (!name.starts_with(prefix) || !isFileOrFolder(archive, index)) return false;
  name.remove_prefix(prefix.size());
  if (name.empty()) return true;
  if (!promotion::staysInsideFolder(name)) return false;

  const fs::path target = folder / name;
  std::error_code error;
  fs::create_directories(target.parent_path(), error);
  return !error && (name.ends_with('/') || extractFile(archive, index, target, total));
}

bool extractAll(const fs::path& zip, const std::string& id, const fs::path& folder) {
  const Archive archive(zip_open(zip.c_str(), ZIP_RDONLY, nullptr), zip_discard);
  if (!archive) return false;
  const zip_int64_t entries = zip_get_num_entries(archive.get(), 0);
  if (entries > kMostEntries) return false;
  std::uint64_t total = 0;
  for (zip_int64_t index = 0; index < entries; ++index) {
    if (!extractEntry(archive.get(), index, id + "/", folder, total)) return false;
  }
  return true;
}

bool replaceFolder(const fs::path& folder, const fs::path& replacement) {
  std::error_code error;
  if (fs::is_directory(folder, error)) fs::remove_all(folder, error);
  fs::rename(replacement, folder, error);
  return !error;
}

}  // namespace

bool unzipPackage(const fs::path& zip, const fs::path& directory, const std::string& id) {
  // No package id has a dot, so this is never taken for a package.
  const fs::path staging = directory / (id + ".unpacking");
  std::error_code ignored;
  fs::remove_all(staging, ignored);
  const bool unpacked = fs::create_directory(staging, ignored) && extractAll(zip, id, staging) &&
                        replaceFolder(directory / id, staging);
  fs::remove_all(staging, ignored);
  return unpacked;
}

}  // namespace backbone
