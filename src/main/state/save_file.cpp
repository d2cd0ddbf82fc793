/*
 * Moves the game between memory and one text file, leaving the format to encodeSave and
 * decodeSave. It remembers the last encoding it tried to write, so saveChanges can tell by
 * comparing whether anything that gets saved has changed.
 */
#include "main/state/save_file.h"

#include <fmt/core.h>

#include "engine/files.h"
#include "main/state/save_format.h"

namespace halden {

SaveFile::SaveFile(const std::filesystem::path& documents, engine::Log& log)
    : file_(documents / "tqltruckgame.txt"), log_(log) {}

void SaveFile::load(GameState& game) const {
  logCredits(game);
  log_.print("BOOTUP: Loading saved file...");
  const auto content = engine::readFile(file_);
  if (!content) {
    log_.print("ERROR: Could not open load file!");
  } else if (content->empty()) {
    log_.print("ERROR: Could not load content!");
  } else if (decodeSave(*content, game) == SaveHealth::repaired) {
    keepDamaged(*content);
  }
}

void SaveFile::save(const GameState& game) {
  logCredits(game);
  log_.print("Performing Save");
  lastSaved_ = encodeSave(game);
  if (!engine::writeFileAtomically(file_, lastSaved_)) log_.print("ERROR: Could not save!");
}

void SaveFile::saveChanges(const GameState& game) {
  // Before the first save lastSaved_ is empty and an encoding never is, so the first call writes,
  // even just after load.
  if (encodeSave(game) != lastSaved_) save(game);
}

void SaveFile::logCredits(const GameState& game) const {
  log_.print(fmt::format("**** **** **** **** creds : {}", game.flags.miniGameCredits));
}

// The next save would destroy what someone might still mend by hand.
void SaveFile::keepDamaged(const std::string& content) const {
  // Stops at the first number that has no readable copy or already holds this content. If
  // damaged-1 differs and damaged-2 matches, nothing is written and damaged-2 is logged, so
  // loading the same damaged file again adds no copy.
  for (int number = 1;; ++number) {
    const std::string copy = fmt::format("{}.damaged-{}", file_.string(), number);
    const auto earlier = engine::readFile(copy);
    if (earlier && earlier != content) continue;
    const bool kept = earlier || engine::writeFileAtomically(copy, content);
    log_.print(fmt::format("ERROR: The saved game is damaged; {} {}",
                           kept ? "it is kept as" : "it could not be copied to", copy));
    return;
  }
}

}  // namespace halden
