#pragma once

#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <string_view>

#include "backbone/settings.h"
#include "engine/engine.h"

namespace backbone {

// The content key of a package's zip file; empty when it cannot be worked out.
std::string generateDataKey(std::string_view bytes, const KeyRecipe& recipe);

// Whether the folder has an index that parses, and every picture that the index names.
bool validateXMLandImagesPresentForNewsOrCarousel(const std::filesystem::path& folder);

// Fetches the news and carousel packages that a configuration names, and keeps them on disk.
class Packages {
 public:
  using OnSuccess = std::function<void(const std::string& id)>;
  using OnFail = std::function<void(const std::string& message, const std::string& id)>;

  Packages(engine::Engine& engine, Server server, std::string market);

  // Downloads, tests the key, unpacks and checks. A failure leaves nothing of the package.
  void getNewsOrCarouselContents(const std::string& id, const std::string& key, OnSuccess onSuccess,
                                 OnFail onFail);
  // Downloads only to learn the content key, which `onKey` gets in place of the id.
  void getContentKey(const std::string& id, OnSuccess onKey, OnFail onFail);

  bool validateNewsOrCarouselContents(const std::string& id) const;
  void deleteZipAndContents(const std::string& id) const;

 private:
  struct Fetch {
    std::string id;
    std::string key;
    OnSuccess onSuccess;
    OnFail onFail;
    bool keyGenMode = false;
    engine::Milliseconds startedAt = 0;
  };

  void start(Fetch fetch);
  void readDownload(const Fetch& fetch);
  void testKey(const Fetch& fetch, const std::string& actualKey);
  void uncompressLocalContent(const Fetch& fetch);
  void accept(const Fetch& fetch);
  void fail(const Fetch& fetch, const std::string& message);

  std::filesystem::path zipOf(const std::string& id) const;
  std::filesystem::path defaultCarouselZip() const;
  void keepZipOutOfBackup(const std::string& id) const;
  void deleteZipFileOnly(const std::string& id) const;

  engine::Engine& engine_;
  Server server_;
  std::string market_;
  std::filesystem::path fileDirectory_;
  std::set<std::string> underWay_;
};

}  // namespace backbone
