#include "backbone/server_link.h"

#include <fmt/format.h>

#include <utility>

#include "backbone/digest.h"
#include "backbone/server_config.h"
#include "engine/strings.h"

namespace backbone {
namespace {

using engine::percentEncode;

constexpr std::string_view BLANKorERRORorNILorBAD = "ERROR";

std::string orError(std::string_view value) {
  return std::string(value.empty() ? BLANKorERRORorNILorBAD : value);
}

struct Locale {
  std::string_view language;
  std::string_view country;
};

// From a name such as "en_GB.UTF-8".
Locale localeOf(std::string_view name) {
  name = name.substr(0, name.find_first_of(".@"));
  const std::size_t divide = name.find_first_of("_-");
  if (divide == std::string_view::npos) return {name, {}};
  return {name.substr(0, divide), name.substr(divide + 1)};
}

int byteSum(std::string_view text) {
  int sum = 0;
  for (const char byte : text) sum += static_cast<unsigned char>(byte);
  return sum;
}

// Why an answer with a body is not passed on, if it is not.
std::optional<std::string> objectionTo(std::string_view body, const ServerConfig& config) {
  // The save file keeps a configuration as one field between commas.
  if (body.find(',') != std::string_view::npos) {
    return "The invalid configs ... the server is not recognizing that we're even an app! why? ";
  }
  if (config.has("ERROR")) {
    return "Server detected server-size app config errors (wake up developer). server message:" +
           config.text("ERROR");
  }
  if (!config.has("NEW_SERVER_CONFIG")) {
    return "Server configs missing critical NEW_SERVER_CONFIG value.. not taking it.";
  }
  return std::nullopt;
}

}  // namespace

ServerLink::ServerLink(engine::Engine& engine, std::string location)
    : engine_(engine), location_(std::move(location)), deviceId_(engine.platform.system.deviceId) {
  if (engine.platform.system.platform == "WinPhone") {
    deviceId_ = percentEncode(deviceId_);
    engine.print("BACKBONE: Windows ANID is " + deviceId_);
  }
}

void ServerLink::callHome(Text customPri, Text customSec) {
  if (!backboneInfo.ENABLED || location_.empty()) return;
  engine_.platform.network.post(
      location_ + "callhome.php",
      {"Content-Type: application/x-www-form-urlencoded", "Accept-Language: en-US"},
      formOf(customPri, customSec),
      [this](const engine::HttpResponse& response) { pellwynServerResponseOrError(response); });
}

std::string ServerLink::formOf(Text customPri, Text customSec) {
  const std::string did = orError(deviceId_);
  const std::string market = marketId();
  const Locale locale = localeOf(engine_.platform.system.locale);
  const std::pair<std::string_view, std::string> fields[] = {
      {"PELLWYN", "INC"},
      {"REQUEST_KEY", percentEncode(generateRequestKey(did, market, customPri, customSec))},
      {"SERVER_CONFIG", std::to_string(backboneInfo.CURRENT_SERVER_CONFIGS)},
      {"DID", did},
      {"GID", percentEncode(backboneInfo.CALL_HOME_TOKEN)},
      {"BID", percentEncode(backboneInfo.GAME_BUSINESS_MODEL)},
      {"MID", market},
      {"VID", orError(percentEncode(backboneInfo.CALL_HOME_VERSION))},
      {"LID", percentEncode(backboneInfo.GAME_SELECTED_LANG)},
      {"OSCID", orError(percentEncode(locale.country))},
      {"OSLID", orError(percentEncode(locale.language))},
      {"CUSTOM_PRI", percentEncode(customPri.value_or(BLANKorERRORorNILorBAD))},
      {"CUSTOM_SEC", percentEncode(customSec.value_or(BLANKorERRORorNILorBAD))},
  };
  std::string form;
  for (const auto& [name, value] : fields) {
    form += fmt::format("{}{}={}", form.empty() ? "" : "&", name, value);
  }
  return form;
}

std::string ServerLink::marketId() {
  const engine::SystemInfo& system = engine_.platform.system;
  if (backboneInfo.MARKET == NOTconfigured) backboneInfo.MARKET = system.store;
  if (backboneInfo.MARKET == "none" || system.store == "none" || system.isSimulator()) {
    return "simulator";
  }
  return orError(percentEncode(backboneInfo.MARKET));
}

std::string ServerLink::generateRequestKey(std::string_view did, std::string_view market,
                                           Text customPri, Text customSec) {
  const auto initials = [](std::string_view text) { return percentEncode(text.substr(0, 2)); };
  const int opening = engine_.random.between(1, 900'000);
  const int closing = engine_.random.between(1, 200'000);
  return base64(fmt::format("{}:{}:{}:{}:{}:{}:{}:{}", opening, engine_.platform.now(),
                            initials(did), initials(backboneInfo.CALL_HOME_TOKEN), initials(market),
                            byteSum(customPri.value_or("")), byteSum(customSec.value_or("")),
                            closing));
}

// Only the body counts, whatever the status.
void ServerLink::pellwynServerResponseOrError(const engine::HttpResponse& response) {
  if (response.isError) {
    return engine_.print("BACKBONE: Call home failed. Network error. No worries, do nothing.");
  }
  if (response.body.empty()) {
    return engine_.print("BACKBONE: Call home worked! No need to update our server configs :)");
  }
  const ServerConfig config = splitServerString(response.body);
  if (const auto objection = objectionTo(response.body, config)) {
    return engine_.print(
        fmt::format("\n{0:*<24}\nBACKBONE: FAIL: {1}\n{0:*<24}\n", "", *objection));
  }
  engine_.print("BACKBONE: Call home worked and we received new configs.");
  if (backboneInfo.SERVER_UPDATE_FUNC) {
    backboneInfo.SERVER_UPDATE_FUNC(config.text("NEW_SERVER_CONFIG"), response.body);
  }
}

}  // namespace backbone
