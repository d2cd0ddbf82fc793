#include "backbone/server_config.h"

#include <algorithm>
#include <initializer_list>

#include "backbone/digest.h"
#include "engine/strings.h"

namespace backbone {
namespace {

// Why a configuration is rejected, if it is.
using Fault = std::optional<std::string>;

bool isLowerCase(char c) {
  return 'a' <= c && c <= 'z';
}

bool isValidServerKey(const ServerConfig& config, const KeyRecipe& recipe, engine::Log& log) {
  const std::string key = config.text("NEW_SERVER_CONFIG_KEY");
  return isValidKeySyntax(key) && key == generateServerKey(config, recipe, log);
}

Fault checkEnvelope(const ServerConfig& config) {
  if (!config.integer("NEW_SERVER_CONFIG")) return "Server data not parse-able.";
  if (config.has("ERROR")) return "Contains an error code.";
  if (!config.has("NEW_SERVER_CONFIG_KEY")) return "Server data has no key.";
  return {};
}

Fault checkPackage(const ServerConfig& config, const std::string& idKey) {
  if (!config.has(idKey)) return {};
  if (!isPackageId(config.text(idKey))) return idKey + " mustbe alphanumeric";
  if (!isValidKeySyntax(config.text(idKey + "_KEY"))) {
    return idKey + "_KEY empty in invalid syntax/size.";
  }
  return {};
}

// The keys come all together or not at all.
Fault checkNumbers(const ServerConfig& config, std::initializer_list<std::string> keys,
                   std::int64_t lowest, std::int64_t highest) {
  if (std::none_of(keys.begin(), keys.end(), [&](const auto& key) { return config.has(key); })) {
    return {};
  }
  for (const std::string& key : keys) {
    if (!config.integer(key)) return key + " is not a number.";
  }
  for (const std::string& key : keys) {
    if (config.integer(key) < lowest || config.integer(key) > highest) {
      return key + " this number is out or range.";
    }
  }
  return {};
}

Fault checkPriorityList(const ServerConfig& config) {
  const std::string list = config.text("AD_NETWORK_PRILIST");
  if (std::all_of(list.begin(), list.end(), [](char c) { return isLowerCase(c) || c == '>'; })) {
    return {};
  }
  return "AD_NETWORK_PRILIST is not a matching what we expect.";
}

Fault checkSwitch(const ServerConfig& config, const std::string& key) {
  if (!config.has(key) || config.text(key) == "TRUE" || config.text(key) == "FALSE") return {};
  return key + " is not a matching what we expect (TRUE or FALSE - case sensative).";
}

// A TYPESTRING key must not be empty, which no entry can be.
Fault checkTypedKeys(const ServerConfig& config) {
  for (const auto& [key, value] : config.entries) {
    if (key.starts_with("TYPEINT") && !config.integer(key)) return key + " is not a valid int.";
    if (key.starts_with("TYPEBOOL") && value != "0" && value != "1") {
      return key + " is not a valid bool.";
    }
  }
  return {};
}

Fault checkValues(const ServerConfig& config) {
  for (const Fault& fault : {
           checkPackage(config, "CAROUSEL_ID"),
           checkPackage(config, "NEWSLIST_ID"),
           checkNumbers(config, {"NEWSLIST_SEC_DELTA"}, 0, 3600),
           checkNumbers(config, {"AD_FREQUENCY_INITIAL", "AD_FREQUENCY_ONGOING"}, 5000, 3'600'000),
           checkNumbers(config, {"AD_FREQUENCY_NEWS"}, 0, 100),
           checkPriorityList(config),
           checkSwitch(config, "AD_VUNGLE_AS_HINT_INCENTIVE"),
           checkSwitch(config, "AD_REVMOB_ENABLE_NATIVEBUTTON"),
           checkTypedKeys(config),
       }) {
    if (fault) return fault;
  }
  return {};
}

}  // namespace

std::string ServerConfig::text(std::string_view key) const {
  const auto entry = entries.find(key);
  return entry == entries.end() ? "" : entry->second;
}

std::optional<std::int64_t> ServerConfig::integer(std::string_view key) const {
  return engine::parseInteger(text(key));
}

ServerConfig splitServerString(std::string_view text) {
  ServerConfig config;
  for (const std::string_view entry : engine::split(text, ':')) {
    const std::vector<std::string_view> runs = engine::split(entry, '=');
    if (runs.size() > 1) config.entries[std::string(runs.front())] = runs.back();
  }
  return config;
}

std::string generateServerKey(const ServerConfig& config, const KeyRecipe& recipe,
                              engine::Log& log) {
  if (!config.has("NEW_SERVER_CONFIG")) {
    log.print("BACKBONE: FAIl: Generate CONFIG KEY ");
    return {};
  }
  std::string joined;
  for (const auto& [key, value] : config.entries) {
    if (key != "NEW_SERVER_CONFIG_KEY") joined.append(value).append(key);
  }
  std::string key = saltedKey(recipe, joined);
  if (key.empty()) log.print("BACKBONE: FAIl: Generate CONFIG KEY h2");
  return key;
}

std::optional<ServerConfig> parseAndValidateServerData(std::string_view content,
                                                       const KeyRecipe& recipe, engine::Log& log,
                                                       KeyCheck keyCheck) {
  ServerConfig config = splitServerString(content);
  Fault fault = checkEnvelope(config);
  if (!fault && keyCheck == KeyCheck::made && !isValidServerKey(config, recipe, log)) {
    fault = "Invalid server key.";
  }
  if (!fault) fault = checkValues(config);
  if (!fault) return config;
  log.print("BACKBONE: FAILED VALIDATION: " + *fault);
  return std::nullopt;
}

bool isPackageId(std::string_view id) {
  return !id.empty() && std::all_of(id.begin(), id.end(), [](char c) {
    return isLowerCase(c) || ('A' <= c && c <= 'Z') || ('0' <= c && c <= '9');
  });
}

}  // namespace backbone
