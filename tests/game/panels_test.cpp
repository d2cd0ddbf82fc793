/*
 * Opens the panels that lie over a view, works them by taps and drags at fixed points, and checks
 * texts, pictures, sounds, alerts and mails. Panels slide, so it matters whether a tap waits for
 * them to settle: some tests tap early on purpose, to see the tap ignored. Tests often end by
 * returning to the view, which shows that it gets taps again.
 */
#include <algorithm>
#include <variant>

#include "engine/files.h"
#include "game/running_game.h"

namespace halden {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// When the checklist opens, this is the first task that can be done, and the one above it.
constexpr Point kOpenTask{512, 300};
constexpr Point kDoneTask{512, 200};

// Leaves the first hint of the first open task on the screen. The checklist must have settled
// before its row is tapped, hence the waits.
void openHints(RunningGame& game) {
  game.tapAndWait(spot::checklist);
  game.tapAndWait(kOpenTask);
}

TEST(Checklist, TakesEveryTapWhileOutAndExplainsRowsThatHaveNoHints) {
  RunningGame game{GameState{.view = 35}};
  game.tap(spot::checklist);
  game.tapAndWait(spot::back);
  game.tap(spot::inventory);
  game.tap(spot::mute);
  EXPECT_EQ(game.state().view, 35);
  EXPECT_THAT(game.sounds(), testing::IsEmpty());
  EXPECT_TRUE(game.reads("[LOCKED] " + game.text(329)));

  game.tap(kDoneTask);
  EXPECT_EQ(game.alert(), game.text(33));
  game.answer(1);
  game.tap({512, 400});
  EXPECT_EQ(game.alert(), game.text(34));
  game.answer(1);
  // The finger lands on a row that would open its hints, but a path of 100 units is a scroll and
  // not a tap.
  game.drag(kOpenTask, kDoneTask);
  EXPECT_FALSE(game.state().state.flagShowingHints);
  game.tapAndWait(spot::checklist);
  game.tap(spot::back);
  EXPECT_EQ(game.state().view, 16);
}

TEST(Checklist, BannerNamesTheTaskOnceAndFades) {
  RunningGame game(standingIn(17));
  game.tapAndWait(spot::back);
  EXPECT_TRUE(
      game.reads("You have completed the '" + game.text(370) + "' task. Keep up the good work."));
  EXPECT_THAT(game.sounds(), ElementsAre("core/click_x.mp3", "checklist/taskcompleted.mp3"));
  game.wait(2700);
  EXPECT_FALSE(game.shows("core/completed.png"));
  // Leaving the view and going back a second time must not announce the task again.
  game.tap({60, 340});
  game.tap(spot::back);
  EXPECT_THAT(game.announced(), ElementsAre(6));
}

TEST(Hints, AskBeforeTheSolutionAndStartOverEachTime) {
  RunningGame game(standingIn(35));
  openHints(game);
  EXPECT_TRUE(game.shows("hints/gogs1.jpg"));
  EXPECT_TRUE(game.reads("Next Hint >>"));
  game.tap(spot::nextHint);
  EXPECT_TRUE(game.reads("See Solution >>"));
  game.tap(spot::nextHint);
  // Answer 2 declines and leaves hint 770 in place. Answer 1 agrees, and after that a further tap
  // asks nothing.
  game.answer(2);
  EXPECT_TRUE(game.reads(770));
  game.tap(spot::nextHint);
  game.answer(1);
  game.tap(spot::nextHint);
  EXPECT_EQ(game.alert(), "");
  EXPECT_TRUE(game.reads(771));
  EXPECT_TRUE(game.shows("hints/back_end.jpg"));

  game.tapAndWait(spot::hintBack);
  game.tap(kOpenTask);
  EXPECT_TRUE(game.shows("hints/gogs1.jpg"));
}

TEST(Sharing, ChooserSendsAMailAndGivesTapsBackHoweverItCloses) {
  RunningGame game(standingIn(35));
  openHints(game);
  // Closing the chooser by the back key must free the button for a second tap; answering it must
  // free the way back as well.
  game.tap(spot::shareGame);
  game.engine->backKey();
  game.tap(spot::shareGame);
  ASSERT_TRUE(game.engine->alerts.front());
  EXPECT_THAT(game.engine->alerts.front()->buttons, ElementsAre("Facebook", "Email", "Cancel"));
  game.answer(2);
  ASSERT_EQ(game.machine.host.mails.size(), 1);
  EXPECT_EQ(game.machine.host.mails[0].body,
            "Check out the 'Torquill: Halden Rig' game. Awesome!\n\r\n\r" +
                defaultSettings().LANDING_PAGE + "game/en/google/full/\n\r\n\r");
  game.tap(spot::hintBack);
  EXPECT_TRUE(game.shows("35.jpg"));
}

TEST(Inventory, ListsWhatIsCarriedAndTakesAnItemThroughItsZoom) {
  RunningGame game(standingIn(35, {Item::hose}));
  game.tap(spot::inventory);
  // The list comes to rest after 300 ms. A tap 10 ms earlier, right on the thumbnail, must not
  // open the zoom, or the places checked next would not be those of the list.
  game.wait(290);
  game.tap(game.placeOf("inventory/hose.png").value());  // still sliding in
  game.wait(10);
  EXPECT_EQ(game.placeOf("inventory/hose.png"), (Point{409.6, 120}));
  EXPECT_EQ(game.placeOf("inventory/hammer.png"), (Point{204.8, 360}));
  EXPECT_FALSE(game.shows("inventory/piston.png"));

  game.tap({400, 120});
  EXPECT_TRUE(game.reads(293));
  EXPECT_EQ(game.state().selectedItem, Item::hand);
  // The zoom covers the restart button, so this tap takes the hose: its picture moves to the
  // inventory button and no question appears.
  game.tap(spot::restartGame);
  EXPECT_EQ(game.alert(), "");
  EXPECT_EQ(game.placeOf("inventory/hose.png"), zones::inventory.centre());
  game.takeInHand(Item::hand);
  EXPECT_TRUE(game.shows("35.jpg"));
}

TEST(Inventory, LastOfAllItemsCanBeScrolledTo) {
  GameState start = standingIn(35);
  for (const ItemInfo& info : kItems) start.items[info.item].found = true;
  RunningGame game(start);
  // Nothing else is checked here: the test rests on takeInHand reaching the item.
  game.takeInHand(Item::paintgun);
}

// The list has no scroll bar: its chevron is the one slanted thing on the screen.
bool showsMoreBelow(const RunningGame& game) {
  // Kept in a variable because begin() and end() must belong to one and the same list.
  const engine::DrawList frame = game.engine->frame();
  return std::any_of(frame.begin(), frame.end(), [](const engine::DrawItem& item) {
    return std::holds_alternative<engine::Box>(item.content) && item.rotation != 0;
  });
}

TEST(Inventory, AChevronTellsOfRowsUnderTheButtonsUntilTheLastRowIsInSight) {
  // The tutorial leaves five in the kit.
  for (const std::size_t carried : {3, 4}) {
    GameState start = standingIn(35);
    std::size_t added = 0;
    // Items already listed are skipped and not counted, so exactly the wanted number is added to
    // the five. That makes 8 or 9 items; with four to a row and two rows in sight, the ninth is
    // the first out of sight.
    for (const ItemInfo& info : kItems) {
      if (added == carried) break;
      InventoryItem& item = start.items[info.item];
      if (item.isListed()) continue;
      item.found = item.presentInInventory = true;
      ++added;
    }
    RunningGame game(start);
    EXPECT_FALSE(showsMoreBelow(game));
    game.openInventory();
    EXPECT_EQ(showsMoreBelow(game), carried == 4) << 5 + carried << " items";
    game.drag({50, 400}, {50, 100});
    EXPECT_FALSE(showsMoreBelow(game));
    game.drag({50, 100}, {50, 400});
    if (carried == 4) {
      // A tap on the chevron itself scrolls the last row into sight, and takes no item.
      game.tap({512, 482});
      EXPECT_FALSE(showsMoreBelow(game));
      EXPECT_TRUE(game.state().state.flagShowingInventory);
      EXPECT_FALSE(game.state().state.flagShowingInventory_Item) << "an item was zoomed";
      game.drag({50, 100}, {50, 400});
    }
    // The list was dragged back to its top, where nine items would show the chevron. Its absence
    // is therefore due to the zoom.
    game.tap(*game.placeOf("inventory/hammer.png"));
    EXPECT_FALSE(showsMoreBelow(game)) << "the zoom";
  }
}

TEST(Inventory, MissingPicturesAreReportedAndPlayGoesOn) {
  RunningGame game(standingIn(35, {Item::hose}));
  game.machine.graphics.missing = {"inventory/hose.png", "inventory/hammer_zoom.jpg"};
  game.openInventory();
  EXPECT_THAT(game.alert(), HasSubstr("inventory/hose.png"));
  game.answer(1);
  // The hammer's place in the list. Its zoom picture is missing, yet after the alert the next tap
  // still puts the hammer in hand.
  game.tap({200, 360});
  ASSERT_TRUE(game.engine->alerts.front());
  EXPECT_THAT(game.engine->alerts.front()->title, HasSubstr("inventory/hammer_zoom.jpg"));
  game.answer(1);
  game.tap(spot::centre);
  EXPECT_TRUE(game.shows("inventory/hammer.png"));
}

TEST(PictureTool, TakesFourFramedPicturesAndMailsThem) {
  RunningGame game(standingIn(35, {Item::camera}));
  game.choose(Item::camera);
  game.tap({60, 340});
  game.wait(2000);

  std::vector<std::string> pictures;
  for (const engine::DrawList& capture : game.machine.graphics.captures) {
    for (const engine::DrawItem& item : capture) {
      const auto* picture = std::get_if<engine::Picture>(&item.content);
      // Keeps full-screen pictures, which are the view and the frame over it. The check below
      // looks at pictures of every size, since controls are small.
      if (picture && item.size == engine::kScreenSize) pictures.push_back(picture->file);
      EXPECT_FALSE(picture && picture->file.starts_with("core/")) << "a control is in the picture";
    }
  }
  const char* frame = "camera/picturetemplate.png";
  EXPECT_THAT(pictures,
              ElementsAre("16.jpg", frame, "18.jpg", frame, "15.jpg", frame, "17.jpg", frame));
  EXPECT_TRUE(game.reads(154));
  EXPECT_FALSE(game.shows(frame));
  game.answer(1);
  ASSERT_EQ(game.machine.host.mails.size(), 1);
  const auto& attachments = game.machine.host.mails[0].attachments;
  ASSERT_EQ(attachments.size(), 4);
  EXPECT_EQ(attachments[3], game.machine.documents.path() / "caps_4.jpg");
  EXPECT_TRUE(engine::readFile(attachments[3]));
}

TEST(PaintingTool, SlidersSetTheSavedColourUntilATapAboveThePanel) {
  Settings settings = defaultSettings();
  settings.makeOverviewsPaintable = true;
  RunningGame game(standingIn(35), settings);
  game.choose(Item::paintgun);
  EXPECT_TRUE(game.shows("11.jpg"));
  // The drag ends far above the panel, but it began on a slider, so it sets the value and does not
  // close the tool. The tap at 512, half the screen's width, gives 50. Height 470 still belongs to
  // the panel; 469 is the first above it.
  game.drag({800, 540}, {100, 300});
  game.tap({512, 570});
  game.tap({900, 470});
  EXPECT_TRUE(game.reads(129));
  game.tap({900, 469});
  EXPECT_FALSE(game.reads(129));
  EXPECT_TRUE(game.shows("inventory/hand.png"));
  const Flags saved = game.saved().flags;
  EXPECT_THAT((std::array{saved.testColor1, saved.testColor2, saved.testColor3}),
              ElementsAre(0, 50, 100));
}

}  // namespace
}  // namespace halden
