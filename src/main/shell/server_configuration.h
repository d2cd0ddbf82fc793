#pragma once

#include <optional>

#include "ads/advertising.h"
#include "backbone/packages.h"
#include "backbone/server_config.h"
#include "carousel/settings.h"
#include "main/hud/context.h"
#include "news/news.h"

namespace halden {

// Keeps the newest valid configuration of the server in force, from one run to the next.
class ServerConfiguration : private Context {
 public:
  // What a configuration can change.
  struct Targets {
    backbone::BackboneInfo& backboneInfo;
    carousel::CarouselSettings& carouselSettings;
    std::optional<news::News>& news;
    std::optional<ads::Advertising>& ads;
  };

  ServerConfiguration(const Context& context, Targets targets);

  // An answer of the server, taken if it is newer and valid.
  void offer(const std::string& version, const std::string& content);
  // The saved one, at start. Packages that have gone missing are fetched again.
  void applyStored();

 private:
  void processServerConfigurations(std::int64_t version, const std::string& content);
  void applyNews(const backbone::ServerConfig& entries, news::NewsSettings& settings);
  void applyCarousel(const backbone::ServerConfig& entries);
  backbone::Packages::OnFail logFailure(std::string_view kind) const;

  Targets targets_;
  backbone::Packages packages_;
};

}  // namespace halden
