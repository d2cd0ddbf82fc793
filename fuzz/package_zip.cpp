// A package's zip. An input that is no zip is read as a listing to make one from, a name and a
// content to a line, since mutations seldom get past a zip's own structure.

#include "backbone/packages.h"
#include "backbone/unzip.h"
#include "engine/strings.h"
#include "harness.h"
#include "support/package.h"

namespace {

std::string zipOfListing(std::string_view listing) {
  std::vector<support::ZipEntry> entries;
  for (const std::string_view line : engine::split(listing, '\n')) {
    const std::string_view name = line.substr(0, line.find(' '));
    const std::string_view content = line.substr(name.size());
    entries.push_back({std::string(name), std::string(content),
                       content.ends_with('@') ? mode_t{S_IFLNK} : mode_t{S_IFREG}});
  }
  return support::zipOf(entries);
}

}  // namespace

void fuzz::tryInput(support::TestMachine& machine, const std::string& input) {
  const std::filesystem::path& root = machine.documents.path();
  const std::filesystem::path storage = root / "storage";
  support::writeFile(root / "n1.zip", input.starts_with("PK") ? input : zipOfListing(input));
  create_directory(storage);

  const bool unpacked = backbone::unzipPackage(root / "n1.zip", storage, "n1");
  backbone::validateXMLandImagesPresentForNewsOrCarousel(storage / "n1");
  for (const std::string& file : support::filesIn(root)) {
    const bool isPackage = file == "storage/n1" || file.starts_with("storage/n1/");
    require(isPackage ? unpacked && !is_symlink(root / file)
                      : file == "n1.zip" || file == "storage");
  }
}
