/*
 * Compares the game's tables with one another instead of playing: views with hotspots, hints with
 * the checklist, and tasks with the state that opens or completes them. The fixed totals catch a
 * row that is missing from both sides, which a comparison alone would let pass.
 */
#include <gmock/gmock.h>

#include <set>

#include "game/running_game.h"
#include "main/hotspots/hotspot_table.h"
#include "main/progress/hint_table.h"
#include "main/rendering/view_table.h"

namespace halden {
namespace {

using testing::ElementsAre;

// The button's value is the index, so the nine zones must follow the enum exactly, and a new
// button needs its zone at the same place. The first two buttons share one zone.
Rect zoneOf(NavButton button) {
  // In the order of NavButton.
  return std::array{
      zones::back, zones::back,  zones::up,        zones::up,        zones::up,
      zones::left, zones::right, zones::shiftLeft, zones::shiftRight}[static_cast<int>(button)];
}

std::set<int> tasksThatAre(TaskState wanted, const GameState& game) {
  std::set<int> tasks;
  for (const ChecklistItem& item : checklist()) {
    if (evaluate(item, game) == wanted) tasks.insert(item.task.number);
  }
  return tasks;
}

TEST(Tables, EveryViewIsDrawnAndTappedWithTheSameButtons) {
  ASSERT_EQ(viewTable().size(), 169);
  ASSERT_EQ(hotspotTable().size(), 169);
  std::size_t rows = 0;
  std::size_t buttons = 0;
  // A multiset keeps repeated IDs. That it and the set made from it both hold 152 means that no
  // overview ID occurs twice.
  std::multiset<int> overlays;
  for (const auto& [id, view] : viewTable()) {
    SCOPED_TRACE(id);
    EXPECT_TRUE(views::exists(id));
    // Throws, and so fails the test, if a view has no entry among the hotspots.
    const ViewHotspots& hotspots = hotspotTable().at(id);
    std::vector<Rect> drawn;
    std::vector<Rect> tapped;
    for (const NavButton button : view.navigationButtons) drawn.push_back(zoneOf(button));
    for (const Hotspot& button : hotspots.buttons) tapped.push_back(button.area);
    EXPECT_THAT(tapped, testing::UnorderedElementsAreArray(drawn));
    for (const Hotspot& row : hotspots.rows) {
      EXPECT_TRUE(!row.area.isEmpty() && engine::kScreen.contains(row.area));
    }
    for (const Overview& overlay : view.overviews) overlays.insert(overlay.overviewID);
    rows += hotspots.rows.size();
    buttons += hotspots.buttons.size();
  }
  EXPECT_EQ(rows, 776);
  EXPECT_EQ(buttons, 198);
  EXPECT_EQ(overlays.size(), 152);
  EXPECT_EQ(std::set(overlays.begin(), overlays.end()).size(), 152);
}

TEST(Tables, EveryHintBelongsToOneTaskAndTheFirstRepeatsItsDescription) {
  ASSERT_EQ(hintTable().size(), 207);
  std::set<int> tasks;
  std::multiset<int> hints;
  for (const ChecklistItem& item : checklist()) {
    tasks.insert(item.task.number);
    if (item.hints.last == 1) continue;  // never shown
    for (int id = item.hints.first; id <= item.hints.last; ++id) hints.insert(id);
    // Hint numbers start at 1 and the table at 0, so hint 5 is at index 4.
    EXPECT_EQ(hintTable()[item.hints.first - 1].textid.number(), item.descriptionid.number());
  }
  EXPECT_EQ(tasks.size(), kTaskCount);
  for (int id = 1; id <= 207; ++id) {
    EXPECT_EQ(hintTable()[id - 1].id, id);
    // Hints 1 to 4 belong to none of the tasks counted above; from 5 on, each belongs to exactly
    // one.
    EXPECT_EQ(hints.count(id), id >= 5 ? 1 : 0) << id;
  }
}

TEST(Tables, TasksOpenWithThePaintAndMayBeDoneBeforeTheyOpen) {
  GameState game;
  EXPECT_THAT(tasksThatAre(TaskState::available, game), ElementsAre(2));
  // The transmission completes tasks 1 and 5 while painting, task 2, is still the one that is
  // open. Once the truck is painted, none of the three is among the available ones.
  game.items[Item::transmission].found = true;
  EXPECT_THAT(tasksThatAre(TaskState::completed, game), ElementsAre(1, 5));
  game.flags.truckPainted = true;
  EXPECT_THAT(tasksThatAre(TaskState::available, game),
              ElementsAre(3, 4, 6, 7, 8, 9, 10, 16, 22, 23, 26, 31, 32, 33, 34, 35, 36, 37, 41, 43,
                          51, 53, 54, 56, 58, 63, 66, 68, 70, 72, 75));
}

}  // namespace
}  // namespace halden
