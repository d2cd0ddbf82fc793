#pragma once

#include <cstdint>
#include <filesystem>
#include <variant>

#include "engine/geometry.h"

namespace desktop {

enum class Program { game, replay };

struct Options {
  std::filesystem::path settings;  // empty: none
  std::filesystem::path dataDir;   // empty: the default
  // Only replay takes these two.
  engine::Size window = engine::kScreenSize;
  std::uint32_t seed = 1;
};

// The options, or the status to exit with once the help, the version or an error is printed.
std::variant<Options, int> parseOptions(Program program, int argc, char** argv);

}  // namespace desktop
