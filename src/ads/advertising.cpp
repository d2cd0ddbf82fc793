/*
 * Decides which ad networks are usable, keeps them in order of preference, starts them and logs
 * each step. configAdEngine() has to come first, because it builds the adapters, and a key without
 * an adapter is dropped from the priority lists. Each change of a list ends by starting whatever
 * on it has not been started. The adapters get this object as their books, so their log lines and
 * reports come back here. Delays arrive in milliseconds and are kept in seconds.
 */
#include "ads/advertising.h"

#include <fmt/format.h>

#include <utility>

#include "ads/chartboost.h"
#include "ads/vungle.h"
#include "engine/strings.h"

namespace ads {
namespace {

constexpr std::size_t kOlderLogLength = 3000;

// A network with an adapter class of its own needs a line here; the others run on their profile
// alone.
std::unique_ptr<AdNetwork> makeAdapter(AdNetwork::Context context) {
  if (context.profile.key == "chartboost") return std::make_unique<Chartboost>(std::move(context));
  if (context.profile.key == "vungle") return std::make_unique<Vungle>(std::move(context));
  return std::make_unique<AdNetwork>(std::move(context));
}

// The keys "revmob" and "vungle" give "#1->revmob, #2->vungle"; an empty list gives an empty
// string.
std::string summaryOf(const std::vector<std::string>& keys) {
  std::string summary;
  for (std::size_t i = 0; i < keys.size(); ++i) {
    summary += fmt::format("{}#{}->{}", i == 0 ? "" : ", ", i + 1, keys[i]);
  }
  return summary;
}

}  // namespace

Advertising::Advertising(engine::Engine& engine, Sdk& sdk, engine::Log& console)
    : engine_(engine), sdk_(sdk), console_(console) {}

void Advertising::log(std::string_view message) {
  console_.print(message);
  // The newest message goes in front and at most 3000 characters of the older log are kept, so the
  // text cannot grow without end. The view into devlogs is still valid here, as the new string is
  // complete before it is assigned.
  devlogs =
      fmt::format("\n{}\n=={}", message, std::string_view(devlogs).substr(0, kOlderLogLength));
}

void Advertising::logHeading(std::string_view heading) {
  const std::string rule(50, '-');
  log("\n" + rule);
  log(heading);
  log(rule + "\n");
}

void Advertising::configAdEngine(AdsConfigs adsConfigs) {
  logHeading("ADS.configAdEngine: The module is being configured!");
  configs_ = std::move(adsConfigs);
  initialDelayBetweenAds = configs_.initialDelay / 1000;
  delayBetweenAds = configs_.ongoingDelay / 1000;
  PellwynNewsFrequency = configs_.showNewsEveryXad;

  Accounts& accounts = configs_.accounts;
  // This must precede the loop below, which looks accounts up by profile key. The "revmod" account
  // replaces one already under "revmob"; parsePriorities() makes the same change of key in the
  // lists.
  if (configs_.RUN_QORSDK_COMPATIBLE && accounts.contains("revmod")) {
    accounts["revmob"] = accounts["revmod"];
  }
  // Adapters hold a reference to their profile, so these profiles must outlive them.
  for (const Profile& profile : networkProfiles()) {
    const auto account = accounts.find(profile.key);
    if (account != accounts.end()) addNetwork(profile, account->second);
  }

  // The adapters must exist by now, or every key would be discarded. This also starts the listed
  // networks, ahead of startAdEngine().
  reconfigAdsNetworkPriority(configs_.networkPriorityString, true);
  if (configs_.incentiveNetworkPriorityString) {
    reconfigAdsIncentiveNetworkPriority(*configs_.incentiveNetworkPriorityString);
  }
  // Half the delay in force, turned back into milliseconds: 60 seconds give 30000.
  armCacheSweep(currentAmbushAdDelayInEffect * 1000 / 2);
}

void Advertising::addNetwork(const Profile& profile, const NetworkIds& ids) {
  // A refused account leaves no adapter, so its key is later discarded from the lists like an
  // unknown one.
  if (!profile.accepts(ids, configs_.market, engine_.platform.system.platform)) return;
  auto network = makeAdapter({profile, ids, configs_.market, sdk_, *this, engine_});
  network->logConfiguration();
  networks.emplace(profile.key, std::move(network));
}

// With revmob and vungle configured, "revmod>vungle>other" gives revmob, then vungle, and logs
// that "other" is discarded. A key named twice stays in the list twice.
Advertising::PriorityList Advertising::parsePriorities(const std::string& priorityString,
                                                       std::string_view step) {
  const std::string keys = engine::replaceAll(
      engine::replaceAll(priorityString, "revmod", "revmob"), "newfacebook", "facebook");
  PriorityList list;
  for (const std::string_view key : engine::split(keys, '>')) {
    if (networks.contains(key)) {
      list.emplace_back(key);
    } else {
      log(fmt::format("ADS.{}: Discarding network {} (not configured for this build/version)", step,
                      key));
    }
  }
  return list;
}

// The old list is replaced whole. A network that is no longer on it keeps its adapter and stays
// started, and one that only changes place is not started again.
void Advertising::reconfigAdsNetworkPriority(const std::string& priorityString, bool initial) {
  networkPriorityList = parsePriorities(priorityString, "ReconfigRegular");
  log(fmt::format("ADS.ReconfigRegular: {} {}",
                  initial ? "Setting REGULAR Networks (initial)" : "Re-Setting REGULAR Networks",
                  summaryOf(networkPriorityList)));
  startNetworksThatHaveYetToBeStarted();
}

void Advertising::reconfigAdsIncentiveNetworkPriority(const std::string& priorityString) {
  incentiveNetworkPriorityList = parsePriorities(priorityString, "ReconfigReward");
  log("ADS.ReconfigReward: Setting REWARD Networks (initial) " +
      summaryOf(incentiveNetworkPriorityList));
  startNetworksThatHaveYetToBeStarted();
}

void Advertising::startNetworksThatHaveYetToBeStarted() {
  log("ADS.StartNetworksThatHaveYetToBeStarted: here we go....");
  for (const std::string& key : networkPriorityList) {
    // at() finds every key, since parsePriorities() lets only those with an adapter into the
    // lists.
    AdNetwork& network = *networks.at(key);
    if (!network.INITIATED()) network.startNetwork(true);
  }
  for (const std::string& key : incentiveNetworkPriorityList) {
    AdNetwork& network = *networks.at(key);
    // A network started for regular ads has preloaded only one of those, so its rewarded ad is
    // asked for here. One not yet started has no operations, skips this and preloads its rewarded
    // ad in startNetwork(false); with the two lines swapped it would preload twice. Running
    // networks are asked again on each call.
    if (network.hasOperations()) network.PRELOAD_INCENTIVE_AD();
    if (!network.INITIATED()) network.startNetwork(false);
  }
}

void Advertising::startAdEngine() {
  logHeading(fmt::format("ADS: Firing up all {} REGULAR Ad Engines!", networkPriorityList.size()));
  ENGINE_STARTED = true;
  // The start stands in for a last ad, so that the initial delay has a moment to count from.
  lastAdShownOn = now();
  currentAmbushAdDelayInEffect = initialDelayBetweenAds;
  startNetworksThatHaveYetToBeStarted();
}

// With delays of 60 and 120 seconds and 120 in force, a call with 30000 and 90000 puts 90 in
// force; had 75 been in force, it would stay. If both old delays are equal, the initial one is
// taken to be in force.
void Advertising::reconfigAdsTimerDelays(engine::Milliseconds initial,
                                         engine::Milliseconds ongoing) {
  // A delay in force that a failure or a suspension has changed runs out as it is.
  if (currentAmbushAdDelayInEffect == initialDelayBetweenAds) {
    currentAmbushAdDelayInEffect = initial / 1000;
  } else if (currentAmbushAdDelayInEffect == delayBetweenAds) {
    currentAmbushAdDelayInEffect = ongoing / 1000;
  }
  // Stored only now, because the comparisons above need the old delays.
  initialDelayBetweenAds = initial / 1000;
  delayBetweenAds = ongoing / 1000;
  log(fmt::format("ADS.reconfigAdsTimerDelays: Delays updated initial={}, ongoing={}",
                  initialDelayBetweenAds, delayBetweenAds));
  log(fmt::format("ADS.reconfigAdsTimerDelays: \tUPDATED delayBetweenAds {}", delayBetweenAds));
  log(fmt::format("ADS.reconfigAdsTimerDelays: \tUPDATED initialDelayBetweenAds {}",
                  initialDelayBetweenAds));
}

void Advertising::reconfigAdsNewsFrequency(int everyXad) {
  // A negative number leaves the frequency as it was, while zero is stored; the log gives the
  // value in force either way.
  if (everyXad >= 0) PellwynNewsFrequency = everyXad;
  log(fmt::format("ADS.reconfigAdsNewsFrequency: UPDATED ads.PellwynNewsFrequency {}",
                  PellwynNewsFrequency));
  log(fmt::format("ADS.reconfigAdsNewsFrequency: PWAD updated to {}", PellwynNewsFrequency));
}

void Advertising::devDumpToLog() {
  const auto describe = [this](const PriorityList& list) {
    PriorityList described;
    for (const std::string& key : list) {
      described.push_back(key + (networks.at(key)->INITIATED() ? " (started)" : " (not started)"));
    }
    return summaryOf(described);
  };
  log(fmt::format(
      "ADS.devDumpToLog: PWAD every {} ads, {} since the last; last ad at {}; AMBUSH delay {}s; "
      "market {}\n  REGULAR: {}\n  REWARD: {}",
      PellwynNewsFrequency, adCountSinceLastPellwynNews, lastAdShownOn,
      currentAmbushAdDelayInEffect, configs_.market, describe(networkPriorityList),
      describe(incentiveNetworkPriorityList)));
}

}  // namespace ads
