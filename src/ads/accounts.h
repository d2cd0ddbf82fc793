#pragma once

#include <map>
#include <string>

namespace ads {

// The maker's account with one network; each network uses a few of these. Empty: absent.
struct NetworkIds {
  std::string AppID;
  std::string AppSignature;
  std::string SDKKey;
  std::string AppPlacementID;
  std::string AppIncentivePlacementID;
  std::string AppUnitID;
  std::string AppIncentiveUnitID;
  std::string AppZoneInterID;
  std::string AppZoneRewardID;
};

using Accounts = std::map<std::string, NetworkIds, std::less<>>;  // by network key

}  // namespace ads
