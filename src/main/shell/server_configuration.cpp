/*
 * Puts a versioned configuration text in force, whether it has just come from the server or was
 * kept in the saved game. Both ways lead to processServerConfigurations(), which validates the
 * text, stores it, hands its entries to news, ads and carousel, and saves the game. News and
 * carousel name a package by id, and that id reaches their settings when the package is found to
 * be here or has arrived; until then the former one stays.
 */
#include "main/shell/server_configuration.h"

#include <fmt/core.h>

#include "backbone/key_generation.h"
#include "engine/strings.h"

namespace halden {
namespace {

// The news is wanted for the title screen, so it gets the line first.
constexpr Milliseconds kCarouselDelay = 15'000;

// The two delays are taken as a pair: with AD_FREQUENCY_INITIAL alone, neither changes. The
// priority list and the news frequency each stand on their own.
void applyAds(const backbone::ServerConfig& entries, ads::Advertising& advertising) {
  const auto initial = entries.integer("AD_FREQUENCY_INITIAL");
  const auto ongoing = entries.integer("AD_FREQUENCY_ONGOING");
  if (initial && ongoing) advertising.reconfigAdsTimerDelays(*initial, *ongoing);
  if (entries.has("AD_NETWORK_PRILIST"))
    advertising.reconfigAdsNetworkPriority(entries.text("AD_NETWORK_PRILIST"));
  if (const auto every = entries.integer("AD_FREQUENCY_NEWS"))
    advertising.reconfigAdsNewsFrequency(*every);
}

}  // namespace

// Targets holds references, so the objects behind them must outlive this one, along with any timer
// or download it has started.
ServerConfiguration::ServerConfiguration(const Context& context, Targets targets)
    : Context(context), targets_(targets), packages_(engine, config.server, config.targetStore) {}

void ServerConfiguration::offer(const std::string& version, const std::string& content) {
  const std::optional<double> number = engine::parseNumber(version);
  const std::int64_t inForce = game.stored.serverConfigVersion;
  // An equal version is refused too: with 7 in force, 7 and 6.5 are ignored and 8 goes on.
  if (!number || content.empty()) {
    print("SERVER CONFIG: I got bad data from the PW server! Ugh!.. not doing anythign with it.");
  } else if (*number <= static_cast<double>(inForce)) {
    print(
        fmt::format("SERVER CONFIG: Weird: we got v={} from server but we have it already (or "
                    "something newer) ... I'll ignore it.",
                    *number));
  } else {
    print(fmt::format("SERVER CONFIG: We received new configs v={} (we had v= {})", *number,
                      inForce));
    // A version that is no whole number will not pass the validation.
    processServerConfigurations(engine::parseInteger(version).value_or(0), content);
  }
}

void ServerConfiguration::applyStored() {
  const ServiceState stored = game.stored;
  if (stored.serverConfigVersion == 0) return;
  targets_.backboneInfo.CURRENT_SERVER_CONFIGS = stored.serverConfigVersion;
  processServerConfigurations(stored.serverConfigVersion, stored.serverConfigContent);
}

void ServerConfiguration::processServerConfigurations(std::int64_t version,
                                                      const std::string& content) {
  print("SERVER CONFIG: Processing server configs.");
  const backbone::KeyRecipe& recipe = config.server.configKey;
  // Has to be known before the parsing, since the key check is skipped in this mode.
  const bool keyGenMode =
      backbone::determineIfKeyGenMode(config.system, backbone::splitServerString(content));
  const auto entries = backbone::parseAndValidateServerData(
      content, recipe, engine.platform.log,
      keyGenMode ? backbone::KeyCheck::skipped : backbone::KeyCheck::made);
  if (!entries)
    return print("SERVER CONFIG: I could not validate the server configs. Not keeping them.");
  // Key generation ends here: the entries, whose key was not checked, are neither stored nor
  // applied.
  if (keyGenMode)
    return backbone::generateFullCodes(*entries, recipe, packages_, engine.platform.log);

  print(fmt::format(
      "SERVER CONFIG: Config #{} is validated and CORE configs are within expected thresholds!",
      entries->text("NEW_SERVER_CONFIG")));
  // Reached with validated entries outside key generation, so a refused text leaves the stored one
  // as it was.
  game.stored.serverConfigVersion = version;
  game.stored.serverConfigContent = content;
  targets_.backboneInfo.CURRENT_SERVER_CONFIGS = version;
  if (targets_.news) applyNews(*entries, targets_.news->newsSettings);
  if (targets_.ads) applyAds(*entries, *targets_.ads);
  applyCarousel(*entries);
  shell.saveGame();
}

void ServerConfiguration::applyNews(const backbone::ServerConfig& entries,
                                    news::NewsSettings& settings) {
  if (const auto seconds = entries.integer("NEWSLIST_SEC_DELTA"))
    settings.newsSecondsInBetween = *seconds;
  const std::string id = entries.text("NEWSLIST_ID");
  // Without an id the present news stays, though the interval above may have changed.
  if (id.empty()) return;
  if (packages_.validateNewsOrCarouselContents(id)) {
    print(fmt::format("SERVER CONFIG: I already have the news ({}).", id));
    settings.NEWSLIST_ID = id;
    return;
  }
  // A newly fetched set starts again from the default index, and the date is put far back so that
  // the last display of the old set does not delay it. A package that was already here keeps the
  // player's place.
  const auto onArrival = [this, &settings](const std::string& arrived) {
    print(fmt::format("SERVER CONFIG: NEW NEWS/PWADS loaded! ({}).", arrived));
    settings.NEWSLIST_ID = arrived;
    game.stored.newsNextIndex = ServiceState().newsNextIndex;
    game.stored.newsLastDisplayDate = news::kLongAgo;
  };
  packages_.getNewsOrCarouselContents(id, entries.text("NEWSLIST_ID_KEY"), onArrival,
                                      logFailure("news"));
}

void ServerConfiguration::applyCarousel(const backbone::ServerConfig& entries) {
  const std::string id = entries.text("CAROUSEL_ID");
  if (id.empty()) return;
  if (packages_.validateNewsOrCarouselContents(id)) {
    print(fmt::format("SERVER CONFIG: I already have the caoursel ({}).", id));
    targets_.carouselSettings.CAROUSEL_ID = id;
    return;
  }
  const auto onArrival = [this](const std::string& arrived) {
    print(fmt::format("SERVER CONFIG: NEW Carousel loaded! ({}).", arrived));
    targets_.carouselSettings.CAROUSEL_ID = arrived;
  };
  // The id and the key are copied, as the entries are gone by the time the timer fires.
  timeline.after(kCarouselDelay, [this, id, key = entries.text("CAROUSEL_ID_KEY"), onArrival] {
    // Another configuration may have brought it meanwhile, and a failure now would delete it.
    if (packages_.validateNewsOrCarouselContents(id)) return onArrival(id);
    packages_.getNewsOrCarouselContents(id, key, onArrival, logFailure("carousel"));
  });
}

backbone::Packages::OnFail ServerConfiguration::logFailure(std::string_view kind) const {
  // The callback keeps kind as a view, so callers must pass text that lasts, such as the literals
  // used here.
  return [this, kind](const std::string& message, const std::string& id) {
    print(fmt::format("SERVER CONFIG: Failed to get a new {} ({}) : {}", kind, id, message));
  };
}

}  // namespace halden
