#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "backbone/settings.h"
#include "engine/engine.h"

namespace backbone {

// Reports events to the maker's server, which may answer with a new configuration. Nothing is
// retried, and no failure reaches the caller.
class ServerLink {
 public:
  using Text = std::optional<std::string_view>;  // a missing one is sent as "ERROR"

  ServerLink(engine::Engine& engine, std::string location);

  void callHome(Text customPri, Text customSec);
  void callHomeInitial(Text customSec) { callHome("Hi", customSec); }

  BackboneInfo backboneInfo;

 private:
  std::string formOf(Text customPri, Text customSec);
  std::string marketId();
  std::string generateRequestKey(std::string_view did, std::string_view market, Text customPri,
                                 Text customSec);
  void pellwynServerResponseOrError(const engine::HttpResponse& response);

  engine::Engine& engine_;
  std::string location_;
  std::string deviceId_;
};

}  // namespace backbone
