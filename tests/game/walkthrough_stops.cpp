/*
 * Plays the walkthrough's lines on a single game and keeps what is on disk at each "#? done", up
 * to the first one that finds the game over. This happens once, at the first call; later calls
 * share the list.
 */
#include "game/walkthrough_stops.h"

#include <sstream>

#include "game/running_game.h"
#include "support/script.h"

namespace halden {
namespace {

void obey(RunningGame& game, const std::string& line) {
  std::istringstream words(line);
  std::string command;
  Point numbers;
  // wait and answer carry one number, which lands in x. Lines with another first word, such as
  // "#?", do nothing.
  words >> command >> numbers.x >> numbers.y;
  if (command == "tap") game.tap(numbers);
  if (command == "down") game.engine->touch({engine::Phase::began, numbers});
  if (command == "move") game.engine->touch({engine::Phase::moved, numbers});
  if (command == "up") game.engine->touch({engine::Phase::ended, numbers});
  if (command == "wait") game.engine->advance(numbers.x);
  if (command == "answer") game.answer(static_cast<int>(numbers.x));
}

}  // namespace

const std::vector<GameState>& walkthroughStops() {
  static const std::vector<GameState> stops = [] {
    std::vector<GameState> states;
    RunningGame game;
    for (const std::string& line : support::walkthroughLines()) {
      obey(game, line);
      if (!line.starts_with("#? done")) continue;
      states.push_back(game.saved());
      if (game.flags().gameOver) break;
    }
    return states;
  }();
  return stops;
}

}  // namespace halden
