/*
 * Runs the whole game on a simulated machine, so that tests can tap through it and look at the
 * result. Both constructors go through relaunch, which builds a new engine and a new app on the
 * same machine: its files outlast that, the stage and the timeline don't. A given state enters as
 * a save file, through the game's own loading. Looks show the present moment, so a slide must come
 * to rest before a check.
 */
#include "game/running_game.h"

#include <algorithm>
#include <utility>

#include "engine/files.h"
#include "main/state/save_format.h"

namespace halden {
namespace {

constexpr const char* kSaveFile = "tqltruckgame.txt";

testing::AssertionResult isAmong(const std::string& one, const std::vector<std::string>& all) {
  return testing::AssertionResult(std::count(all.begin(), all.end(), one) > 0)
         << '"' << one << "\" in " << testing::PrintToString(all);
}

}  // namespace

Settings defaultSettings() {
  static const Settings settings = loadSettings({SOURCE_DIR "/assets/settings.toml"});
  return settings;
}

GameState standingIn(ViewId view, std::initializer_list<Item> carried) {
  GameState game{.view = view};
  game.flags.tutorStep = tutor::over;
  game.flags.truckPainted = game.flags.tutorMapExplained = game.flags.rateAppWasShown = true;
  game.items[Item::piston].presentInInventory = false;
  for (const Item tool : {Item::cordless, Item::hammer, Item::impactwrench, Item::paintgun}) {
    game.items[tool].found = true;
  }
  for (const Item item : carried) game.items[item].found = true;
  return game;
}

RunningGame::RunningGame(Settings settings) : settings_(std::move(settings)) {
  machine.resources = RESOURCES;
  machine.system = settings_.system;
  relaunch();
}

RunningGame::RunningGame(const GameState& saved, Settings settings)
    : RunningGame(std::move(settings)) {
  // The delegated constructor has launched once without a save; the relaunch below is the one that
  // finds this file.
  engine::writeFileAtomically(machine.documents.path() / kSaveFile, encodeSave(saved));
  relaunch();
  passStartScreens();
}

void RunningGame::relaunch() {
  // The app was built on the old engine, so it has to go before emplace destroys that engine.
  app.reset();
  machine.network.requests.clear();
  engine.emplace(machine.platform());
  // Waiting moves the clock in whole seconds: 1999 ms on the timeline add 1. The lambda holds
  // this, so the object must stay where it was built.
  engine->platform.now = [this] {
    return machine.timeOfDay + static_cast<std::int64_t>(engine->timeline.now() / 1000);
  };
  app.emplace(*engine, settings_);
}

void RunningGame::passStartScreens() {
  engine->advance(4000);
  // Five taps bring the intro's texts, the sixth its last page, and the tap after the loop the
  // first view. 1001 ms outlast the fade, which swallows taps.
  for (int slide = 1; slide <= 6; ++slide) {
    tap(spot::centre);
    engine->advance(1001);
  }
  tap(spot::centre);
  ASSERT_FALSE(state().state.flagShowSplashScreen);
  sounds();
}

void RunningGame::drag(Point from, Point to) {
  engine->touch({engine::Phase::began, from});
  engine->touch({engine::Phase::moved, to});
  engine->touch({engine::Phase::ended, to});
}

void RunningGame::answer(int button) {
  ASSERT_TRUE(engine->alerts.answer(button));
}

void RunningGame::tapAndWait(Point at) {
  tap(at);
  wait(1100);
}

void RunningGame::openInventory() {
  tap(spot::inventory);
  wait(300);
}

void RunningGame::choose(Item item) {
  openInventory();
  const std::string thumbnail = "inventory/" + std::string(infoOf(item).key) + ".png";
  // A thumbnail that isn't drawn counts as y 640, under the limit of 480, so the list is dragged
  // on until it is high enough or 13 drags are spent.
  for (int rows = 0; rows < 13 && placeOf(thumbnail).value_or(Point{0, 640}).y > 480; ++rows) {
    drag({50, 400}, {50, 160});
  }
  ASSERT_TRUE(shows(thumbnail));
  tap(*placeOf(thumbnail));
}

void RunningGame::takeInHand(Item item) {
  choose(item);
  if (item != Item::hand) tap(spot::centre);
  ASSERT_EQ(state().selectedItem, item);
}

GameState RunningGame::saved() const {
  GameState game;
  const auto content = engine::readFile(machine.documents.path() / kSaveFile);
  EXPECT_EQ(decodeSave(content.value_or(""), game), SaveHealth::whole);
  return game;
}

std::string RunningGame::alert() const {
  return engine->alerts.front() ? engine->alerts.front()->message : "";
}

std::optional<Point> RunningGame::placeOf(const std::string& picture) const {
  for (const auto& [file, centre] : headless::look(*engine).pictures) {
    if (file == picture) return centre;
  }
  return std::nullopt;
}

testing::AssertionResult RunningGame::shows(const std::string& picture) const {
  return isAmong(picture, support::picturesOn(*engine));
}

testing::AssertionResult RunningGame::reads(const std::string& words) const {
  return isAmong(words, headless::look(*engine).texts);
}

std::vector<std::string> RunningGame::sounds() {
  return std::exchange(machine.audio.played, {});
}

std::vector<int> RunningGame::announced() {
  constexpr std::string_view kPrefix = "**** showCompletedItem ";
  std::vector<int> tasks;
  // The log is read but not emptied, so linesRead_ marks where the last call stopped. "****
  // showCompletedItem 2" gives 2.
  for (; linesRead_ < machine.log.lines.size(); ++linesRead_) {
    const std::string& line = machine.log.lines[linesRead_];
    if (line.starts_with(kPrefix)) tasks.push_back(std::stoi(line.substr(kPrefix.size())));
  }
  return tasks;
}

}  // namespace halden
