/*
 * Builds the actions behind the repair and loading jobs, and steps through the tutorial notes. A
 * job function does no work when called: it returns an action that checks its cases against the
 * game on each tap and runs the first that holds. Case order therefore decides between answers
 * that are true together. Jobs with several stages keep their place in flags, in the inventory and
 * in the selected item, so the next tap at the same spot reaches another case.
 */
#include "main/hotspots/jobs.h"

#include <algorithm>
#include <array>

#include "main/hotspots/steps.h"

namespace halden {
namespace {

using enum Item;

struct Case {
  Condition when;
  Action then;
};

// The returned action keeps its own copies of the cases, because the lists passed in are gone by
// the time of the tap. Conditions after the first true one are not tested, and `otherwise` runs
// when none holds.
Action firstOf(const std::vector<Case>& cases, const Action& otherwise) {
  return [=](Play& play) {
    const auto due = std::find_if(cases.begin(), cases.end(),
                                  [&](const Case& one) { return one.when(play.game); });
    (due == cases.end() ? otherwise : due->then)(play);
  };
}

Condition anyInHand(const std::vector<Item>& items) {
  return Condition([=](const GameState& game) {
    return std::count(items.begin(), items.end(), game.selectedItem) > 0;
  });
}

// The items leave the inventory, and the hand takes `next`.
Action place(const std::vector<Item>& placed, Item next = hand) {
  // The hand changes even if the item held was not among those placed. With the default `next`, no
  // tool stays selected.
  return [=](Play& play) {
    for (const Item item : placed) play.items[item].presentInInventory = false;
    play.game.selectedItem = next;
  };
}

Action milestone(const std::string& detail) {
  return [=](Play& play) { play.services.callHome("milestone", detail); };
}

// For an item that needs no tool.
Action putInPlace(Item item, Task task, const Action& whenDone, TextId notFound,
                  const Action& afterwards = nothing) {
  // Being held is tested before being found, so that a player already holding the item is not told
  // to take it in hand. `afterwards` runs after the task is announced, on the placing tap alone;
  // later taps get `whenDone`.
  return firstOf({{used(item), whenDone},
                  {inHand(item), inTurn(place({item}), announce(task), afterwards)},
                  {found(item), say(text::takeItInHand)}},
                 say(notFound));
}

// Progress is recorded before the effect starts. Unlike place, this leaves the selected item as it
// was.
void startSpraying(Play& play) {
  play.flags.truckPainted = true;
  play.flags.tutorStep = tutor::painted;
  play.items[piston].presentInInventory = false;
  play.effects.doSprayPaintingEffect();
}

}  // namespace

void nextTutorialStep(Play& play) {
  constexpr std::array<Note, tutor::openChecklist + 1> kNotes{{
      {201, {0, 0}},
      {202, {-220, 120}, Arrow::bottomLeft},
      {203, {180, 60}, Arrow::bottomRight},
      {539, {-130, -140}, Arrow::topLeft},
      {204, {-50, 150}, Arrow::below},
  }};
  constexpr TextId kChiefSpeaks = 540;

  // The last note stays until a hint has been read.
  int& step = play.flags.tutorStep;
  if (step >= tutor::hintSeen) return;
  // From openChecklist on, the index is held at the last note, so further calls repeat it until
  // the step reaches hintSeen.
  play.hud.notes.addNoteWithSound(kNotes[std::min(step, tutor::openChecklist)]);
  // Tested before the step advances; after it, the message would come one note early.
  if (step == tutor::openChecklist - 1) play.setMessage(kChiefSpeaks);
  if (step < tutor::openChecklist) ++step;
}

void walkToTheShed(Play& play) {
  play.game.view = 5;
  // This step makes nextTutorialStep return at once, so walking here ends the notes.
  play.flags.tutorStep = tutor::hintSeen;
}

Action paintTruck() {
  // The four answers cover both questions: tools complete and gun in hand paints, complete without
  // the gun says 215, the gun without the full set says 212, and neither says 213.
  return firstOf({{allToolsFound() && inHand(paintgun),
                   inTurn(startSpraying, milestone("1"), unlock(Achievement::Paint))},
                  {allToolsFound(), say(215)},
                  {inHand(paintgun), say(212)}},
                 say(213));
}

Action fitWheelNuts() {
  // Takes two taps. With nut3 in hand, the first places it, puts the impact wrench in the hand and
  // says 648; the second finds the nut used and the wrench held, and sets securedNuts. The wrong
  // nuts are tested first, so they get 649 even after the job is done.
  return firstOf({{anyInHand({nut1, nut2}), say(649)},
                  {&Flags::securedNuts, say(648)},
                  {used(nut3) && inHand(impactwrench), firstTime(&Flags::securedNuts, Task{76})},
                  {inHand(nut3), inTurn(place({nut3}, impactwrench), say(648))},
                  {found(nut3), say(text::takeItInHand)}},
                 say(650));
}

Action fastenAuxLadders() {
  return firstOf({{&Flags::securedAuxLadders, say(717)},
                  {inHand(cordless),
                   inTurn(sound("tool_cordless"), firstTime(&Flags::securedAuxLadders, Task{37}))}},
                 say(610));
}

// The engine needs oil too; whichever comes second empties the can.
Action oilLadders() {
  // Oiling the ladders first leaves the can in hand, as engineOilAdded is still false; if the
  // engine came first, the can goes now.
  const Action oiling = inTurn(sound("tool_oil"), either(&Flags::engineOilAdded, place({oil})),
                               firstTime(&Flags::laddersLubbed, Task{74}));
  // The finished case comes first, so holding the can at oiled ladders gives 652 and does not oil
  // them again.
  return firstOf({{&Flags::laddersLubbed, say(652)}, {inHand(oil), oiling}}, say(651));
}

Action installTransmission() {
  // Nothing here checks the hand, so the caller must: the row in view 44 does so with inHand.
  return inTurn(place({transmission}), set(&Flags::truckTransInstalled), sound("loadtransmission"),
                announce(Task{4}), unlock(Achievement::Trans));
}

Action openLedUnit() {
  // Once securedLEDs is set, the tap works the LEDs whatever is in hand; before that, the hammer
  // is needed to get to the close-up.
  return firstOf({{&Flags::securedLEDs, tapLEDs},
                  {inHand(hammer), inTurn(go(views::ledCloseUp, "tool_hammer"), say(625))}},
                 say(620));
}

Action climbToTheCat() {
  return either(Condition(isthereLessThenTwoTasksLeft), go(views::climbStart, "ladderup"),
                say(678));
}

Action stowOxygen() {
  // Wrong bottles and gear are answered before putInPlace is asked, so they get their own messages
  // even when oxy4 is already in place.
  return firstOf(
      {{anyInHand({oxy1, oxy2, oxy3}), say(639)}, {anyInHand({boots, axe, hat}), say(640)}},
      putInPlace(oxy4, Task{52}, say(641), 638));
}

Action fitSwitches() {
  const std::vector switches{rswitch, oswitch, yswitch};
  // The three switches go in together, so rswitch alone can stand for them later. With all found,
  // tapping with any one of them places all three and puts the cordless tool in the hand; the next
  // tap secures them. With one still missing, the answer is 660 and nothing moves.
  return firstOf(
      {{&Flags::securedSwitches, inTurn(say(659), sound("switch2"))},
       {anyInHand(switches), either(allSwitchesFound(), place(switches, cordless), say(660))},
       {used(rswitch) && inHand(cordless),
        inTurn(sound("tool_cordless"), firstTime(&Flags::securedSwitches, Task{69}))},
       {used(rswitch), say(661)},
       {allSwitchesFound(), say(text::takeItInHand)}},
      say(662));
}

Action stowGear() {
  const std::vector gear{boots, axe, hat};
  const Condition allFound = found(boots) && found(axe) && found(hat);
  const Action stow = inTurn(place(gear), announce(Task{65}), unlock(Achievement::Equip));
  // Holding one piece is enough to stow all three, provided all are found, so used(boots) later
  // speaks for the whole set.
  return firstOf({{used(boots), say(656)},
                  {anyInHand({oxy1, oxy2, oxy3, oxy4}), say(653)},
                  {anyInHand(gear), either(allFound, stow, say(655))},
                  {allFound, say(text::takeItInHand)}},
                 say(654));
}

Action fitCoatOfArms() {
  return putInPlace(coatofarms, Task{77}, say(676), 677);
}

Action polishBumper() {
  // There is no hint to take the rags in hand: found but not held, they get the same 627 as when
  // they are missing.
  return firstOf(
      {{inHand(rags), inTurn(place({rags}), announce(Task{44}))}, {used(rags), say(626)}},
      say(627));
}

Action mendWindshield() {
  // Text 646 is given twice because the placing tap runs the last argument and later taps run the
  // third; the milestone and the sound belong to the placing tap.
  return putInPlace(windshield, Task{55}, say(646), 647,
                    inTurn(say(646), milestone("3"), sound("newwinsheild")));
}

Action fileRegistration() {
  return firstOf({{inHand(registration), inTurn(place({registration}), announce(Task{62}))},
                  {used(registration), say(672)}},
                 say(673));
}

Action playMusic() {
  const Action music = inTurn(say(663), sound("musicload"));
  // The same action serves both moments, so the placing tap starts the music and each later tap
  // plays it again.
  return putInPlace(usb, Task{71}, music, 664, music);
}

Action seatBear() {
  return putInPlace(bearhat, Task{59}, say(644), 645, say(644));
}

Action testAlarm() {
  const Action test =
      inTurn(place({matches}), firstTime(&Flags::alarmTested, Task{57}), sound("alarmtest"));
  // The flag is tested first, so the alarm is tested once. The matches leave the inventory as part
  // of the test.
  return firstOf({{&Flags::alarmTested, say(642)},
                  {inHand(matches), test},
                  {found(matches), say(text::takeItInHand)}},
                 say(643));
}

Action inflateTires() {
  // Each case relies on those before it failing. With tire2 not yet found the answer is 596, found
  // but not held 599, and used 597. Holding tire1 gives 598 whatever the state of tire2.
  return firstOf({{inHand(tire2),
                   inTurn(place({tire2}), pickUp(tiresinflated, Task{29}), sound("airintires"))},
                  {inHand(tire1), say(598)},
                  {!found(tire2), inTurn(say(596), sound("aircompressor"))},
                  {!used(tire2), say(599)}},
                 inTurn(say(597), sound("aircompressor")));
}

Action searchRadioBox() {
  // One item comes out per tap: signals first, then cb, and from then on the box text, provided
  // neither was found elsewhere.
  return firstOf({{!found(signals), pickUp(signals, Task{48})}, {!found(cb), pickUp(cb, Task{45})}},
                 say(text::boxes));
}

}  // namespace halden
