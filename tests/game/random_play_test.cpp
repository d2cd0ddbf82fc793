// RANDOM_PLAY_STEPS and RANDOM_PLAY_SEED in the environment make a longer or another run.

#include <cstdlib>

#include "game/running_game.h"
#include "game/walkthrough_stops.h"
#include "main/hotspots/hotspot_table.h"

namespace halden {
namespace {

// With every panel made and the rain falling there are about three quarters of these.
constexpr std::size_t kMostObjects = 1100;
constexpr std::size_t kMostActivities = 150;
// Steps are counted from 1, so a run of 300 looks for a way out twice, after steps 150 and 300,
// and a run shorter than 150 does not look at all.
constexpr int kStepsBetweenEscapes = 150;

// An unset variable gives the other value. Text that does not start with a number makes std::stoi
// throw, which fails the test.
int fromEnvironment(const char* name, int otherwise) {
  const char* value = std::getenv(name);
  return value ? std::stoi(value) : otherwise;
}

// Plays one weighted random move per step and judges what can then be seen. The same seed and
// start repeat the same moves. The game is held by reference and must outlive the player.
class RandomPlayer {
 public:
  RandomPlayer(RunningGame& game, int seed) : game_(game), random_(seed) {}

  void step() {
    const int roll = random_.between(1, 1000);
    const engine::Alert* alert = game_.engine->alerts.front();
    // While an alert is up, 700 rolls in 1000 answer it, with 0 standing for the back key. Lower
    // rolls go on to the moves below, which tries them against the alert too.
    if (alert && roll > 300) return game_.answer(random_.between(0, std::ssize(alert->buttons)));
    if (roll <= 2) return game_.relaunch();
    if (roll <= 20) return game_.engine->backKey();
    if (roll <= 40) return game_.engine->wheel(anyPoint(), random_.upTo(10) - 5);
    // A lone touch of a random phase, so a finger may move or lift without ever having landed.
    if (roll <= 70) return game_.engine->touch({engine::Phase(random_.between(0, 3)), anyPoint()});
    if (roll <= 110) return game_.drag(anyPoint(), anyPoint());
    if (roll <= 250) return pass(random_.upTo(1500));
    if (roll <= 330) return tap(random_.pick(kControls));
    tap(roll <= 500 ? anyPoint() : pointOnARow());
  }

  // Tries the ways out of every screen in turn, until the mute button of a view answers.
  bool findsAWayOut() {
    constexpr Point kWaysOut[] = {spot::centre, spot::hintBack, spot::checklist, {682, 548}};
    for (int round = 0; round < 100; ++round) {
      for (const Point way : kWaysOut) {
        // Noises may be on or off by now, so it is the change that proves the mute button was
        // reached.
        const bool wasOn = game_.state().state.flagPlayNoises;
        tapPastAlerts({60, 560});
        if (game_.state().state.flagPlayNoises != wasOn) return true;
        tapPastAlerts(way);
        pass(1100);
      }
    }
    return false;
  }

  testing::AssertionResult seesNothingWrong() const {
    const engine::Engine& engine = *game_.engine;
    std::vector<std::string> texts = headless::look(engine).texts;
    if (const engine::Alert* alert = engine.alerts.front()) {
      texts.insert(texts.end(), {alert->title, alert->message});
      texts.insert(texts.end(), alert->buttons.begin(), alert->buttons.end());
    }
    for (const std::string& text : texts) {
      // The first such text becomes the failure message.
      if (text == "ERROR" || text.starts_with("Failed to") || text.find("[No ") != text.npos) {
        return testing::AssertionFailure() << text;
      }
    }
    const std::size_t objects = engine.stage.objectCount();
    const std::size_t activities = engine.timeline.activityCount();
    return testing::AssertionResult(objects <= kMostObjects && activities <= kMostActivities)
           << objects << " objects, " << activities << " activities";
  }

 private:
  static constexpr Point kControls[] = {spot::inventory, spot::inventory, spot::checklist,
                                        spot::map,       spot::back,      spot::hintBack};

  Point pointIn(Rect area) {
    return {area.left + random_.upTo(area.width()), area.top + random_.upTo(area.height())};
  }
  Point anyPoint() { return pointIn({-20, -20, 1044, 660}); }
  Point pointOnARow() {
    const ViewHotspots& view = hotspotTable().at(game_.state().view);
    // One time in five a button is chosen, otherwise a row. A view without the chosen kind gets a
    // tap anywhere.
    const auto& spots = random_.between(0, 4) == 0 ? view.buttons : view.rows;
    return spots.empty() ? anyPoint() : pointIn(random_.pick(spots).area);
  }

  // In long frames, as on a slow machine.
  void pass(Milliseconds time) {
    // 450 ms become frames of 200, 200 and 50.
    for (; time > 0; time -= 200) game_.engine->advance(std::min(time, 200.0));
  }
  void tap(Point at) {
    game_.tap(at);
    pass(random_.upTo(120));
  }
  void tapPastAlerts(Point at) {
    // The limit ends the loop even if each closed alert brings up another.
    for (int left = 20; left > 0 && game_.engine->alerts.front(); --left) game_.engine->backKey();
    game_.tap(at);
  }

  RunningGame& game_;
  engine::Random random_;
};

using RandomPlay = testing::TestWithParam<std::string>;

TEST_P(RandomPlay, FindsNoErrorNoDeadEndAndNoGrowth) {
  const auto& stops = walkthroughStops();
  const GameState starts[] = {
      {}, stops[stops.size() / 3], stops[stops.size() * 4 / 5], stops.end()[-2], stops.back()};
  // Two letters are needed to tell apple from amazon: 97 + 112 = 209 against 97 + 109 = 206. The
  // factor 100 leaves room for one seed per start.
  int seed = fromEnvironment("RANDOM_PLAY_SEED", 0) + 100 * (GetParam()[0] + GetParam()[1]);
  for (const GameState& start : starts) {
    Settings settings = defaultSettings();
    settings.system.store = GetParam();
    // The seed goes up before each game, and even seeds switch all three settings on. Neighbouring
    // starts thus differ, and a base seed one higher swaps them.
    settings.useAds = settings.makeOverviewsPaintable = settings.DEVICETEST = ++seed % 2 == 0;
    RunningGame game(start, settings);
    RandomPlayer player(game, seed);
    for (int step = 1, last = fromEnvironment("RANDOM_PLAY_STEPS", 300); step <= last; ++step) {
      player.step();
      const auto where = [&] {
        return testing::Message() << "seed " << seed << ", step " << step << ", view "
                                  << game.state().view;
      };
      ASSERT_TRUE(player.seesNothingWrong()) << where();
      // Errors are looked for first, because the search for a way out taps on and would hide the
      // step that caused them.
      ASSERT_TRUE(step % kStepsBetweenEscapes != 0 || player.findsAWayOut()) << where();
      game.machine.log.lines.clear();
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Stores, RandomPlay,
                         testing::Values("apple", "google", "amazon", "samsung", "nook", "windows"),
                         [](const auto& store) { return store.param; });

}  // namespace
}  // namespace halden
