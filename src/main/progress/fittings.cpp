/*
 * Describes truck parts that are mounted in the same way as Fitting records and runs them all
 * through fit. A part takes two taps: one places it from the hand, the next fastens it with its
 * tool and completes the task. Later taps run whenDone. The tap functions differ only in the data
 * they pass, so a change to fit affects all of them.
 */
#include "main/progress/fittings.h"

#include <fmt/core.h>

#include "main/progress/actions.h"

namespace halden {
namespace {

// Filled by position, so the order of the fields matters to each caller. The actions may be empty,
// and the two texts apply unless a caller gives its own.
struct Fitting {
  Flag secured;
  Item part;
  Item tool;
  Task task;
  Action whenDone;
  Action whenNotFound;
  Action afterFastening;
  TextId needsTool = 579;
  TextId placed = 580;
};

// Take the headlight: a tap with it in hand places it, selects the drill and shows 580. The next
// tap with the drill secures it and completes task 32, and a third shows 603.
void fit(Play& play, const Fitting& fitting) {
  const auto run = [&](const Action& action) {
    if (action) action(play);
  };
  if (play.flags.*fitting.secured) return run(fitting.whenDone);

  // The part is placed but not yet fastened, so the tool decides.
  if (play.isUsed(fitting.part)) {
    if (!play.holds(fitting.tool)) return play.setMessage(fitting.needsTool);
    play.flags.*fitting.secured = true;
    playToolAudio(play, fitting.tool);
    play.showCompletedItem(fitting.task);
    return run(fitting.afterFastening);
  }

  if (!play.items[fitting.part].found) return run(fitting.whenNotFound);
  if (!play.holds(fitting.part)) return play.setMessage(text::takeItInHand);
  // Leaving the inventory is what marks the part as placed for the next tap.
  play.items[fitting.part].presentInInventory = false;
  play.game.selectedItem = fitting.tool;
  play.setMessage(fitting.placed);
}

Action soundHorn() {
  // The achievement has to come before firstTime, which sets honked; the other way round, the
  // condition would never hold.
  return inTurn(either(!is(&Flags::honked), unlock(Achievement::Horn)),
                firstTime(&Flags::honked, Task{12}), sound("honk"), say(578));
}

Action playRadio() {
  // The task counts only when the radio works: without solved fuses, the player just gets 634.
  const Action firstCall = firstTime(&Flags::cbWasTurnedatLeastOnce, Task{47});
  return either(&Flags::fusesSolved, inTurn(say(633), sound("cbradio"), firstCall), say(634));
}

// Its task is completed without a banner, which would spoil the show.
Action switchLightsOn() {
  const Action show = [](Play& play) { play.effects.doTruckLightEffect(); };
  // Needs both the fuses and the light bar. The flag is set as the show starts, not at its end.
  return either(is(&Flags::fusesSolved) && &Flags::securedLightbar,
                inTurn(show, set(&Flags::lightsWereTurnedatLeastOnce)), say(631));
}

void leaveLedCloseUp(Play& play) {
  play.game.view = views::ledUnit;
  play.items[Item::hammer].presentInInventory = false;
}

constexpr Item drill = Item::cordless;
constexpr Item wrench = Item::impactwrench;

}  // namespace

void playToolAudio(Play& play, Item tool) {
  play.sounds.makeNoise(fmt::format("audio/tool_{}.mp3", infoOf(tool).key));
}

void tapSteeringWheelCabin(Play& play) {
  fit(play, {&Flags::securedSteering, Item::column, wrench, Task{11}, soundHorn(), say(576)});
}

void tapRearHubUptoSecured(Play& play) {
  // Used while brakes2 is not found: 582 with brakes1 in hand, 583 with it found but not in hand,
  // and 581 without it. The empty whenDone is enough because tapBrakeArea stops calling this once
  // the brakes are secured.
  const Action onlyOldOne = either(inHand(Item::brakes1), say(582), say(583));
  fit(play, {&Flags::securedBrakes,
             Item::brakes2,
             wrench,
             Task{14},
             {},
             either(found(Item::brakes1), onlyOldOne, say(581))});
}

void tapNoEngine(Play& play) {
  fit(play, {&Flags::securedEngine,
             Item::engine,
             wrench,
             Task{17},
             {},
             say(584),
             unlock(Achievement::Engine)});
}

void tapEngineNoBattery(Play& play) {
  fit(play, {&Flags::securedBattery, Item::battery, drill, Task{19}, {}, say(766)});
}

void tapRearBrakesWihtoutTires(Play& play) {
  // No whenNotFound is given, as tapBrakeArea deals with missing tires before it calls this.
  fit(play, {&Flags::securedTires, Item::tiresinflated, wrench, Task{30}, say(593)});
}

void tapHeadlight(Play& play) {
  fit(play, {&Flags::securedHealights, Item::headlight, drill, Task{32}, say(603), say(604)});
}

void tapLightbar(Play& play) {
  fit(play, {&Flags::securedLightbar, Item::lightbar, drill, Task{33}, say(606), say(605),
             unlock(Achievement::Lights)});
}

void tapSirens(Play& play) {
  fit(play, {&Flags::securedSirens, Item::siren2, drill, Task{39}, say(612), say(611)});
}

void tapLEDs(Play& play) {
  // 623 and 624 replace the default texts for the missing tool and the placed part. Fastening also
  // leaves the close-up.
  fit(play, {&Flags::securedLEDs, Item::led, drill, Task{42}, say(621), say(622), leaveLedCloseUp,
             623, 624});
}

void tapCBUnit(Play& play) {
  // Once fastened, the unit serves as the radio: whenDone plays it at each further tap.
  fit(play, {&Flags::securedCBUnit, Item::cb, drill, Task{46}, playRadio(), say(630)});
}

void tapSignalUnit(Play& play) {
  fit(play,
      {&Flags::securedSignalsUnit, Item::signals, drill, Task{49}, switchLightsOn(), say(629)});
}

void tapPlate(Play& play) {
  fit(play, {&Flags::securedPlate, Item::plate, drill, Task{61}, say(675), say(674)});
}

void tapHose(Play& play) {
  fit(play, {&Flags::securedHose, Item::hose, wrench, Task{67}, say(657), say(658),
             unlock(Achievement::Hose)});
}

void tapStabLeg(Play& play) {
  // Without leg2, the answer depends on whether leg1 is in hand: 671 if so, 670 if not.
  fit(play, {&Flags::securedStabLegs, Item::leg2, wrench, Task{73}, say(669),
             either(inHand(Item::leg1), say(671), say(670))});
}

}  // namespace halden
