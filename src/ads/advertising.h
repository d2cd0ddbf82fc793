#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ads/ad_network.h"

namespace ads {

// Decides when an ad is shown and whose: a network's by priority, or the house ad (PWAD).
// Two delays count from the last ad: AMBUSH for requests at game events, AUTO for the poll.
class Advertising : private Bookkeeper {
 public:
  static constexpr engine::Milliseconds kPollPeriod = 5000;

  Advertising(engine::Engine& engine, Sdk& sdk, engine::Log& console);

  // Setting up: advertising.cpp.
  void configAdEngine(AdsConfigs adsConfigs);
  void startAdEngine();
  void reconfigAdsTimerDelays(engine::Milliseconds initial, engine::Milliseconds ongoing);
  void reconfigAdsNetworkPriority(const std::string& priorityString, bool initial = false);
  void reconfigAdsNewsFrequency(int everyXad);
  void disableAds() { IGNORE_ALL_AD_REQUESTS = true; }
  void enableAds() { IGNORE_ALL_AD_REQUESTS = false; }
  void devDumpToLog();

  // Showing: display.cpp.
  void displayAutoAdIfEnoughTimeHasPassed();  // the poll; each run arms the next
  void displayAdIfEnoughTimeHasPassed();
  void displayAdIfCached();
  bool isRewardNetworkReady() const;
  bool isAtLeastOneRewardAdCached();
  // The callback runs once at most, and not at all when no ad is shown.
  void displayIncentiveIfCached(const std::string& id, IncentiveCallback callback);

  // The delays: timing.cpp.
  void resetAllTimers();
  void disableAutoAdTimer();
  void disableLastResortAdTimer() { disableAutoAdTimer(); }
  void suspendAutoAdTimer();
  void suspendAmbushAdTimer();
  void resumeAutoAdTimer();
  double secondsUntilNextDisplay() const;
  double secondsUntilNextAutoAdDisplay() const;

  bool isInChecklist = false;  // holds the poll back
  std::string devlogs;         // the latest messages, newest first

 private:
  using PriorityList = std::vector<std::string>;

  void log(std::string_view message) override;
  void registerAdWasShown(std::string_view provider, std::string_view type) override;
  void registerAdFailed(std::string_view provider, std::string_view type) override;
  void registerIncentiveOver() override { isShowingIncentiveAd = false; }
  std::string_view pendingAdType() const override;

  void logHeading(std::string_view heading);
  void addNetwork(const Profile& profile, const NetworkIds& ids);
  PriorityList parsePriorities(const std::string& priorityString, std::string_view step);
  void reconfigAdsIncentiveNetworkPriority(const std::string& priorityString);
  void startNetworksThatHaveYetToBeStarted();

  void pollForAutoAd();
  void displayNewsIfYouCan();
  std::optional<std::string> firstReady(const PriorityList& list, bool (AdNetwork::*isReady)());
  void armCacheSweep(engine::Milliseconds delay);
  void masterCacheRequest();

  void resetAutoAdTimer();
  void resetAmbushAdTimer();
  void restartDelays();
  void endRegularAd(std::string_view step);
  double ongoingAutoDelay() const { return delayBetweenAds * autoAdMultiplier; }
  std::int64_t now() const { return engine_.platform.now(); }

  engine::Engine& engine_;
  Sdk& sdk_;
  engine::Log& console_;
  AdsConfigs configs_;

  std::map<std::string, std::unique_ptr<AdNetwork>, std::less<>> networks;
  PriorityList networkPriorityList;
  PriorityList incentiveNetworkPriorityList;

  bool ENGINE_STARTED = false;
  bool IGNORE_ALL_AD_REQUESTS = false;
  bool isShowingRegularAd = false;
  bool isShowingIncentiveAd = false;
  int PellwynNewsFrequency = 6;
  int adCountSinceLastPellwynNews = 0;

  // In seconds.
  static constexpr double autoAdMultiplier = 1.7;
  double delayBetweenAds = 30;
  double initialDelayBetweenAds = 30;
  double currentAmbushAdDelayInEffect = initialDelayBetweenAds;
  double currentAutoAdDelayInEffect = ongoingAutoDelay();
  std::int64_t lastAdShownOn = 0;
  std::int64_t suspendedTime = 0;  // 0: not suspended
};

}  // namespace ads
