#pragma once

// The configuration text that the server may answer with; docs/server.md describes it.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "backbone/settings.h"
#include "engine/platform.h"

namespace backbone {

struct ServerConfig {
  std::map<std::string, std::string, std::less<>> entries;

  bool has(std::string_view key) const { return entries.contains(key); }
  // Empty when absent: the format cannot express an empty value.
  std::string text(std::string_view key) const;
  std::optional<std::int64_t> integer(std::string_view key) const;
};

enum class KeyCheck { made, skipped };

ServerConfig splitServerString(std::string_view text);

// Empty when the configuration has no version.
std::string generateServerKey(const ServerConfig& config, const KeyRecipe& recipe,
                              engine::Log& log);

// A configuration that fails any check is rejected whole, with the reason in the log.
std::optional<ServerConfig> parseAndValidateServerData(std::string_view content,
                                                       const KeyRecipe& recipe, engine::Log& log,
                                                       KeyCheck keyCheck = KeyCheck::made);

// Letters and digits only, which makes an id safe in an address and as the name of a folder.
bool isPackageId(std::string_view id);

}  // namespace backbone
