#pragma once

// A help for whoever runs the server: in a developer build's simulator, a configuration whose key
// is "XXXXXX" is not applied, and has its right keys printed.

#include "backbone/packages.h"
#include "backbone/server_config.h"

namespace backbone {

// Always false in a release build.
bool determineIfKeyGenMode(const engine::SystemInfo& system, const ServerConfig& config);

// Prints the content key of each package that is named, then the configuration key.
void generateFullCodes(ServerConfig config, const KeyRecipe& recipe, Packages& packages,
                       engine::Log& log);

}  // namespace backbone
