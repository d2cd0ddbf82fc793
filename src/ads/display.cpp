/*
 * Turns a game's request or a poll into one ad on screen. The timed entries check their delay and
 * end in displayAdIfCached, which takes the first ready network in priority order and falls back
 * to the news. isShowingRegularAd is held from the request until registerAdWasShown,
 * registerAdFailed or displayNewsIfYouCan clears it. Rewarded ads go through
 * displayIncentiveIfCached, with a list and a flag of their own, and wait for no delay. Both paths
 * arm a later sweep that loads what is missing.
 */
#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "ads/advertising.h"

namespace ads {
namespace {

constexpr engine::Milliseconds kSweepAfterReward = 7500;
constexpr std::string_view kWalkRule = "----------------";

}  // namespace

void Advertising::displayAutoAdIfEnoughTimeHasPassed() {
  if (!IGNORE_ALL_AD_REQUESTS) pollForAutoAd();
  // Armed even while requests are ignored, so enableAds has no poll to restart. A second call from
  // outside would start a second chain of polls.
  engine_.timeline.after(kPollPeriod, [this] { displayAutoAdIfEnoughTimeHasPassed(); });
}

void Advertising::pollForAutoAd() {
  // displayAdIfCached checks no delay, so the poll itself must not come due before AMBUSH. With 30
  // s for AMBUSH and 20 s for AUTO, AUTO becomes 31 s.
  if (currentAutoAdDelayInEffect < currentAmbushAdDelayInEffect) {
    log("ADS.AUTO: AUTO ad running before AMBUSH, correcting!");
    currentAutoAdDelayInEffect = currentAmbushAdDelayInEffect + 1;
  }
  if (!ENGINE_STARTED) return log("ADS.ShowAutoAd: Fail, ad engine not init");
  if (secondsUntilNextAutoAdDisplay() > 0) {
    return log(
        fmt::format("ADS.ShowAutoAd: Fail, {:.9g}s til AMBUSH ad rdy, {:.9g}s til AUTO ad rdy",
                    secondsUntilNextDisplay(), secondsUntilNextAutoAdDisplay()));
  }
  // The delays are left alone, so an ad held back here is still due at the first poll after the
  // checklist closes.
  if (isInChecklist) return log("ADS.ShowAutoAd: Fail, checklist open");
  log("ADS.ShowAutoAd: Success, showing ad");
  displayAdIfCached();
}

void Advertising::displayAdIfEnoughTimeHasPassed() {
  if (!ENGINE_STARTED) return log("ADS.displayAdIfEnoughTimeHasPassed: Engines not started yet");
  if (secondsUntilNextDisplay() > 0) {
    return log(fmt::format("ADS.displayAdIfEnoughTimeHasPassed: {:.9g}s before next ad",
                           secondsUntilNextDisplay()));
  }
  displayAdIfCached();
}

void Advertising::displayAdIfCached() {
  if (IGNORE_ALL_AD_REQUESTS) return;
  if (!ENGINE_STARTED) return log("ADS.DisplayCachedAd: Ad engines not started yet!");
  // registerAdFailed clears the flag, so an ad whose end was not reported costs one request and
  // the following one can go ahead.
  if (isShowingRegularAd) {
    log("ADS.DisplayCachedAd: FAIL! Already showing ad! YOU SHOULD NEVER SEE THIS!");
    return registerAdFailed("Unknown", kRegular);
  }
  isShowingRegularAd = true;
  log("ADS.DisplayCachedAd: Attempting display of ad");
  // At a frequency of 6, six ads counted by registerAdWasShown make the seventh request show the
  // news. A frequency of 0 leaves the news as the fallback below.
  if (PellwynNewsFrequency != 0 && configs_.isNewsReadyAndAvailble() &&
      adCountSinceLastPellwynNews >= PellwynNewsFrequency) {
    log("ADS.DisplayCachedAd: Showing PWAD");
    return displayNewsIfYouCan();
  }

  // Half the delay, in milliseconds: 30 s puts the sweep 15,000 ms ahead, before the next ad is
  // due.
  armCacheSweep(currentAmbushAdDelayInEffect * 1000 / 2);
  log("ADS.DisplayCachedAd: Looping REGULAR ad networks for ad to show");
  log(kWalkRule);
  const std::optional<std::string> key = firstReady(networkPriorityList, &AdNetwork::ISREADY_AD);
  if (key) {
    log(fmt::format("ADS.DisplayCachedAd: '{}' has ad, showing it!", *key));
    networks.at(*key)->SHOW_AD();
  }
  log(kWalkRule);
  // isShowingRegularAd stays set on this path, since the network's report is what ends the ad.
  if (key) return;
  log("ADS.DisplayCachedAd: No ad found, showing PWAD instead!");
  displayNewsIfYouCan();
}

// Does the bookkeeping for the news itself instead of calling registerAdWasShown, so the news does
// not count towards its own frequency. Without news, lastAdShownOn and the AMBUSH delay stay as
// they were, and a request that was due remains due.
void Advertising::displayNewsIfYouCan() {
  log("ADS.ShowPWAD: Attempting display of PWAD");
  adCountSinceLastPellwynNews = 0;
  if (configs_.isNewsReadyAndAvailble()) {
    log("ADS.ShowPWAD: Displayed PWAD");
    lastAdShownOn = now();
    configs_.displayNews();
    currentAmbushAdDelayInEffect = delayBetweenAds;
    if (configs_.FUNC_CALLHOME_SAW_AD) configs_.FUNC_CALLHOME_SAW_AD("Pellwyn", "PWAD");
  } else {
    log("ADS/ShowPWAD: No PWAD available");
  }
  isShowingRegularAd = false;
  currentAutoAdDelayInEffect = ongoingAutoDelay();
}

// Stops at the first network that says yes, so list order is priority. A key that is missing from
// networks makes at() throw.
std::optional<std::string> Advertising::firstReady(const PriorityList& list,
                                                   bool (AdNetwork::*isReady)()) {
  for (const std::string& key : list) {
    AdNetwork& network = *networks.at(key);
    if (network.hasOperations() && (network.*isReady)()) return key;
  }
  return std::nullopt;
}

// True once one listed network has started, which says nothing yet about a loaded ad. An empty
// list gives false.
bool Advertising::isRewardNetworkReady() const {
  const PriorityList& list = incentiveNetworkPriorityList;
  if (list.empty()) console_.print("ADS.isRewardNetworkReady: No REWARD networks in config, FAIL!");
  return std::any_of(list.begin(), list.end(),
                     [this](const std::string& key) { return networks.at(key)->INITIATED(); });
}

bool Advertising::isAtLeastOneRewardAdCached() {
  if (!isRewardNetworkReady()) {
    console_.print("ADS.isAtLeastOneRewardAdCached: NO! No REWARD networks activated, failing! ");
    return false;
  }
  if (!firstReady(incentiveNetworkPriorityList, &AdNetwork::ISREADY_INCENTIVE_AD)) return false;
  console_.print("ADS.isAtLeastOneRewardAdCached: YES!");
  return true;
}

void Advertising::displayIncentiveIfCached(const std::string& id, IncentiveCallback callback) {
  if (IGNORE_ALL_AD_REQUESTS) return;
  if (!ENGINE_STARTED) return log("ADS.DisplayCachedReward: Ad engines not started yet!");
  if (isShowingRegularAd || isShowingIncentiveAd) {
    log("ADS.DisplayCachedReward: FAIL! Already showing ad! YOU SHOULD NEVER SEE THIS!");
    // The type is read as an argument, before registerAdFailed clears the flags it depends on.
    return registerAdFailed("Unknown", pendingAdType());
  }
  if (!isRewardNetworkReady()) {
    return console_.print("ADS.DisplayCachedReward: FAIL! No REWARD ads cached!");
  }
  const auto key = firstReady(incentiveNetworkPriorityList, &AdNetwork::ISREADY_INCENTIVE_AD);
  if (!key) return console_.print("ADS.DisplayCachedReward: FAIL: No cached REWARD available!");
  // Set only after a ready network is found, so the exits above have nothing to undo.
  isShowingIncentiveAd = true;
  networks.at(*key)->SHOW_INCENTIVE_AD(id, std::move(callback));
  armCacheSweep(kSweepAfterReward);
}

void Advertising::armCacheSweep(engine::Milliseconds delay) {
  engine_.timeline.after(delay, [this] { masterCacheRequest(); });
}

// Asks for loads only where no ad is ready. A sweep that meets a regular ad on screen gives up and
// is not armed again here; the next request that gets as far as the networks arms another.
void Advertising::masterCacheRequest() {
  logHeading("ADS.CacheEverything: Attempting to cache all networks");
  if (isShowingRegularAd) {
    return log("ADS.CacheEverything: Not caching ad because already showing one!");
  }
  std::string ready;
  for (const std::string& key : networkPriorityList) {
    AdNetwork& network = *networks.at(key);
    if (!network.hasOperations()) {
      log(fmt::format(
          "\nADS.NOTE: {} is not initialized? Could happend if before network strt or if "
          "masterCacheRequest happens in parrelle to .reconf... Weird!\n",
          key));
    } else if (network.ISREADY_AD()) {
      ready += " " + key;
    } else {
      network.PRELOAD_AD();
    }
  }
  log(fmt::format("\nADS.CacheEverything: These REGULAR ads are cached and ready: {}\n", ready));

  ready.clear();
  for (const std::string& key : incentiveNetworkPriorityList) {
    AdNetwork& network = *networks.at(key);
    if (network.hasOperations() && !network.ISREADY_INCENTIVE_AD()) {
      network.PRELOAD_INCENTIVE_AD();
    } else {
      ready += " " + key;
    }
  }
  log(fmt::format("\nADS.CacheEverything: These REWARD ads are cached and ready: {}\n", ready));
}

}  // namespace ads
