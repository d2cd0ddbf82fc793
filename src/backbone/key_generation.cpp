#include "backbone/key_generation.h"

#include <fmt/format.h>

#include <array>
#include <utility>

namespace backbone {
namespace {

constexpr bool kDeveloperBuild = DEVELOPER_BUILD;
constexpr std::string_view kPlaceholderKey = "XXXXXX";
constexpr std::array<std::string_view, 2> kPackageEntries{"NEWSLIST_ID", "CAROUSEL_ID"};

// Goes from one package to the next as their downloads end.
struct KeyGeneration {
  ServerConfig config;
  KeyRecipe recipe;
  Packages& packages;
  engine::Log& log;

  void print(std::string_view entry, std::string_view key) const {
    log.print(fmt::format("BACKBONE: KEYGEN: {}_KEY={}", entry, key));
  }

  void continueFrom(std::size_t step) const {
    if (step == kPackageEntries.size()) {
      return print("NEW_SERVER_CONFIG", generateServerKey(config, recipe, log));
    }
    const std::string_view entry = kPackageEntries[step];
    if (!config.has(entry)) return continueFrom(step + 1);
    packages.getContentKey(
        config.text(entry),
        [next = *this, entry, step](const std::string& key) mutable {
          next.print(entry, key);
          next.packages.deleteZipAndContents(next.config.text(entry));
          next.config.entries[fmt::format("{}_KEY", entry)] = key;
          next.continueFrom(step + 1);
        },
        [&log = log](const std::string& message, const std::string& id) {
          log.print(fmt::format("BACKBONE: KEYGEN: no key for {}: {}", id, message));
        });
  }
};

}  // namespace

bool determineIfKeyGenMode(const engine::SystemInfo& system, const ServerConfig& config) {
  return kDeveloperBuild && system.isSimulator() &&
         config.text("NEW_SERVER_CONFIG_KEY") == kPlaceholderKey;
}

void generateFullCodes(ServerConfig config, const KeyRecipe& recipe, Packages& packages,
                       engine::Log& log) {
  KeyGeneration{std::move(config), recipe, packages, log}.continueFrom(0);
}

}  // namespace backbone
