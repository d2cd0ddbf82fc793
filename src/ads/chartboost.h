#pragma once

#include "ads/ad_network.h"

namespace ads {

// Keeps its ads at named locations, and has two for regular ads: a still one and a video.
class Chartboost : public AdNetwork {
 public:
  using AdNetwork::AdNetwork;

  bool ISREADY_AD() override;
  void PRELOAD_AD() override;

 private:
  std::string placeOf(Kind kind, Id id) override;
};

}  // namespace ads
