#pragma once

#include <filesystem>

#include "engine/platform.h"
#include "main/state/game_state.h"

namespace halden {

// The game in progress, on disk. Failures are logged, and play goes on.
class SaveFile {
 public:
  SaveFile(const std::filesystem::path& documents, engine::Log& log);

  // Without a readable file the state stays as it is.
  void load(GameState& game) const;
  void save(const GameState& game) const;

 private:
  void logCredits(const GameState& game) const;
  void keepDamaged(const std::string& content) const;

  std::filesystem::path file_;
  engine::Log& log_;
};

}  // namespace halden
