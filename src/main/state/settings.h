#pragma once

#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "ads/accounts.h"
#include "backbone/settings.h"
#include "engine/platform.h"
#include "engine/store_page.h"
#include "main/state/achievements.h"

namespace halden {

// Where one of the maker's games is sold.
struct AppInfo {
  std::string fulliOSAppId;
  std::string fullNookAppEAN;
  std::string fullAndroidAppPackageName;
  std::string liteAndroidAppPackageName;
  std::string windowsAppID;

  engine::StoreIds storeIds() const {
    return {fulliOSAppId, fullNookAppEAN, fullAndroidAppPackageName};
  }
};

// assets/settings.toml, which explains each of them.
struct Settings {
  engine::SystemInfo system;

  bool useAds = false;
  bool makeOverviewsPaintable = false;
  bool DEVICETEST = false;

  std::string LANDING_PAGE;
  std::string SHORT_URL_TO_LANDING_PAGE;
  std::string facebookSharePage;
  std::string socialPostSuffix;
  std::string rightsNotice;
  std::string FACEBOOK_PAGE_URL;
  std::string TWITTER_PAGE_URL;
  std::string SURVEY_LINK_MARK;

  AppInfo thisAppInfo;
  AppInfo quintale_AppInfo;
  AppInfo tql_dov_AppInfo;

  backbone::Server server;
  std::string caFile;
  std::map<Achievement, std::string> googleAchievementIds;
  std::map<std::string, ads::Accounts, std::less<>> adAccounts;  // by store
};

struct SettingsError : std::runtime_error {
  using runtime_error::runtime_error;
};

// Later files override earlier ones key by key. Throws SettingsError, naming file and key.
Settings loadSettings(const std::vector<std::filesystem::path>& files);

}  // namespace halden
