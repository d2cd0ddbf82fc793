// The save file, from its bytes to a game that can be played.

#include "engine/files.h"
#include "harness.h"
#include "main/shell/app.h"
#include "main/state/save_format.h"

namespace {

void play(support::TestMachine& machine) {
  static const halden::Settings settings =
      halden::loadSettings({SOURCE_DIR "/assets/settings.toml"});
  engine::Engine engine(machine.platform());
  const halden::App app(engine, settings);
  engine.advance(4000);
  // The title and the intro, then the view, the inventory and the checklist.
  std::vector<engine::Point> taps(8, {512, 350});
  taps.insert(taps.end(), {{920, 580}, {60, 580}, {400, 600}});
  for (const engine::Point at : taps) {
    headless::tap(engine, at);
    engine.advance(1100);
    fuzz::require(!support::picturesOn(engine).empty());
  }
  fuzz::require(!app.game().state.flagShowSplashScreen);
}

}  // namespace

void fuzz::tryInput(support::TestMachine& machine, const std::string& input) {
  halden::GameState game;
  halden::decodeSave(input, game);
  const std::string repaired = halden::encodeSave(game);
  require(halden::decodeSave(repaired, game) == halden::SaveHealth::whole);
  require(halden::encodeSave(game) == repaired);

  engine::writeFileAtomically(machine.documents.path() / "tqltruckgame.txt", input);
  play(machine);
}
