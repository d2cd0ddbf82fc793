/*
 * Sends a tap on the engine bay or the brakes to the first job in its chain that isn't done yet.
 * The flags in play.flags record progress, and a finished job sets its flag, so the next tap falls
 * through to the following test. The order of the tests is therefore the order of the work. Both
 * liquids go through pours, which handles the funnel and says whether this tap completes the job.
 */
#include "main/progress/engine_and_brakes.h"

#include "main/progress/fittings.h"
#include "main/progress/pick_ups.h"

namespace halden {
namespace {

constexpr TextId kNeedsFunnelAndFluid = 585;
constexpr TextId kFunnelPlaced = 587;
constexpr TextId kFunnelFirst = 588;
constexpr TextId kNowPour = 589;

struct Liquid {
  Item item;
  TextId notFound;
  TextId notInHand;
};

// The funnel goes in first. True when this tap is the one that pours.
bool pours(Play& play, const Liquid& liquid) {
  // The funnel counts as placed once it has left the inventory. From then on only the liquid in
  // hand pours; anything else gets a reminder.
  if (play.isUsed(Item::funnel)) {
    if (play.holds(liquid.item)) return true;
    play.setMessage(kNowPour);
  } else if (!play.items[liquid.item].found) {
    play.setMessage(liquid.notFound);
  } else if (!play.items[Item::funnel].found) {
    play.setMessage(kNeedsFunnelAndFluid);
  } else if (play.holds(Item::funnel)) {
    play.items[Item::funnel].presentInInventory = false;
    // The liquid is put in the player's hand, so the next tap can pour at once.
    play.game.selectedItem = liquid.item;
    play.setMessage(kFunnelPlaced);
  } else {
    play.setMessage(play.holds(liquid.item) ? kFunnelFirst : liquid.notInHand);
  }
  return false;
}

void tapEngineNoFluids(Play& play) {
  // A false result means that pours has already set the message, so nothing more is to be done.
  if (!pours(play, {Item::fluids, kNeedsFunnelAndFluid, 586})) return;
  play.flags.brakeFluidsAdded = true;
  playToolAudio(play, Item::fluids);
  // The funnel goes back to the inventory, because the oil needs it placed anew.
  play.items[Item::funnel].presentInInventory = true;
  useUp(play, Item::fluids);
  play.showCompletedItem(Task{24});
  play.services.callHome("milestone", "2");
}

void tapEngineAfterFluids(Play& play) {
  constexpr TextId kEngineRuns = 600;
  if (play.flags.engineOilAdded) {
    play.setMessage(kEngineRuns);
  } else if (pours(play, {Item::oil, 601, 602})) {
    play.flags.engineOilAdded = true;
    play.game.selectedItem = Item::hand;
    // The ladders need oil too; whichever comes second empties the can.
    if (play.flags.laddersLubbed) useUp(play, Item::oil);
    play.showCompletedItem(Task{25});
  } else {
    // No oil went in, so the starting sound below is skipped. It plays when oil has just been
    // added and at later taps.
    return;
  }
  play.sounds.makeNoise("audio/enginestart.mp3");
}

// Bleeding goes by view: the driver's hub points to the other side, the passenger's hub leads to
// the close-up, and there the goggles finish the job and lead back.
void tapRearBrakesWithBubbles(Play& play) {
  constexpr TextId kBleedOtherSide = 591;
  constexpr TextId kBubblesInTheLine = 594;
  constexpr TextId kNeedsGoggles = 595;
  if (play.game.view == views::driverHub) return play.setMessage(kBleedOtherSide);
  if (play.game.view == views::passengerHub) {
    play.game.view = views::brakeCloseUp;
    return play.setMessage(kBubblesInTheLine);
  }
  if (!play.holds(Item::goggles)) return play.setMessage(kNeedsGoggles);
  play.flags.brakeBublesBled = true;
  play.showCompletedItem(Task{27});
  useUp(play, Item::goggles);
  play.sounds.makeNoise("audio/airbubbles.mp3");
  play.game.view = views::passengerHub;
}

}  // namespace

// Expects the engine to be in. After the fluid, tapEngineAfterFluids takes all further taps.
void tapEngineBay(Play& play) {
  if (!play.flags.securedBattery) return tapEngineNoBattery(play);
  if (!play.flags.brakeFluidsAdded) return tapEngineNoFluids(play);
  tapEngineAfterFluids(play);
}

void tapBrakeArea(Play& play) {
  constexpr TextId kNeedsFluid = 590;
  constexpr TextId kNeedsTires = 592;
  if (!play.flags.securedBrakes) return tapRearHubUptoSecured(play);
  if (!play.flags.brakeFluidsAdded) return play.setMessage(kNeedsFluid);
  if (!play.flags.brakeBublesBled) return tapRearBrakesWithBubbles(play);
  // Answered here because tapRearBrakesWihtoutTires passes no action for tires that haven't been
  // found, and would stay silent.
  if (!play.items[Item::tiresinflated].found) return play.setMessage(kNeedsTires);
  tapRearBrakesWihtoutTires(play);
}

void setRearWheelHubView(Play& play) {
  constexpr TextId kLegsGoHere = 668;
  // The leg comes up only when the tires are on, the legs are not, and leg2 has been found;
  // otherwise the hub is shown.
  const bool legsAreNext =
      play.flags.securedTires && !play.flags.securedStabLegs && play.items[Item::leg2].found;
  play.game.view = legsAreNext ? views::stabiliserLeg : views::driverHub;
  if (legsAreNext) play.setMessage(kLegsGoHere);
}

}  // namespace halden
