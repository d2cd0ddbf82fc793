// The server's answer to a report, from the network's listener to the ad engine.

#include "ads/advertising.h"
#include "backbone/server_config.h"
#include "backbone/server_link.h"
#include "harness.h"

namespace {

void apply(engine::Engine& engine, const std::string& content) {
  engine::Log& log = engine.platform.log;
  backbone::parseAndValidateServerData(content, {}, log);
  // The fuzzer cannot work out keys, so the checks behind that one are reached without it.
  const auto config =
      backbone::parseAndValidateServerData(content, {}, log, backbone::KeyCheck::skipped);
  if (!config) return;
  fuzz::require(content.find(',') == std::string::npos);
  for (const char* entry : {"NEWSLIST_ID", "CAROUSEL_ID"}) {
    fuzz::require(config->text(entry).find_first_of("./\\?#%") == std::string::npos);
  }
  ads::AbsentSdk sdk;
  ads::Advertising advertising(engine, sdk, log);
  advertising.configAdEngine({.market = "google", .accounts = {{"revmob", {.AppID = "app"}}}});
  advertising.reconfigAdsNetworkPriority(config->text("AD_NETWORK_PRILIST"));
}

}  // namespace

void fuzz::tryInput(support::TestMachine& machine, const std::string& input) {
  engine::Engine engine(machine.platform());
  backbone::ServerLink link(engine, "https://example.com/backbone/");
  link.backboneInfo.SERVER_UPDATE_FUNC = [&](const std::string&, const std::string& content) {
    apply(engine, content);
  };
  link.callHomeInitial("NA");
  machine.network.requests.back().listener({.status = 200, .body = input});
}
