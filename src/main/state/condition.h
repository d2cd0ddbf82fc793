#pragma once

#include <functional>

#include "main/state/game_state.h"

namespace halden {

// A question about the state, in the words that the tables use.
class Condition {
 public:
  using Test = std::function<bool(const GameState&)>;

  Condition() = default;  // always holds
  Condition(Flag flag);
  explicit Condition(Test test) : test_(std::move(test)) {}

  bool operator()(const GameState& game) const { return !test_ || test_(game); }

 private:
  Test test_;
};

Condition operator!(const Condition& condition);
Condition operator&&(const Condition& first, const Condition& second);
Condition operator||(const Condition& first, const Condition& second);

Condition is(Flag flag);
Condition found(Item item);
Condition used(Item item);  // fitted or used up
Condition inHand(Item item);
Condition allToolsFound();
Condition truckLightsOn();

}  // namespace halden
