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
  void save(const GameState& game);
  // Saves unless the last save was of the game as it stands now.
  void saveChanges(const GameState& game);

 private:
  void logCredits(const GameState& game) const;
  void keepDamaged(const std::string& content) const;

  std::filesystem::path file_;
  engine::Log& log_;
  // What the last save wrote, or failed to write: a failure is not tried again at once.
  std::string lastSaved_;
};

}  // namespace halden
