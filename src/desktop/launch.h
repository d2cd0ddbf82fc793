#pragma once

#include <functional>

#include "desktop/options.h"
#include "engine/platform.h"
#include "main/state/settings.h"

namespace desktop {

class StandardErrorLog : public engine::Log {
 public:
  void print(std::string_view line) override;
};

// What the game and replay both work out before they start.
struct Launch {
  // Throws StartError or SettingsError.
  explicit Launch(Options given);

  Options options;
  StandardErrorLog log;
  engine::Directories directories;
  halden::Settings settings;
};

// The whole of a main(): a failure to start becomes a message and an exit status.
int launch(Program program, int argc, char** argv, const std::function<void(Launch&)>& run);

}  // namespace desktop
