#include "backbone/packages.h"

#include <fmt/format.h>

#include <utility>

#include "backbone/digest.h"
#include "backbone/server_config.h"
#include "backbone/unzip.h"
#include "engine/files.h"
#include "promotion/package_index.h"
#include "promotion/storage.h"

namespace backbone {
namespace {

namespace fs = std::filesystem;

// The package of this id is unpacked from the game's own resources.
constexpr std::string_view kDefaultCarousel = "defaultcarousel";
constexpr std::string_view kDefaultCarouselCopy = "defaultcarousel.zip";
constexpr std::string_view defaultCarouselFileLocation = "carousel/defaultcarousel.zip";

constexpr engine::Milliseconds kZipDeletionDelay = 100;
constexpr engine::Milliseconds kTurnWait = 1000;

bool isFile(const fs::path& path) {
  std::error_code ignored;
  return fs::is_regular_file(path, ignored);
}

}  // namespace

std::string generateDataKey(std::string_view bytes, const KeyRecipe& recipe) {
  const std::string digest = md5Hex(bytes);
  return digest.empty() ? "" : saltedKey(recipe, digest);
}

bool validateXMLandImagesPresentForNewsOrCarousel(const fs::path& folder) {
  const auto index = promotion::loadIndex(folder / promotion::kIndexFile, "en");
  if (!index) return false;
  for (const promotion::IndexItem& item : *index) {
    for (const std::string& img : item.images) {
      if (!promotion::staysInsideFolder(img) || !isFile(folder / img)) return false;
    }
  }
  return true;
}

Packages::Packages(engine::Engine& engine, Server server, std::string market)
    : engine_(engine),
      server_(std::move(server)),
      market_(std::move(market)),
      fileDirectory_(promotion::storageDirectory(engine.platform, market_)) {}

void Packages::getNewsOrCarouselContents(const std::string& id, const std::string& key,
                                         OnSuccess onSuccess, OnFail onFail) {
  start({id, key, std::move(onSuccess), std::move(onFail)});
}

void Packages::getContentKey(const std::string& id, OnSuccess onKey, OnFail onFail) {
  start({.id = id, .onSuccess = std::move(onKey), .onFail = std::move(onFail), .keyGenMode = true});
}

void Packages::start(Fetch fetch) {
  if (!isPackageId(fetch.id)) return fail(fetch, "I cannot open the zip file - path failed.");
  // The stored configuration and a newer one may name the same package. Two fetches would share
  // their files, so the second waits its turn, and then seldom has anything left to do.
  if (!underWay_.insert(fetch.id).second) {
    engine_.timeline.after(kTurnWait, [this, fetch] {
      const bool arrived = !fetch.keyGenMode && validateNewsOrCarouselContents(fetch.id);
      arrived ? fetch.onSuccess(fetch.id) : start(fetch);
    });
    return;
  }
  engine_.print(fmt::format("BACKBONE: Downloading {} from server...", fetch.id));
  fetch.startedAt = engine_.timeline.now();
  if (server_.BACKBONE_LOCATION.empty()) return readDownload(fetch);

  std::error_code ignored;
  fs::create_directories(fileDirectory_, ignored);
  engine_.platform.network.download(
      fmt::format("{}zippackages/{}.zip", server_.BACKBONE_LOCATION, fetch.id), zipOf(fetch.id),
      [this, fetch](const engine::HttpResponse&) { readDownload(fetch); });
}

// Whatever the network reported, what counts is the file on disk.
void Packages::readDownload(const Fetch& fetch) {
  const fs::path zip = zipOf(fetch.id);
  if (!isFile(zip)) return fail(fetch, "I cannot open the zip file - file OPEN failed.");
  engine_.background.run(
      [zip, recipe = server_.contentKey]() -> std::optional<std::string> {
        const std::optional<std::string> bytes = engine::readFile(zip);
        // An empty file is a download that never arrived, not a package with a key.
        if (!bytes || bytes->empty()) return std::nullopt;
        return generateDataKey(*bytes, recipe);
      },
      [this, fetch](const std::optional<std::string>& key) {
        key ? testKey(fetch, *key) : fail(fetch, "I cannot read the zip file.");
      });
}

void Packages::testKey(const Fetch& fetch, const std::string& actualKey) {
  if (market_ == "apple") keepZipOutOfBackup(fetch.id);
  if (actualKey.empty()) engine_.print("BACKBONE: FAIl: Generate DATA KEY h");
  if (fetch.keyGenMode) {
    underWay_.erase(fetch.id);
    return fetch.onSuccess(actualKey);
  }
  if (!isValidKeySyntax(fetch.key) || fetch.key != actualKey) {
    return fail(fetch, "invalid data key provided.");
  }
  engine_.print(fmt::format("BACKBONE: It took approx {:.3f} seconds to download {}",
                            (engine_.timeline.now() - fetch.startedAt) / 1000, fetch.id));
  uncompressLocalContent(fetch);
}

void Packages::uncompressLocalContent(const Fetch& fetch) {
  const fs::path zip = fetch.id == kDefaultCarousel ? defaultCarouselZip() : zipOf(fetch.id);
  engine_.background.run(
      [zip, directory = fileDirectory_, id = fetch.id]() -> std::optional<std::string> {
        if (!unzipPackage(zip, directory, id)) return "Unzip failed.";
        if (validateXMLandImagesPresentForNewsOrCarousel(directory / id)) return std::nullopt;
        return "the file was unzippped but the content was invalid.";
      },
      [this, fetch](const std::optional<std::string>& failure) {
        failure ? fail(fetch, *failure) : accept(fetch);
      });
}

void Packages::accept(const Fetch& fetch) {
  fetch.onSuccess(fetch.id);
  if (market_ == "apple") {
    const auto refusal = engine_.platform.host.excludeFromBackup(fileDirectory_ / fetch.id);
    engine_.print(fmt::format("BACKBONE: ({}) sync to iCloud status: {}", fetch.id,
                              refusal.value_or("excluded")));
  }
  engine_.timeline.after(kZipDeletionDelay, [this, id = fetch.id] {
    deleteZipFileOnly(id);
    underWay_.erase(id);
  });
}

void Packages::fail(const Fetch& fetch, const std::string& message) {
  deleteZipAndContents(fetch.id);
  underWay_.erase(fetch.id);
  fetch.onFail(message, fetch.id);
}

bool Packages::validateNewsOrCarouselContents(const std::string& id) const {
  return isPackageId(id) && validateXMLandImagesPresentForNewsOrCarousel(fileDirectory_ / id);
}

fs::path Packages::zipOf(const std::string& id) const {
  return fileDirectory_ / fmt::format("server_{}.zip", id);
}

// Windows Phone unpacks only what lies in the storage directory.
fs::path Packages::defaultCarouselZip() const {
  fs::path resource = engine_.platform.directories.resources / defaultCarouselFileLocation;
  if (engine_.platform.system.platform != "WinPhone") return resource;
  fs::path copy = fileDirectory_ / kDefaultCarouselCopy;
  std::error_code ignored;
  fs::copy_file(resource, copy, fs::copy_options::overwrite_existing, ignored);
  return copy;
}

void Packages::keepZipOutOfBackup(const std::string& id) const {
  const auto refusal = engine_.platform.host.excludeFromBackup(zipOf(id));
  engine_.print(fmt::format("BACKBONE: {} iCloud sync for: server_{}.zip, msg: {}",
                            refusal ? "*ERROR* -> Unable to stop" : "Successfully stopped", id,
                            refusal.value_or("")));
}

void Packages::deleteZipFileOnly(const std::string& id) const {
  std::error_code ignored;
  fs::remove(zipOf(id), ignored);
  if (id == kDefaultCarousel) fs::remove(fileDirectory_ / kDefaultCarouselCopy, ignored);
}

void Packages::deleteZipAndContents(const std::string& id) const {
  if (!isPackageId(id)) return;
  deleteZipFileOnly(id);
  std::error_code ignored;
  if (fs::is_directory(fileDirectory_ / id, ignored)) fs::remove_all(fileDirectory_ / id, ignored);
}

}  // namespace backbone
