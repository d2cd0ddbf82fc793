/*
 * Builds the settings from a list of TOML files read in order. Each file runs through the same
 * readAll, which overwrites only the fields that file gives, so a later file has the last word.
 * Reading a key also records its name, and afterwards the names in the file are checked against
 * that record, which catches misspelt and misplaced keys. A problem found in a file ends in fail,
 * which throws a SettingsError with the file's name, and then no settings are returned.
 */
#include "main/state/settings.h"

#include <fmt/format.h>
#include <toml++/toml.h>

#include <algorithm>
#include <set>
#include <span>
#include <utility>

#include "ads/profiles.h"

namespace halden {
namespace {

constexpr std::string_view kStores[] = {"apple", "google", "amazon", "samsung", "nook", "windows"};
constexpr std::string_view kEnvironments[] = {"device", "simulator"};

// Ties a key's last part to its field, so an id is read for every store and network once it has a
// row here.
constexpr std::pair<std::string_view, ads::Id> kAdIds[] = {
    {"AppID", &ads::NetworkIds::AppID},
    {"AppSignature", &ads::NetworkIds::AppSignature},
    {"SDKKey", &ads::NetworkIds::SDKKey},
    {"AppPlacementID", &ads::NetworkIds::AppPlacementID},
    {"AppIncentivePlacementID", &ads::NetworkIds::AppIncentivePlacementID},
    {"AppUnitID", &ads::NetworkIds::AppUnitID},
    {"AppIncentiveUnitID", &ads::NetworkIds::AppIncentiveUnitID},
    {"AppZoneInterID", &ads::NetworkIds::AppZoneInterID},
    {"AppZoneRewardID", &ads::NetworkIds::AppZoneRewardID},
};

// Copies the keys that one file gives into their fields, and knows which keys were asked for.
class SettingsFile {
 public:
  explicit SettingsFile(const std::filesystem::path& path) : name_(path.string()) {
    try {
      table_ = toml::parse_file(name_);
    } catch (const toml::parse_error& error) {
      // A file that cannot be opened has no line to point at.
      const auto line = error.source().begin.line;
      if (line == 0) fail(fmt::format("cannot be read: {}", error.description()));
      fail(fmt::format("line {}: {}", line, error.description()));
    }
  }

  template <typename Value>
  void read(const std::string& key, Value& field) {
    // Recorded even when the file lacks the key, for the record is the list of names allowed. An
    // absent key leaves the field as it was.
    known_.insert(key);
    if (const toml::node* node = table_.at_path(key).node()) convert(key, *node, field);
  }

  void readChoice(const std::string& key, std::string& field,
                  std::span<const std::string_view> choices) {
    read(key, field);
    // Checks the value now in force, not only one this file gives, so the first file must supply a
    // known value unless the default is one.
    if (std::find(choices.begin(), choices.end(), field) != choices.end()) return;
    fail(fmt::format("unknown {} \"{}\" (known: {})", key, field, fmt::join(choices, ", ")));
  }

  void refuseUnknownKeys() const { refuseUnknownKeys(table_, ""); }

  [[noreturn]] void fail(const std::string& problem) const {
    throw SettingsError(fmt::format("{}: {}", name_, problem));
  }

 private:
  template <typename Stored>
  Stored exactly(const std::string& key, const toml::node& node, std::string_view kind) const {
    // value_exact converts nothing: 1 isn't taken for true, nor 2.0 for the whole number 2.
    if (const auto value = node.value_exact<Stored>()) return *value;
    fail(fmt::format("\"{}\" must hold {}", key, kind));
  }

  void convert(const std::string& key, const toml::node& node, bool& field) const {
    field = exactly<bool>(key, node, "true or false");
  }

  void convert(const std::string& key, const toml::node& node, std::string& field) const {
    field = exactly<std::string>(key, node, "text");
  }

  void convert(const std::string& key, const toml::node& node, int& field) const {
    const auto number = exactly<std::int64_t>(key, node, "whole numbers");
    // TOML integers have 64 bits: 3000000000 parses well but doesn't fit a 32-bit int, and the
    // cast alone would change it silently.
    if (!std::in_range<int>(number)) fail(fmt::format("\"{}\" is out of range", key));
    field = static_cast<int>(number);
  }

  template <typename Value, std::size_t count>
  void convert(const std::string& key, const toml::node& node,
               std::array<Value, count>& field) const {
    const toml::array* list = node.as_array();
    if (!list || list->size() != count)
      fail(fmt::format("\"{}\" must be a list of {}", key, count));
    // Overloading picks the check for each element. A message about a bad element names the list,
    // not the place in it.
    for (std::size_t i = 0; i < count; ++i) convert(key, (*list)[i], field[i]);
  }

  void refuseUnknownKeys(const toml::table& table, const std::string& prefix) const {
    for (const auto& [name, node] : table) {
      const std::string key = prefix + std::string(name.str());
      // known_ is sorted, so the first name at or after "backbone." shows whether any key lies
      // under backbone. The dot matters: without it "tql" would pass for a section because of
      // tql_dov_AppInfo.
      const auto inside = known_.lower_bound(key + ".");
      const bool isSection = inside != known_.end() && inside->starts_with(key + ".");
      if (isSection && node.is_table()) {
        refuseUnknownKeys(*node.as_table(), key + ".");
      } else if (isSection) {
        // A line such as backbone = 5 ends here; the reads found nothing beneath it and left their
        // fields alone.
        fail(fmt::format("\"{}\" must be a section", key));
      } else if (!known_.contains(key)) {
        fail(fmt::format("unknown key \"{}\"", key));
      }
    }
  }

  std::string name_;
  toml::table table_;
  std::set<std::string> known_;
};

void readAppInfo(SettingsFile& file, const std::string& section, AppInfo& app) {
  file.read(section + ".fulliOSAppId", app.fulliOSAppId);
  file.read(section + ".fullNookAppEAN", app.fullNookAppEAN);
  file.read(section + ".fullAndroidAppPackageName", app.fullAndroidAppPackageName);
  file.read(section + ".liteAndroidAppPackageName", app.liteAndroidAppPackageName);
}

void readKeyRecipe(SettingsFile& file, const std::string& prefix, backbone::KeyRecipe& recipe) {
  file.read(prefix + "Salts", recipe.salts);
  file.read(prefix + "Positions", recipe.positions);
  // Positions count from 1, so 0 is refused and kDigestLength itself allowed. With the prefix
  // backbone.config, the key is backbone.configPositions.
  for (const int position : recipe.positions) {
    if (1 <= position && position <= backbone::kDigestLength) continue;
    file.fail(fmt::format("\"{}Positions\" must be from 1 to {}", prefix, backbone::kDigestLength));
  }
}

void readBackbone(SettingsFile& file, Settings& settings) {
  std::string& location = settings.server.BACKBONE_LOCATION;
  file.read("backbone.location", location);
  // An empty location is accepted; only a location that is given has to pass the test.
  if (!location.empty() && !backbone::isAcceptableLocation(location)) {
    file.fail(
        R"("backbone.location" must end in "backbone/" and be https, or http to this machine)");
  }
  file.read("backbone.caFile", settings.caFile);
  readKeyRecipe(file, "backbone.config", settings.server.configKey);
  readKeyRecipe(file, "backbone.content", settings.server.contentKey);
}

void readAdAccounts(SettingsFile& file, std::string_view store, ads::Accounts& accounts) {
  for (const ads::Profile& network : ads::networkProfiles()) {
    ads::NetworkIds& ids = accounts[std::string(network.key)];
    for (const auto& [name, id] : kAdIds) {
      file.read(fmt::format("ads.{}.{}.{}", store, network.key, name), ids.*id);
    }
  }
}

void readServices(SettingsFile& file, Settings& settings) {
  file.read("FACEBOOK_PAGE_URL", settings.FACEBOOK_PAGE_URL);
  file.read("TWITTER_PAGE_URL", settings.TWITTER_PAGE_URL);
  file.read("SURVEY_LINK_MARK", settings.SURVEY_LINK_MARK);
  readBackbone(file, settings);
  for (const AchievementInfo& info : kAchievements) {
    file.read(fmt::format("googleAchievementIds.{}", info.name),
              settings.googleAchievementIds[info.achievement]);
  }
  // samsung and nook are valid stores but have no ad ids here, so a section ads.nook is refused as
  // an unknown key.
  for (const char* store : {"apple", "google", "amazon", "windows"}) {
    readAdAccounts(file, store, settings.adAccounts[store]);
  }
}

// Each key a file may use has to be read on this path, even one that matters to a single store, or
// refuseUnknownKeys turns the file away.
void readAll(SettingsFile& file, Settings& settings) {
  file.readChoice("store", settings.system.store, kStores);
  file.read("platform", settings.system.platform);
  file.readChoice("environment", settings.system.environment, kEnvironments);

  file.read("useAds", settings.useAds);
  file.read("makeOverviewsPaintable", settings.makeOverviewsPaintable);
  file.read("DEVICETEST", settings.DEVICETEST);

  file.read("LANDING_PAGE", settings.LANDING_PAGE);
  file.read("SHORT_URL_TO_LANDING_PAGE", settings.SHORT_URL_TO_LANDING_PAGE);
  file.read("facebookSharePage", settings.facebookSharePage);
  file.read("socialPostSuffix", settings.socialPostSuffix);
  file.read("rightsNotice", settings.rightsNotice);

  readAppInfo(file, "thisAppInfo", settings.thisAppInfo);
  readAppInfo(file, "quintale_AppInfo", settings.quintale_AppInfo);
  readAppInfo(file, "tql_dov_AppInfo", settings.tql_dov_AppInfo);
  // Read apart from readAppInfo, so windowsAppID is accepted in this section alone; in thisAppInfo
  // it would be an unknown key.
  file.read("tql_dov_AppInfo.windowsAppID", settings.tql_dov_AppInfo.windowsAppID);
  readServices(file, settings);
}

}  // namespace

Settings loadSettings(const std::vector<std::filesystem::path>& files) {
  Settings settings;
  for (const auto& path : files) {
    // A fresh object for each file ties messages to the right name. With store = "apple" in the
    // first file and "google" in the second, the result is "google"; an empty list returns the
    // defaults unchecked.
    SettingsFile file(path);
    readAll(file, settings);
    // Must follow readAll: before it known_ is empty, and the file's first key would be refused.
    file.refuseUnknownKeys();
  }
  return settings;
}

}  // namespace halden
