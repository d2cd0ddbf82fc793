// Writes a save file that starts the game in the given view, so that the real program can be
// measured there: save_in_view VIEW DATA_DIR
#include <fmt/core.h>

#include <string>

#include "live_game.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    fmt::print(stderr, "usage: save_in_view VIEW DATA_DIR\n");
    return 2;
  }
  support::MemoryLog log;
  halden::SaveFile(argv[2], log).save(bench::inView(std::stoi(argv[1])));
  return log.contains("ERROR") ? 1 : 0;
}
