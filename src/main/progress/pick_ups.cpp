/*
 * Puts found and delivered things into the player's hands. Things found several times are a row of
 * items, one for each count, of which only the newest stays in the inventory. Deliveries wait
 * until their order flag is set and their item is not yet found, and collecting one frees the box
 * for the next order.
 */
#include "main/progress/pick_ups.h"

#include <algorithm>
#include <vector>

namespace halden {
namespace {

// Keeps the item found while it leaves the inventory, so that counts and deliveries do not start
// over.
void retire(Play& play, Item item) {
  play.items[item] = {.found = true, .presentInInventory = false};
}

// The second oxy pick-up finds oxy1 taken, retires it and gives oxy2; the fourth gives oxy4 and
// completes the task. The list must not be empty, and the action keeps its own copy of it.
Action countedPickUp(Flag spot, const std::vector<Item>& counters, Task task) {
  return [=](Play& play) {
    play.flags.*spot = true;
    const auto last = counters.end() - 1;
    // The search stops short of the last item, so next can always be dereferenced, even when all
    // are found.
    const auto next =
        std::find_if(counters.begin(), last, [&](Item item) { return !play.items[item].found; });
    std::for_each(counters.begin(), next, [&](Item item) { retire(play, item); });
    giveItem(play, *next);
    if (next == last) play.showCompletedItem(task);
  };
}

bool isWaiting(const Play& play, Flag ordered, Item item) {
  return play.flags.*ordered && !play.items[item].found;
}

void collect(Play& play, Item item, Task task) {
  play.flags.isItemInDeliveryBox = false;
  giveItem(play, item);
  play.showCompletedItem(task);
}

}  // namespace

// Also opens the inventory with the item shown large.
void giveItem(Play& play, Item item) {
  play.items[item] = {.found = true, .presentInInventory = true};
  play.game.selectedItem = item;
  play.state.flagShowingInventory = true;
  play.state.flagShowingInventory_Item = item;
}

// The item still counts as found, so conditions on finding it hold on.
void useUp(Play& play, Item item) {
  play.items[item].presentInInventory = false;
  play.game.selectedItem = Item::hand;
}

Action doOxyPickup(Flag spot) {
  return countedPickUp(spot, {Item::oxy1, Item::oxy2, Item::oxy3, Item::oxy4}, Task{51});
}

Action doPickupNut(Flag spot) {
  return countedPickUp(spot, {Item::nut1, Item::nut2, Item::nut3}, Task{75});
}

Action doPickupStab(Flag spot) {
  return countedPickUp(spot, {Item::leg1, Item::leg2}, Task{72});
}

Action pickupATire(Flag spot) {
  return countedPickUp(spot, {Item::tire1, Item::tire2}, Task{28});
}

Condition allSwitchesFound() {
  return found(Item::rswitch) && found(Item::oswitch) && found(Item::yswitch);
}

Action doPickupSwitch(Item item) {
  return [=](Play& play) {
    giveItem(play, item);
    // giveItem has already marked this switch as found, so whichever comes third completes the
    // task.
    if (allSwitchesFound()(play.game)) play.showCompletedItem(Task{68});
  };
}

// Hands out one delivery a tap. The old brakes or siren leave the inventory when their replacement
// arrives.
void collectFromBox(Play& play) {
  constexpr TextId kBoxIsEmpty = 572;
  if (isWaiting(play, &Flags::deliveryOfGoggles, Item::goggles)) {
    play.flags.pickupOfGoggles = true;
    collect(play, Item::goggles, Task{3});
  } else if (isWaiting(play, &Flags::deliveryOfBrake, Item::brakes2)) {
    retire(play, Item::brakes1);
    collect(play, Item::brakes2, Task{13});
  } else if (isWaiting(play, &Flags::deliveryOfSirens, Item::siren2)) {
    retire(play, Item::siren1);
    collect(play, Item::siren2, Task{38});
  } else {
    play.setMessage(kBoxIsEmpty);
  }
}

void collectEngine(Play& play) {
  constexpr TextId kNotOrdered = 573;
  constexpr TextId kCollected = 574;
  if (!isWaiting(play, &Flags::deliveryOfEngine, Item::engine)) {
    // The order flag stays set after collection, which tells a collected engine from one never
    // ordered.
    return play.setMessage(play.flags.deliveryOfEngine ? kCollected : kNotOrdered);
  }
  play.sounds.makeNoise("audio/enginestart.mp3");
  collect(play, Item::engine, Task{16});
}

// Two things come in one envelope, so an alert tells of them instead of a zoom picture.
void collectPlate(Play& play) {
  constexpr TextId kNotOrdered = 665;
  constexpr TextId kCollected = 666;
  constexpr TextId kBothArrived = 667;
  // The plate stands for both things, as the registration is marked found along with it.
  if (!isWaiting(play, &Flags::deliveryOfPnP, Item::plate)) {
    return play.setMessage(play.flags.deliveryOfPnP ? kCollected : kNotOrdered);
  }
  play.items[Item::plate].found = true;
  play.items[Item::registration].found = true;
  play.game.selectedItem = Item::registration;
  play.flags.isItemInDeliveryBox = false;
  play.showCompletedItem(Task{60});
  play.showAlert(text::goodNews, kBothArrived);
}

}  // namespace halden
