/*
 * Turns requests for ads into SDK calls and SDK events into bookkeeping, with the profile's data
 * settling how networks differ. startNetwork() comes first, since it gives the SDK the listener
 * that leads to onEvent(). regular() and rewarded() pair a kind of ad with its offer, and the
 * operations test that offer for null before they use it. What was last asked for, kept in
 * lastAdTypeShown and the incentive fields, decides how a later event is booked.
 */
#include "ads/ad_network.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

namespace ads {

std::string_view fieldOf(const Fields& event, std::string_view name) {
  const auto field = event.find(name);
  return field == event.end() ? std::string_view() : field->second;
}

void AdNetwork::logConfiguration() {
  log(fmt::format("ADS.configAdEngine: {} configs received", context_.profile.key));
}

void AdNetwork::startNetwork(bool isRegular) {
  say("Initializing");
  // Set whatever init() returns, so the ad engine does not try again to start a network whose SDK
  // failed.
  initiated_ = true;
  hasOperations_ =
      context_.sdk.init(context_.profile.key, context_.profile.initOptions(ids(), context_.market),
                        [this](const Fields& event) { onEvent(event); });
  if (hasOperations_) isRegular ? PRELOAD_AD() : PRELOAD_INCENTIVE_AD();
}

void AdNetwork::SHOW_AD() {
  if (!regular().offer) return;
  // A callback still waiting from a rewarded ad would otherwise be answered by the end of this
  // regular one.
  if (context_.profile.endsBothKindsAlike) incentiveCallback = nullptr;
  say("Attempting to show REGULAR ad");
  lastAdTypeShown = kRegular;
  show(regular());
}

void AdNetwork::SHOW_INCENTIVE_AD(const std::string& id, IncentiveCallback callback) {
  lastAdTypeShown = kReward;
  if (!rewarded().offer) return say(context_.profile.noRewardToShow);
  say("Attempting to show REWARD ad");
  incentiveID = id;
  incentiveCallback = std::move(callback);
  show(rewarded());
}

void AdNetwork::PRELOAD_INCENTIVE_AD() {
  say(context_.profile.noRewardToLoad);
  preload(rewarded());
}

AdNetwork::Kind AdNetwork::regular() const {
  const Offer& offer = context_.profile.regular;
  // The first test keeps an empty notOnMarket from matching an empty market. An offer barred from
  // "google" becomes null on that market, so showing, preloading and readiness all treat it as
  // absent.
  const bool barred = !offer.notOnMarket.empty() && offer.notOnMarket == context_.market;
  return {kInterstitial, "REGULAR", barred ? nullptr : &offer};
}

AdNetwork::Kind AdNetwork::rewarded() const {
  const std::optional<Offer>& offer = context_.profile.rewarded;
  return {kRewardedVideo, "REWARD", offer ? &*offer : nullptr};
}

std::string AdNetwork::placeOf(Kind /*kind*/, Id id) {
  return id ? ids().*id : "";
}

// The kind must have an offer, which both callers check. If the ad has to be loaded first and is
// not, this returns without booking a failure.
void AdNetwork::show(Kind kind) {
  const AdRequest ad{kind.name, placeOf(kind, kind.offer->showAt)};
  if (kind.offer->showsOnlyWhenLoaded && !isLoaded(ad)) return;
  context_.sdk.show(context_.profile.key, ad, kind.offer->showOptions);
}

bool AdNetwork::isReady(Kind kind) {
  if (!kind.offer) return false;
  if (isSimulator()) {
    say(fmt::format("Is {} ad cached? -> Simulator always returns FALSE", kind.word));
    return false;
  }
  const bool ready = isLoaded({kind.name, placeOf(kind, kind.offer->showAt)});
  say(fmt::format("Is {} ad cached? -> {}", kind.word, ready));
  return ready;
}

void AdNetwork::preload(Kind kind) {
  if (!kind.offer || !kind.offer->preloads) return;
  say(fmt::format("Attempting to cache {} ad", kind.word));
  load({kind.name, placeOf(kind, kind.offer->loadAt)});
}

void AdNetwork::load(const AdRequest& ad) {
  if (!isSimulator()) context_.sdk.load(context_.profile.key, ad);
}

void AdNetwork::onEvent(const Fields& event) {
  const Profile& profile = context_.profile;
  // A failure flag set to "true" outranks the event field: the flag's own name then serves as the
  // event's name, and the reactions are searched for that.
  const bool isFlagged = fieldOf(event, profile.failureFlag) == "true";
  const std::string_view name =
      isFlagged ? profile.failureFlag : fieldOf(event, profile.eventField);
  // Most networks do not report a video that was left unfinished, only that it has gone.
  if (name == "closed" && lastAdTypeShown == kReward) reportIncentiveOver();

  const auto reaction = std::find_if(profile.reactions.begin(), profile.reactions.end(),
                                     [&](const Reaction& row) { return row.event == name; });
  if (reaction != profile.reactions.end()) return react(*reaction, event);
  if (profile.unknownEventDump.empty()) return;
  say("EVENT -> Unknown/Unhandled");
  dump(event, profile.unknownEventDump);
}

void AdNetwork::react(const Reaction& reaction, const Fields& event) {
  const Profile& profile = context_.profile;
  // A lack of ads is logged but not booked as a failure, because this returns before the switch.
  // The test for an empty noFillResponse is needed, since find("") succeeds on any text and would
  // hide every failure.
  if (reaction.effect == Effect::failed && !profile.noFillResponse.empty() &&
      fieldOf(event, "response").find(profile.noFillResponse) != std::string_view::npos) {
    return say("EVENT -> No ad available for fill");
  }
  // The format comes from the profile, hence fmt::runtime. It may use {info} and {type} or leave
  // them out, but any other named field makes fmt throw.
  say(fmt::format(fmt::runtime(reaction.line), fmt::arg("info", fieldOf(event, "info")),
                  fmt::arg("type", fieldOf(event, "type"))));
  switch (reaction.effect) {
    case Effect::none:
      break;
    case Effect::shown:
      reportShown();
      break;
    case Effect::rewarded:
    case Effect::notRewarded:
      // An outcome that nobody waits for is logged and still goes through reportOutcome(), which
      // can book the incentive as over without a callback.
      if (!incentiveCallback) say(profile.strayOutcome);
      reportOutcome(reaction.effect == Effect::rewarded);
      break;
    case Effect::failed:
      // The fields are dumped once at most; the second flag only decides whether they come before
      // or after whatever booking the failure logs.
      if (profile.dumpsFailures && profile.dumpsBeforeCountingAFailure) dump(event, kDebugDump);
      reportFailed();
      if (profile.dumpsFailures && !profile.dumpsBeforeCountingAFailure) dump(event, kDebugDump);
      break;
  }
}

void AdNetwork::say(std::string_view message) const {
  if (!message.empty()) log(fmt::format("ADS.{}: {}", context_.profile.tag, message));
}

void AdNetwork::dump(const Fields& event, std::string_view prefix, std::string_view equals) const {
  for (const auto& [name, value] : event) log(fmt::format("{}{}{}{}", prefix, name, equals, value));
}

void AdNetwork::reportShown() const {
  context_.books.registerAdWasShown(context_.profile.providerWhenShown, lastAdTypeShown);
}

void AdNetwork::reportFailed() const {
  // The type is the one that the books have pending, whereas reportShown() uses the type last
  // asked for here.
  context_.books.registerAdFailed(context_.profile.providerWhenFailed,
                                  context_.books.pendingAdType());
}

void AdNetwork::reportOutcome(bool completed) {
  if (lastAdTypeShown == kReward) reportIncentiveOver();
  // The member is emptied before the call, so a second outcome finds nothing to answer, and a
  // callback that asks for another rewarded ad can store a new one. The id is passed as a copy
  // because such a request overwrites incentiveID.
  if (const IncentiveCallback callback = std::exchange(incentiveCallback, nullptr)) {
    callback(completed, std::string(incentiveID));
  }
}

}  // namespace ads
