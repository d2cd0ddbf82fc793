#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace ads {

// Named values as texts: an SDK's options, or one of its events. A boolean is "true" or "false".
using Fields = std::map<std::string, std::string, std::less<>>;

inline constexpr std::string_view kInterstitial = "interstitial";
inline constexpr std::string_view kRewardedVideo = "rewardedVideo";

struct AdRequest {
  std::string_view kind;
  std::string place;  // the placement, location or ad unit, where the network wants one

  auto operator<=>(const AdRequest&) const = default;
};

// All that the adapters ask of the ad networks' SDKs. A network is named by its key.
class Sdk {
 public:
  using Listener = std::function<void(const Fields& event)>;

  virtual ~Sdk() = default;
  virtual bool init(std::string_view network, const Fields& options, Listener listener) = 0;
  virtual void load(std::string_view network, const AdRequest& ad) = 0;
  virtual bool isLoaded(std::string_view network, const AdRequest& ad) = 0;
  virtual void show(std::string_view network, const AdRequest& ad, const Fields& options) = 0;
};

// A desktop has no ad SDKs: every network starts, and none ever has an ad.
class AbsentSdk : public Sdk {
 public:
  bool init(std::string_view, const Fields&, Listener) override { return true; }
  void load(std::string_view, const AdRequest&) override {}
  bool isLoaded(std::string_view, const AdRequest&) override { return false; }
  void show(std::string_view, const AdRequest&, const Fields&) override {}
};

}  // namespace ads
