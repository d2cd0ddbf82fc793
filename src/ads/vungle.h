#pragma once

#include "ads/ad_network.h"

namespace ads {

// Tells by events which placements have an ad, counts an ad when it ends, and is the one network
// that pretends to have ads in the simulator.
class Vungle : public AdNetwork {
 public:
  using AdNetwork::AdNetwork;

  void logConfiguration() override;
  bool ISREADY_AD() override { return answerReadiness(regular(), isRegularAdCached); }
  bool ISREADY_INCENTIVE_AD() override { return answerReadiness(rewarded(), isIncentiveAdCached); }

 private:
  struct Placement {
    std::string_view word;     // in the log
    bool* isCached = nullptr;  // null: not one of ours
  };

  void show(Kind kind) override;
  void onEvent(const Fields& event) override;

  bool answerReadiness(Kind kind, bool isCached) const;
  Placement placementOf(const Fields& event);
  void onAvailable(const Fields& event);
  void onUnableToPlay(const Fields& event);
  void onEnd(const Fields& event);

  bool isRegularAdCached = false;
  bool isIncentiveAdCached = false;
};

}  // namespace ads
