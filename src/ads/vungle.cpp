/*
 * Adapts a network whose readiness arrives as events instead of being asked for. onEvent sorts
 * events by type, and adAvailable and unableToPlayAd set one of two cached flags, which
 * placementOf finds from the placement ID. adEnd settles a waiting reward and reports the ad as
 * shown. In the simulator, alerts stand in for the ads and readiness is answered with yes.
 */
#include "ads/vungle.h"

#include <fmt/format.h>

namespace ads {

void Vungle::logConfiguration() {
  const std::string received = "ADS.configAdEngine: Vungle configs received ";
  log(received + "AppId: " + ids().AppID);
  log(received + "REGULAR PlacementID: " + ids().AppPlacementID);
  log(received + "REWARD PlacementID: " + ids().AppIncentivePlacementID);
}

void Vungle::show(Kind kind) {
  if (!isSimulator()) return AdNetwork::show(kind);
  if (kind.name == kInterstitial) {
    engine().alerts.show(
        {"VUNGLE REGULAR", "DEAR DEVELOPER. A regular VUNGLE ad played to completed ", {"ok!"}});
    // Reported as soon as the alert has been requested, without waiting for the button.
    return reportShown();
  }
  // Button 1 counts as a completed video; another number is reported as not completed.
  engine().alerts.show(
      {"VUNGLE INCENTIVE",
       "this is a video. Press Completed Video or Aborted video to sumlate either way...",
       {"Completed Video", "Aborted video"},
       [this](int button) { reportOutcome(button == 1); }});
}

bool Vungle::answerReadiness(Kind kind, bool isCached) const {
  const std::string question = fmt::format("Is {} ad cached? -> ", kind.word);
  say(question + (isSimulator() ? "Simulator always returns TRUE for Vungle (exception)!"
                                : fmt::to_string(isCached)));
  return isSimulator() || isCached;
}

void Vungle::onEvent(const Fields& event) {
  const std::string_view type = fieldOf(event, "type");
  if (type == "adInitialize") return say("EVENT -> Successfully initialized");
  if (type == "adStart") return say("EVENT -> Ad started");
  if (type == "adAvailable") return onAvailable(event);
  if (type == "unableToPlayAd") return onUnableToPlay(event);
  if (type == "adEnd") return onEnd(event);
  log("  EVENT -> UNKNOWN, full dump:");
  dump(event, "    ", " = ");
}

// Returns the word for the log together with a pointer to the matching flag, so that callers can
// update it directly. A null pointer means an unknown placement, and callers must test it before
// writing.
Vungle::Placement Vungle::placementOf(const Fields& event) {
  const std::string_view id = fieldOf(event, "placementID");
  // A placement that is not configured is an empty text as well, and would otherwise match an
  // event that carries no ID.
  if (id.empty()) return {};
  if (id == ids().AppPlacementID) return {regular().word, &isRegularAdCached};
  if (id == ids().AppIncentivePlacementID) return {rewarded().word, &isIncentiveAdCached};
  return {};
}

void Vungle::onAvailable(const Fields& event) {
  const Placement placement = placementOf(event);
  if (!placement.isCached) {
    say("EVENT -> adAvailable (?\?\?)");
    return log(
        fmt::format("  ***ERROR***: Placement ID unknown: {}", fieldOf(event, "placementID")));
  }
  say(placement.isCached == &isRegularAdCached ? "EVENT -> adAvailable (REGULAR)"
                                               : "EVENT -> (REWARD)");
  // Only the text "true" sets the flag, so this event can also withdraw an ad that was cached
  // before.
  const std::string_view playable = fieldOf(event, "isAdPlayable");
  *placement.isCached = playable == "true";
  log(fmt::format("  Setting cached {} ad status to {}, 'isAdPlayable' -> {}", placement.word,
                  *placement.isCached ? "TRUE" : "FALSE", playable));
}

void Vungle::onUnableToPlay(const Fields& event) {
  say("EVENT -> unableToPlayAd ");
  if (const Placement placement = placementOf(event); placement.isCached) {
    *placement.isCached = false;
    log(fmt::format("  {} ad not cached, reason: {}", placement.word, fieldOf(event, "reason")));
  } else {
    log(fmt::format("  Placement ID unknown -> {}", fieldOf(event, "placementID")));
  }
  // Reached for an unknown placement too, so the failure is reported even when no flag was
  // changed.
  reportFailed();
}

void Vungle::onEnd(const Fields& event) {
  const std::string_view placement = fieldOf(event, "placementID");
  say("EVENT -> adEnd ");
  say(incentiveCallback ? "incentiveCallback is SOMETHING" : "incentiveCallback is NIL");
  say(fmt::format("incentiveID {}, placementID {}, REWARD placement {}", incentiveID, placement,
                  ids().AppIncentivePlacementID));
  reportIncentiveOver();
  // The placement is compared as well, so a regular ad that ends while a callback is waiting does
  // not settle the reward.
  if (incentiveCallback && placement == ids().AppIncentivePlacementID) {
    say("reward!  ");
    reportOutcome(fieldOf(event, "completedView") == "true");
    say("adEnd ..... clearing incentiveCallback NIL  ");
  } else {
    say(fmt::format("adEnd: What is this? Placement ID unknown:{}", placement));
  }
  // Runs for both kinds of ad, and also when a reward was not completed. The ad counts here, at
  // its end, as adStart is merely logged.
  reportShown();
}

}  // namespace ads
