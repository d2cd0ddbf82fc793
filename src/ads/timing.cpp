/*
 * Keeps the two delays and closes the books on an ad. Both delays are in seconds and count from
 * lastAdShownOn, so one timestamp serves AMBUSH and AUTO alike. A shown or failed ad moves that
 * timestamp to now and restarts both. A suspension leaves the timestamp alone and lengthens the
 * delays on resuming.
 */
#include <fmt/format.h>

#include <utility>

#include "ads/advertising.h"

namespace ads {
namespace {

constexpr double kDisabledDelay = 99'999'999;
// After a failure the next ad is tried this many times sooner.
constexpr double kRetryHaste = 3;

}  // namespace

// With the last ad at 1000, a delay of 30 and a clock at 1010, 20 seconds remain. Zero or less
// means due.
double Advertising::secondsUntilNextDisplay() const {
  return static_cast<double>(lastAdShownOn - now()) + currentAmbushAdDelayInEffect;
}

double Advertising::secondsUntilNextAutoAdDisplay() const {
  return static_cast<double>(lastAdShownOn - now()) + currentAutoAdDelayInEffect;
}

void Advertising::resetAutoAdTimer() {
  log("ADS.ResetAutoAd: Resetting AUTO timer");
  currentAutoAdDelayInEffect = ongoingAutoDelay();
}

void Advertising::resetAmbushAdTimer() {
  log("ADS.ResetAmbushAd: Resetting AMBUSH timer");
  currentAmbushAdDelayInEffect = delayBetweenAds;
}

void Advertising::resetAllTimers() {
  log("ADS.ResetAllTimers: Resetting BOTH timers");
  resetAutoAdTimer();
  resetAmbushAdTimer();
}

// Works by a delay of about three years, not by a flag, so whatever resets the AUTO delay, such as
// the next shown ad, turns it on again.
void Advertising::disableAutoAdTimer() {
  log("ADS.DisableAutoAd: Disabling timer");
  currentAutoAdDelayInEffect = kDisabledDelay;
}

// Notes the time and nothing more; the delays run on until resumeAutoAdTimer makes up for the
// pause. Both suspend methods share suspendedTime, so a later call replaces the earlier start.
void Advertising::suspendAutoAdTimer() {
  log("ADS.SuspendAutoAd: Stopping timer");
  suspendedTime = now();
}

void Advertising::suspendAmbushAdTimer() {
  log("ADS.SuspendAmbushAd: Stopping timer");
  suspendedTime = now();
}

void Advertising::resumeAutoAdTimer() {
  if (suspendedTime == 0) {
    log("ADS.ResumeAutoAd: Restarting timer, no suspension time found so resetting entirely");
    resetAutoAdTimer();
    return resetAmbushAdTimer();
  }
  // Suspended at 1000 and resumed at 1045, both delays grow by 45 s: 30 becomes 75. The exchange
  // marks the suspension as used, so the same pause is not added twice.
  const auto seconds = static_cast<double>(now() - std::exchange(suspendedTime, 0));
  currentAmbushAdDelayInEffect += seconds;
  currentAutoAdDelayInEffect += seconds;
  log(fmt::format("ADS.ResumeAutoAd: Restarting timers, adding {}s to timers", seconds));
}

void Advertising::registerAdWasShown(std::string_view provider, std::string_view type) {
  ++adCountSinceLastPellwynNews;
  if (configs_.FUNC_CALLHOME_SAW_AD) configs_.FUNC_CALLHOME_SAW_AD(provider, type);
  restartDelays();
  endRegularAd("Housekeeping");
  log(
      fmt::format("ADS.Housekeeping: {} ads shown since last PWAD, {:.9g}s until AMBUSH ad ready, "
                  "{:.9g}s until next AUTO ad",
                  adCountSinceLastPellwynNews, currentAmbushAdDelayInEffect, ongoingAutoDelay()));
}

void Advertising::registerAdFailed(std::string_view provider, std::string_view type) {
  log("ADS.FailedAd: ERROR - This should never happen!");
  log("ADS.FailedAd: Failed to show ad so cleaning up behind it");
  log(fmt::format("  Provider: {}", provider));
  log(fmt::format("  Type: {}", type));
  if (configs_.FUNC_CALLHOME_FAILED_AD) configs_.FUNC_CALLHOME_FAILED_AD(provider, type);
  restartDelays();
  // Dividing after restartDelays keeps repeated failures from shrinking the delays further: 30 and
  // 51 s become 10 and 17 s each time.
  currentAutoAdDelayInEffect /= kRetryHaste;
  currentAmbushAdDelayInEffect /= kRetryHaste;
  endRegularAd("FailedAd");
  isShowingIncentiveAd = false;
}

std::string_view Advertising::pendingAdType() const {
  if (isShowingRegularAd) return kRegular;
  return isShowingIncentiveAd ? kReward : "Unknown";
}

void Advertising::restartDelays() {
  lastAdShownOn = now();
  resetAmbushAdTimer();
  resetAutoAdTimer();
}

void Advertising::endRegularAd(std::string_view step) {
  log(fmt::format("ADS.{}: isShowingRegularAd {}", step,
                  isShowingRegularAd ? "TRUE -> FALSE " : "FALSE -> FALSE"));
  isShowingRegularAd = false;
}

}  // namespace ads
