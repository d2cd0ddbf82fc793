/*
 * Describes the ad networks as data, with one function per network that fills in a Profile. Fields
 * left out keep the defaults of Profile and Offer, so a missing entry is a choice too: AppID is
 * required unless needsAll is replaced, and an offer without ids has no place. Profile::accepts
 * then tests the given ids, market and platform against a profile. networkProfiles holds the
 * finished table, whose order matters to its users.
 */
#include "ads/profiles.h"

#include <algorithm>

namespace ads {
namespace {

using Ids = NetworkIds;
using Market = std::string_view;

bool onMainStores(Market market, std::string_view /*platform*/) {
  return market == "apple" || market == "google" || market == "amazon";
}

// Either sign of Windows is enough to refuse: the market "windows" or the platform "WinPhone".
bool offWindows(Market market, std::string_view platform) {
  return market != "windows" && platform != "WinPhone";
}

Fields appIdOnly(const Ids& ids, Market /*market*/) {
  return {{"appId", ids.AppID}};
}

// Reactions shared by several networks. A network whose event has another name or meaning spells
// out its own entry instead.
constexpr Reaction kLoaded{"loaded", Effect::none, "EVENT -> Ad cached"};
constexpr Reaction kDisplayed{"displayed", Effect::shown};
constexpr Reaction kReward{"reward", Effect::rewarded};
constexpr Reaction kFailed{"failed", Effect::failed, "EVENT -> Failed!"};
constexpr Reaction kFailedWithReason{"failed", Effect::failed, "EVENT -> Failed, reason -> {info}"};

Profile unityads() {
  // needsAll is not replaced, so AppID is required along with at least one of the two placements.
  // A shown ad is reported as "UnityAds", but a failed one as "Unity", because providerWhenFailed
  // falls back to the tag.
  return {
      .key = "unityads",
      .tag = "Unity",
      .providerWhenShown = "UnityAds",
      .needsOne = {&Ids::AppPlacementID, &Ids::AppIncentivePlacementID},
      .initOptions =
          [](const Ids& ids, Market) {
            return Fields{{"gameId", ids.AppID}};
          },
      .regular = {.showAt = &Ids::AppPlacementID, .preloads = false},
      .rewarded = Offer{.showAt = &Ids::AppIncentivePlacementID, .preloads = false},
      .endsBothKindsAlike = true,
      .reactions = {kLoaded,
                    kDisplayed,
                    {"completed", Effect::rewarded},
                    {"skipped", Effect::notRewarded},
                    kFailedWithReason},
      .strayOutcome = "Completed/skipper notifcation on  a none reward add. All good",
  };
}

Profile adcolony() {
  // The zones are handed over once, at init, so neither offer names a place for showing or
  // loading. If just one zone is configured, the other is passed as an empty text.
  return {
      .key = "adcolony",
      .tag = "AdColony",
      .needsOne = {&Ids::AppZoneInterID, &Ids::AppZoneRewardID},
      .initOptions =
          [](const Ids& ids, Market) {
            return Fields{{"appId", ids.AppID},
                          {"interstitial", ids.AppZoneInterID},
                          {"rewardedVideo", ids.AppZoneRewardID}};
          },
      .regular = {.notOnMarket = "apple"},
      .rewarded = Offer{},
      .reactions = {kLoaded, kDisplayed, kReward, kFailedWithReason},
  };
}

Profile applovin() {
  // Naming SDKKey in needsAll replaces the default list, so this network is accepted without an
  // AppID.
  return {
      .key = "applovin",
      .tag = "AppLovin",
      .needsAll = {&Ids::SDKKey},
      .initOptions =
          [](const Ids& ids, Market) {
            return Fields{{"sdkKey", ids.SDKKey}};
          },
      .rewarded = Offer{},
      .reactions = {kLoaded,
                    kDisplayed,
                    {"validationSucceeded", Effect::rewarded},
                    {"declinedToView", Effect::notRewarded},
                    {"failed", Effect::failed, "EVENT ->Failed, reason -> {info}"}},
  };
}

// Its places are fixed names: see Chartboost.
Profile chartboost() {
  // AppID has to be repeated in needsAll, because the list replaces the default instead of adding
  // to it. "closed" has no effect, as "displayed" has already counted the ad.
  return {
      .key = "chartboost",
      .tag = "Chartboost",
      .needsAll = {&Ids::AppID, &Ids::AppSignature},
      .initOptions =
          [](const Ids& ids, Market) {
            return Fields{{"appId", ids.AppID}, {"appSignature", ids.AppSignature}};
          },
      .rewarded = Offer{},
      .reactions = {{"loaded", Effect::none, "EVENT -> Ad cached ({type})"},
                    kDisplayed,
                    kReward,
                    {"closed", Effect::none, "EVENT -> Closed ad"},
                    kFailedWithReason},
      .dumpsBeforeCountingAFailure = true,
      .unknownEventDump = kDebugDump,
  };
}

Profile facebook() {
  // AppID serves as the place for showing and loading, which is why init gets no options. No
  // "displayed" event is listed: an ad counts as shown when it is closed or clicked. With no
  // rewarded offer, a request for one ends in the noRewardToShow line.
  return {
      .key = "facebook",
      .tag = "Facebook",
      .runsOn = onMainStores,
      .initOptions = [](const Ids&, Market) { return Fields{}; },
      .regular = {.showAt = &Ids::AppID, .loadAt = &Ids::AppID, .showsOnlyWhenLoaded = true},
      .noRewardToShow = "Attempting to show REWARD ad, but was not implemented yet!",
      .reactions = {kLoaded, {"closed", Effect::shown}, {"clicked", Effect::shown}, kFailed},
      .noFillResponse = "1001",
      .unknownEventDump = "ADS.Facebook: ",
  };
}

Profile admob() {
  // The ad unit is named when loading but not when showing. failureFlag makes a set "isError"
  // field name the event, and that name then finds the last reaction.
  return {
      .key = "admob",
      .tag = "AdMob (Android)",
      .providerWhenShown = "AdMob",
      .needsOne = {&Ids::AppUnitID, &Ids::AppIncentiveUnitID},
      .runsOn = offWindows,
      .initOptions = appIdOnly,
      .regular = {.loadAt = &Ids::AppUnitID},
      .rewarded = Offer{.loadAt = &Ids::AppIncentiveUnitID},
      .reactions = {kLoaded, kDisplayed, kReward, {"isError", Effect::failed, "EVENT -> Failed!"}},
      .failureFlag = "isError",
  };
}

// Its readiness and its events work in a way of their own: see Vungle.
Profile vungle() {
  // Field values are texts, hence "true" in quotes. Both offers copy these options.
  const Fields rotating{{"isAutoRotation", "true"}};
  return {
      .key = "vungle",
      .tag = "Vungle",
      .needsOne = {&Ids::AppPlacementID, &Ids::AppIncentivePlacementID},
      .runsOn = onMainStores,
      .initOptions =
          [](const Ids& ids, Market) {
            // The order inside "ids" is app, regular, rewarded. With app A and rewarded placement
            // C alone, the text is "A,,C", so the rewarded id keeps its position.
            return Fields{
                {"provider", "vungle"},
                {"ids", ids.AppID + "," + ids.AppPlacementID + "," + ids.AppIncentivePlacementID}};
          },
      .regular = {.showAt = &Ids::AppPlacementID,
                  .loadAt = &Ids::AppPlacementID,
                  .showOptions = rotating},
      .rewarded = Offer{.showAt = &Ids::AppIncentivePlacementID,
                        .loadAt = &Ids::AppIncentivePlacementID,
                        .showOptions = rotating},
      .endsBothKindsAlike = true,
  };
}

Profile revmob() {
  // A failure is not dumped here, while an event without a reaction is, with the prefix given in
  // unknownEventDump.
  return {
      .key = "revmob",
      .tag = "RevMob",
      .runsOn = onMainStores,
      .initOptions = appIdOnly,
      .regular = {.showAt = &Ids::AppID,
                  .loadAt = &Ids::AppID,
                  .showOptions = {{"yAlign", "center"}}},
      .reactions = {kLoaded,
                    {"sessionStarted", Effect::none, "EVENT -> Initialization successful"},
                    kDisplayed,
                    kFailed},
      .dumpsFailures = false,
      .unknownEventDump = "ADS.RevMob: ",
  };
}

Profile adbuddiz() {
  return {
      .key = "adbuddiz",
      .tag = "AdBuddiz",
      .initOptions =
          [](const Ids& ids, Market market) {
            // The market picks the name of the key field, not its value: "amazon" gives
            // androidPublisherKey, and a market other than the two named here gives
            // iOSPublisherKey.
            const bool android = market == "google" || market == "amazon";
            return Fields{{"logLevel", "Info"},
                          {android ? "androidPublisherKey" : "iOSPublisherKey", ids.AppID},
                          {"event", "AdBuddizEvent"}};
          },
      .noRewardToLoad = "Attempting to cache REWARD ad, but not implemented yet!",
      .eventField = "value",
      .reactions = {{"didCacheAd", Effect::none, "EVENT -> Ad cached"},
                    {"didShowAd", Effect::shown},
                    {"didFailToShowAd", Effect::failed, "EVENT -> Failed!"}},
  };
}

}  // namespace

// Three tests must pass: each id in needsAll is filled in, at least one in needsOne is, and runsOn
// agrees. For unityads, an AppID with just the incentive placement passes; an AppID alone does
// not.
bool Profile::accepts(const NetworkIds& ids, std::string_view market,
                      std::string_view platform) const {
  const auto isGiven = [&](Id id) { return !(ids.*id).empty(); };
  // An empty needsOne needs its own test, since any_of over an empty list is false and would
  // refuse networks that have no such demand.
  return std::all_of(needsAll.begin(), needsAll.end(), isGiven) &&
         (needsOne.empty() || std::any_of(needsOne.begin(), needsOne.end(), isGiven)) &&
         (!runsOn || runsOn(market, platform));
}

const std::vector<Profile>& networkProfiles() {
  // Built on the first call and kept until the program ends, so callers may hold references to the
  // profiles. The string views inside point to literals.
  static const std::vector<Profile> kProfiles{unityads(),   adcolony(), applovin(),
                                              chartboost(), facebook(), admob(),
                                              vungle(),     revmob(),   adbuddiz()};
  return kProfiles;
}

}  // namespace ads
