/*
 * Reads the command line of both programs with CLI11, which writes into a local Options while
 * parsing, so that whatever is not given keeps its default.
 */
#include "desktop/options.h"

#include <CLI/CLI.hpp>

namespace desktop {

std::variant<Options, int> parseOptions(Program program, int argc, char** argv) {
  CLI::App app(program == Program::game
                   ? "Torquill: Halden Rig. Restore an old fire truck, then drive it."
                   : "Torquill: Halden Rig with no window, on a virtual clock. It reads commands "
                     "from standard input\nand answers each with a line of JSON (docs/replay.md).");
  Options options;
  app.set_version_flag("--version", "Torquill: Halden Rig " GAME_VERSION);
  app.add_option("--settings", options.settings, "Override keys of settings.toml from this file")
      ->option_text("FILE");
  app.add_option("--data-dir", options.dataDir,
                 "Keep the saved game here [$XDG_DATA_HOME/halden-rig]")
      ->option_text("DIR");
  // Unregistered for the game, which therefore rejects --seed as an unknown argument.
  if (program == Program::replay) {
    app.add_option("--width", options.window.width, "Of the window that shots show")
        ->check(CLI::Range(16, 8192));
    app.add_option("--height", options.window.height, "Of the window that shots show")
        ->check(CLI::Range(16, 8192));
    app.add_option("--seed", options.seed, "Of the random numbers");
  }
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    // CLI11 reports --help and --version by exceptions too. exit() prints the text that each calls
    // for and returns 0 for those two, non-zero for a real error.
    return app.exit(error);
  }
  return options;
}

}  // namespace desktop
