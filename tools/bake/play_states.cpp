#include "bake/play_states.h"

#include <algorithm>
#include <array>
#include <random>

namespace bake {
namespace {

using halden::Flag;
using halden::Flags;
using halden::GameState;
using halden::Item;

// No view has a combination rarer than 1 in 128, so the chance of missing one is below 1e-10.
constexpr int kStates = 4096;

// The flags that overlays depend on, besides those of the fuses.
constexpr Flag kSeenFlags[] = {
    &Flags::foundStorageRoomTire, &Flags::foundOtherTire,   &Flags::foundWhiteCabStab,
    &Flags::foundBlueToolStab,    &Flags::foundBootNut,     &Flags::foundFishNut,
    &Flags::foundBucketNut,       &Flags::foundOxySR,       &Flags::foundOxyOS,
    &Flags::foundOxyGD,           &Flags::foundOxyTA,       &Flags::deliveryOfGoggles,
    &Flags::deliveryOfBrake,      &Flags::deliveryOfEngine, &Flags::deliveryOfSirens,
    &Flags::deliveryOfPnP,        &Flags::securedLEDs,      &Flags::brakeFluidsAdded,
    &Flags::engineOilAdded};

constexpr std::array kFusesInOrder{&Flags::blueFuseIn, &Flags::redFuseIn, &Flags::greenFuseIn,
                                   &Flags::purpleFuseIn, &Flags::fusesSolved};

GameState anyState(std::mt19937& random) {
  const auto toss = [&] { return random() % 2 == 0; };
  GameState game;
  for (const halden::ItemInfo& info : halden::kItems) game.items[info.item] = {toss(), toss()};
  for (const Flag flag : kSeenFlags) game.flags.*flag = toss();
  game.truckLightsOn = toss();
  const std::size_t fusesIn = random() % (kFusesInOrder.size() + 1);
  for (std::size_t fuse = 0; fuse < fusesIn; ++fuse) game.flags.*kFusesInOrder[fuse] = true;
  return game;
}

void obeyFactsOfPlay(GameState& game) {
  const auto isFitted = [&](Item item) { return !game.items[item].presentInInventory; };
  const auto fit = [&](Item item) { game.items[item].presentInInventory = false; };

  // The battery and the funnel go onto the engine.
  if (isFitted(Item::battery) || isFitted(Item::funnel)) fit(Item::engine);
  // The lights that turn are those of the light bar.
  if (game.truckLightsOn) fit(Item::lightbar);
  // The delivery box holds one parcel at a time.
  const auto isWaiting = [&](Flag order, Item item) {
    return game.flags.*order && !game.items[item].found;
  };
  if (isWaiting(&Flags::deliveryOfGoggles, Item::goggles)) {
    game.flags.deliveryOfBrake = game.flags.deliveryOfSirens = false;
  }
  if (isWaiting(&Flags::deliveryOfBrake, Item::brakes2)) game.flags.deliveryOfSirens = false;
}

}  // namespace

std::vector<GameState> statesOfPlay() {
  std::mt19937 random;
  std::vector<GameState> states(kStates);
  std::ranges::generate(states, [&] { return anyState(random); });
  std::ranges::for_each(states, obeyFactsOfPlay);
  return states;
}

}  // namespace bake
