#pragma once

#include <functional>
#include <optional>
#include <string>

#include "ads/accounts.h"
#include "engine/timeline.h"

namespace ads {

using AdReport = std::function<void(std::string_view provider, std::string_view type)>;
using IncentiveCallback = std::function<void(bool completed, const std::string& id)>;

struct AdsConfigs {
  bool RUN_QORSDK_COMPATIBLE = true;  // lets an account named "revmod" stand for "revmob"
  AdReport FUNC_CALLHOME_SAW_AD;
  AdReport FUNC_CALLHOME_FAILED_AD;
  engine::Milliseconds initialDelay = 30'000;
  engine::Milliseconds ongoingDelay = 30'000;
  std::function<void(std::string_view network)> reportNetworkWarpAround;  // never called
  std::string market = "unknown";
  Accounts accounts;

  // The house ad: the maker's own news.
  std::function<bool()> isNewsReadyAndAvailble = [] { return false; };
  engine::Callback displayNews = [] {};
  int showNewsEveryXad = 0;  // 0: only when no network has an ad

  // Network keys joined by ">", the most wanted first.
  std::string networkPriorityString;
  std::optional<std::string> incentiveNetworkPriorityString;
};

}  // namespace ads
