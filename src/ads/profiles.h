#pragma once

// What differs between the ad networks, as data. AdNetwork is what they have in common.

#include <optional>
#include <string_view>
#include <vector>

#include "ads/configs.h"
#include "ads/sdk.h"

namespace ads {

using Id = std::string NetworkIds::*;

// How one kind of ad is asked for. A null id: without a place.
struct Offer {
  Id showAt = nullptr;
  Id loadAt = nullptr;
  bool preloads = true;  // false: the SDK loads by itself
  bool showsOnlyWhenLoaded = false;
  std::string_view notOnMarket;
  Fields showOptions;
};

inline constexpr std::string_view kDebugDump = "  DEBUG: ";

enum class Effect { none, shown, rewarded, notRewarded, failed };

// What an event means. The line is logged; {info} and {type} in it stand for those fields.
struct Reaction {
  std::string_view event;
  Effect effect = Effect::none;
  std::string_view line;
};

struct Profile {
  std::string_view key;
  std::string_view tag;  // in the log
  std::string_view providerWhenShown = tag;
  std::string_view providerWhenFailed = tag;

  std::vector<Id> needsAll{&NetworkIds::AppID};
  std::vector<Id> needsOne;
  bool (*runsOn)(std::string_view market, std::string_view platform) = nullptr;  // null: anywhere
  Fields (*initOptions)(const NetworkIds& ids, std::string_view market) = nullptr;

  Offer regular;
  std::optional<Offer> rewarded;
  // The end of a regular ad could then be taken for the reward of an older request.
  bool endsBothKindsAlike = false;
  // Logged by a network without rewarded ads when it is asked for one.
  std::string_view noRewardToShow;
  std::string_view noRewardToLoad;

  std::string_view eventField = "phase";
  std::vector<Reaction> reactions;
  std::string_view failureFlag;     // a field that, when set, names the event
  std::string_view noFillResponse;  // marks a failure that only says that there is no ad
  std::string_view strayOutcome;    // logged for a reward's outcome that nobody waits for
  bool dumpsFailures = true;
  bool dumpsBeforeCountingAFailure = false;  // most count it first
  std::string_view unknownEventDump;  // the prefix of each field; empty: such events are ignored

  bool accepts(const NetworkIds& ids, std::string_view market, std::string_view platform) const;
};

// In the order in which they are configured.
const std::vector<Profile>& networkProfiles();

}  // namespace ads
