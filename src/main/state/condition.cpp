/*
 * Makes the conditions that the tables are written with and joins them by !, && and ||. Each one
 * holds its own copies of its parts and reads the state handed to it when it is tested, so it can
 * outlive what it was built from.
 */
#include "main/state/condition.h"

namespace halden {

Condition::Condition(Flag flag) : test_([=](const GameState& game) { return game.flags.*flag; }) {}

// A default Condition always holds, so its negation never does.
Condition operator!(const Condition& condition) {
  return Condition([=](const GameState& game) { return !condition(game); });
}

Condition operator&&(const Condition& first, const Condition& second) {
  return Condition([=](const GameState& game) { return first(game) && second(game); });
}

Condition operator||(const Condition& first, const Condition& second) {
  return Condition([=](const GameState& game) { return first(game) || second(game); });
}

Condition is(Flag flag) {
  return flag;
}

Condition found(Item item) {
  return Condition([=](const GameState& game) { return game.items[item].found; });
}

// Goes by presentInInventory alone; whether the item was found is not asked.
Condition used(Item item) {
  return Condition([=](const GameState& game) { return !game.items[item].presentInInventory; });
}

Condition inHand(Item item) {
  return Condition([=](const GameState& game) { return game.selectedItem == item; });
}

Condition allToolsFound() {
  return found(Item::cordless) && found(Item::paintgun) && found(Item::hammer) &&
         found(Item::impactwrench);
}

Condition truckLightsOn() {
  return Condition([](const GameState& game) { return game.truckLightsOn; });
}

}  // namespace halden
