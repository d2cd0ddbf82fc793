/*
 * Looks for a regular ad at two named locations, the still one before the video, and asks the SDK
 * to load both. ISREADY_AD rests on placeOf, where an empty place means that neither location has
 * an ad.
 */
#include "ads/chartboost.h"

namespace ads {
namespace {

constexpr const char* kStaticLocation = "Game Screen";
constexpr const char* kVideoLocation = "Quests";
constexpr const char* kRewardLocation = "IAP Store";

}  // namespace

bool Chartboost::ISREADY_AD() {
  if (isSimulator()) return AdNetwork::ISREADY_AD();
  const std::string place = placeOf(regular(), nullptr);
  if (place == kStaticLocation) {
    say("Is REGULAR (STATIC) ad cached? -> true");
  } else if (place == kVideoLocation) {
    say("Is REGULAR (VIDEO) ad cached? -> true");
    say("NOTE: -> There no static interstitial buffered, only videos");
  } else {
    say("Is REGULAR ad cached? -> false");
    say("NOTE: -> No static and no video!");
  }
  return !place.empty();
}

void Chartboost::PRELOAD_AD() {
  say("Attempting to cache REGULAR ad both video and static");
  load({kInterstitial, kStaticLocation});
  load({kInterstitial, kVideoLocation});
}

// A rewarded place is returned without asking whether an ad is loaded there. With both regular
// locations loaded, "Game Screen" wins.
std::string Chartboost::placeOf(Kind kind, Id /*id*/) {
  if (kind.name == kRewardedVideo) return kRewardLocation;
  for (const char* location : {kStaticLocation, kVideoLocation}) {
    if (isLoaded({kInterstitial, location})) return location;
  }
  return "";
}

}  // namespace ads
