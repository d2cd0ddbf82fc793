/*
 * Fills the table for the opening view, the way to the shed and the tools inside it. View 7 is the
 * hub: each missing tool has an exit to its close-up, and each found one answers with text 200.
 * The close-ups pick up without a condition and return to 7, so the hub's tests keep a tool from
 * being offered twice.
 */
#include "main/hotspots/areas.h"
#include "main/hotspots/steps.h"

namespace halden {

// clang-format off
void addShedHotspots(HotspotTable& view) {
  // Both conditions read tutorStep from the state they are handed, not from a value fixed while
  // the table is built.
  const Condition mayWalkOn(
      [](const GameState& game) { return game.flags.tutorStep >= tutor::mayWalkOn; });
  const Condition inTutorial(
      [](const GameState& game) { return game.flags.tutorStep <= tutor::hintSeen; });

  view[1]
      .row({300, 600, 240, 640}, mayWalkOn, walkToTheShed)
      .row(anywhere, inTutorial, nextTutorialStep);

  view[5].back(1)
      .row({292, 804, 354, 604}, describe(208))
      .row({352, 702, 0, 158}, describe(208))
      .row({402, 906, 82, 526}, describe(208))
      .row({0, 436, 0, 640}, go(6))
      .row({626, 1024, 0, 292}, describe(text::brickWall))
      .row({446, 1024, 292, 636}, describe(text::floor));

  view[6]
      .row({560, 1024, 340, 640}, go(7))
      .row(anywhere, describe(537));

  // The two hammer rows share one rectangle under opposite conditions, so one of them always
  // applies there. Tool rows precede the chest, wall and floor texts that lie behind them.
  view[7].shiftRight(14)
      .row({240, 480, 270, 450}, found(Item::hammer), describe(200))
      .row({240, 480, 270, 450}, !found(Item::hammer), go(8))
      .row({554, 694, 276, 356}, found(Item::cordless), describe(200))
      .row({666, 828, 222, 310}, found(Item::impactwrench), describe(200))
      .row({690, 828, 202, 320}, !found(Item::impactwrench), go(10))
      .row({802, 932, 342, 442}, found(Item::paintgun), describe(200))
      .row({796, 974, 326, 476}, !found(Item::paintgun), go(11))
      .row({538, 680, 258, 364}, !found(Item::cordless), go(9))
      .row({0, 212, 430, 640}, describe(text::bucket))
      .row({592, 928, 326, 524}, describe(text::toolChest))
      .row({216, 618, 370, 620}, describe(text::toolChest))
      .row({928, 1024, 0, 428}, describe(text::brickWall))
      .row({0, 998, 0, 284}, describe(text::blockWall))
      .row({640, 1024, 454, 640}, describe(text::floor))
      .row({0, 218, 146, 492}, describe(text::blockWall));

  view[8].back(7)
      .row(anywhere, inTurn(go(7), pickUp(Item::hammer), sound("tool_hammer")));

  // This exit to 10 bypasses the hub, so it has to test for the impact wrench itself. It overlaps
  // the cordless row, which wins at (800, 130).
  view[9].back(7)
      .row({280, 900, 100, 440}, inTurn(pickUp(Item::cordless), go(7, "tool_cordless")))
      .row({828, 1024, 382, 640}, describe(text::toolChest))
      .row({714, 1024, 0, 164}, either(found(Item::impactwrench), say(200), go(10)));

  view[10].back(7)
      .row({412, 728, 242, 474}, inTurn(pickUp(Item::impactwrench), go(7, "tool_impactwrench")));

  view[11].back(7)
      .row({268, 752, 250, 552}, inTurn(pickUp(Item::paintgun), go(7)))
      .row({256, 1024, 22, 570}, sound("aircompressor"));

  // The truck comes first and takes the overlaps with floor and ceiling: (500, 490) and (500, 100)
  // both paint.
  view[14].shiftLeft(7)
      .row({0, 1024, 80, 502}, paintTruck())
      .row({2, 1024, 474, 640}, describe(text::floor))
      .row({0, 1024, 0, 110}, describe(text::ceiling));
}
// clang-format on

}  // namespace halden
