#pragma once

#include <cstdint>
#include <filesystem>

#include "engine/platform.h"

namespace trucker {

// The best distance of all runs, in a database of its own that a reset of the game leaves alone.
// A failure is logged, and a damaged database is moved aside for a new one.
class ScoreStore {
 public:
  explicit ScoreStore(const engine::Platform& platform)
      : file_(platform.directories.documents / "levelScores.db3"), log_(platform.log) {}

  // Makes the table and its one row when either is missing.
  void prepare() const { record(0); }
  // Stores a new best. Answers the best distance, this one included.
  std::int64_t record(std::int64_t distance) const;

 private:
  bool moveAside() const;

  std::filesystem::path file_;
  engine::Log& log_;
};

}  // namespace trucker
