#include "main/progress/inventory_screen.h"

#include <fmt/core.h>

#include <cmath>
#include <numbers>
#include <utility>

#include "main/hud/sounds.h"

namespace halden {
namespace {

constexpr Size kItemSize{220, 130};
constexpr float kRowHeight = 200;
constexpr float kSpacerHeight = 20;
constexpr float kRowPitch = kRowHeight + 2 * kSpacerHeight;
constexpr std::size_t kItemsInARow = 4;
constexpr float kColumnPitch = engine::kScreen.width() / (kItemsInARow + 1);
constexpr float kCaptionWidth = 940;

constexpr TextId kEraseProgress = 22;

// Where the list's mask begins to fade out: a row that reaches further is not wholly seen.
constexpr float kListShowsWholeAbove = 470;
// Under the middle of the list, in the mask's fade and clear of the buttons.
constexpr Point kMoreBelowCentre{512, 482};
constexpr Size kChevronArm{26, 6};
// A tap this near the chevron brings the next row up, as a player takes it for a button.
constexpr Size kMoreBelowReach{160, 44};
constexpr float kChevronSlope = 30;  // degrees

}  // namespace

InventoryScreen::InventoryScreen(const Context& context, Backdrop& backdrop,
                                 std::function<bool(Item)> useAtOnce)
    : Context(context),
      backdrop_(backdrop),
      useAtOnce_(std::move(useAtOnce)),
      itemsTableView_(engine, engine::kScreen, engine::ScrollView::Bar::hidden),
      itemCaptionText_(stage.addText({"", scaleFontSize(32), Align::centre, {kCaptionWidth}},
                                     {512, 539}, grey(0.87))),
      buttons_(stage.addGroup()) {
  itemsTableView_.frame().setAlpha(0);
  // Without its mask the list still works, but also shows and takes taps under the buttons.
  if (!itemsTableView_.setMask(kItemsTableViewMask)) {
    print(fmt::format("ERROR: cannot load the mask of the item list: {}", kItemsTableViewMask));
  }
  addMoreBelow();
  itemsTableView_.onScroll([this](float offset) {
    listOffset_ = offset;
    moreBelow_.setVisible(lastRowBottom_ - offset > kListShowsWholeAbove);
  });

  addButton("core/button.png", Rect::around({427, 550}, {400, 120}), [this] {
    print("RESTART ME!!!!!!!!");
    sounds.makeClickNoise();
    askRestartGame();
  });
  stage.addText({getText(text::restartGame), scaleFontSize(32)}, {427, 546}).moveInto(buttons_);
  addButton("core/button.png", Rect::around({807, 550}, {400, 120}), [this] {
    services.rateApp();
    sounds.makeClickNoise();
  });
  stage.addText({getText(text::rateGame), scaleFontSize(32)}, {807, 546}).moveInto(buttons_);
  const Rect back = Rect::around({77, 550}, {120, 120});
  addButton("core/back2.png", back, [this] { goBack(); });
  stage.addGroup(back.centre()).setSize(back.size()).moveInto(buttons_).onTouch([this](auto&) {
    print("buttonInventoryBackImage");
    return false;
  });
}

// The buttons stay on the stage under later pictures, and let touches by while they do.
void InventoryScreen::addButton(const std::string& file, Rect area, engine::Callback action) {
  stage.addPicture(file, area.size(), area.centre())
      .moveInto(buttons_)
      .onTouch([this, action = std::move(action)](const engine::Touch& touch) {
        if (touch.phase != engine::Phase::began || !isListShown()) return false;
        if (services.isNewsDisplayedOnScreen()) return false;
        action();
        return true;
      });
}

// The list has no scroll bar, and the rows past the second lie wholly under the buttons: this
// chevron says that there are more, and a tap on it scrolls a row further.
void InventoryScreen::addMoreBelow() {
  moreBelow_ = stage.addGroup(kMoreBelowCentre).setSize(kMoreBelowReach).moveInto(buttons_);
  moreBelow_.onTouch([this](const engine::Touch& touch) {
    if (touch.phase != engine::Phase::began || !isListShown()) return false;
    sounds.makeClickNoise();
    itemsTableView_.scrollTo(listOffset_ + kRowPitch);
    return true;
  });
  // The arms' rounded ends overlap where they meet.
  const float reach = (kChevronArm.width - kChevronArm.height) / 2;
  const float across = reach * std::cos(kChevronSlope * std::numbers::pi_v<float> / 180);
  for (const float side : {-1.0F, 1.0F}) {
    stage.addBox(kChevronArm, {side * across, 0}, grey(0.72), {kChevronArm.height / 2})
        .setRotation(-side * kChevronSlope)
        .moveInto(moreBelow_);
  }
}

void InventoryScreen::displayInventory() {
  if (!state.flagShowingInventory) return;
  const auto zoomed = state.flagShowingInventory_Item;
  print(fmt::format("Displaying inventory{}", zoomed ? infoOf(*zoomed).key : ""));
  if (zoomed) {
    displayZoom(*zoomed);
  } else {
    displayList();
  }
}

void InventoryScreen::displayZoom(Item item) {
  const std::string name = fmt::format("inventory/{}_zoom", infoOf(item).key);
  if (!backdrop_.displayBackgroundImage(name)) {
    return engine.alerts.show({"Failed to load inventory item from: " + name + ".jpg"});
  }
  stage.setWords(itemCaptionText_, getText(infoOf(item).messageid));
  itemCaptionText_.toFront();
}

void InventoryScreen::displayList() {
  backdrop_.displayBackgroundImage(std::string(kBackground));
  rebuildItemsTableViewRows();
  showItemsTableView();
  buttons_.toFront();
  services.raiseGameCenterButton();
}

void InventoryScreen::rebuildItemsTableViewRows() {
  itemsTableView_.content().removeChildren();
  std::size_t count = 0;
  float bottom = 0;
  for (const ItemInfo& info : kItems) {
    if (!items[info.item].isListed()) continue;
    const std::size_t column = count++ % kItemsInARow;
    if (column == 0) {
      itemsTableView_.addSpacer(bottom, kSpacerHeight);
      bottom += kRowPitch;
      itemsTableView_.addSpacer(bottom - kSpacerHeight, kSpacerHeight);
    }
    addThumbnail(info, {0, bottom - kSpacerHeight - kRowHeight}, column);
  }
  print(fmt::format("getItemsTableViewItemsToDisplayTotal {}", count));

  lastRowBottom_ = bottom - kSpacerHeight;
  // Room to scroll the last row clear of the buttons.
  itemsTableView_.addSpacer(bottom, kRowHeight);
  itemsTableView_.setContentHeight(bottom + kRowHeight);
  itemsTableView_.scrollTo(0);
}

void InventoryScreen::addThumbnail(const ItemInfo& info, Point rowCorner, std::size_t column) {
  const Point centre = rowCorner + Point{kColumnPitch * static_cast<float>(column + 1), 100};
  const std::string file = fmt::format("inventory/{}.png", info.key);
  const Handle thumbnail = stage.addPicture(file, kItemSize, centre);
  if (!thumbnail) {
    const std::string problem = "Displaying thumbnail failed, couldn't load: " + file;
    print("!!!! ERROR: " + problem);
    engine.alerts.show({"ERROR", problem});
  }
  thumbnail.moveInto(itemsTableView_.content()).onTap([this, item = info.item](Point) {
    onThumbnailTap(item);
    return true;
  });
  const engine::Text caption{getText(info.shortmessageid), scaleFontSize(22), Align::centre,
                             kItemSize};
  stage.addText(caption, centre + Point{0, 140}, grey(0.81)).moveInto(itemsTableView_.content());
}

void InventoryScreen::onThumbnailTap(Item item) {
  // A list on its way out lies under the view, whose taps must not lift an effect's block.
  if (!isListShown() || services.isNewsDisplayedOnScreen()) return;
  if (std::exchange(state.flagDiscardAllItemTouchEvent, false) || slide_.isRunning()) return;

  print("Good touch");
  if (useAtOnce_(item)) return;
  if (item == Item::hand) {
    game.selectedItem = Item::hand;
    sounds.makeClickNoise();
    close();
  } else {
    print(fmt::format("===Setting selection for next time.{}", infoOf(item).key));
    state.flagShowingInventory_Item = item;
    hideItemsTableView();
  }
  shell.displayImages();
}

void InventoryScreen::handleTap() {
  if (!state.flagShowingInventory_Item) return;
  print("===Clearning selection for next time.");
  game.selectedItem = std::exchange(state.flagShowingInventory_Item, std::nullopt);
  state.flagShowingInventory = false;
  shell.displayImages();
}

void InventoryScreen::showItemsTableView() {
  slide_.cancel();
  slide_ = timeline.tween(itemsTableView_.frame().toFront().setX(0),
                          {.time = 300,
                           .x = engine::kScreenCentre.x,
                           .alpha = 1,
                           .easing = engine::easing::inExpo,
                           .onComplete = [this] { services.displayAdIfEnoughTimeHasPassed(); }});
}

// It lies under the splash picture from the start of the slide, so taps go to the view at once.
void InventoryScreen::hideItemsTableView() {
  slide_.cancel();
  slide_ = timeline.tween(itemsTableView_.frame().toBack(),
                          {.time = 50, .x = -513, .alpha = 0, .easing = engine::easing::inExpo});
}

void InventoryScreen::close() {
  hideItemsTableView();
  state.flagShowingInventory = false;
  state.flagShowingInventory_Item.reset();
}

void InventoryScreen::goBack() {
  print("back therefore do nothing.");
  close();
  state.flagDiscardAllItemTouchEvent = false;
  sounds.makeClickNoise();
  shell.displayImages();
}

void InventoryScreen::askRestartGame() {
  state.flagDiscardAllItemTouchEvent = true;
  showAlert(text::warning, kEraseProgress, {text::ok, text::cancel}, [this](int button) {
    state.flagDiscardAllItemTouchEvent = false;
    if (button == 1) shell.processFullGameReset();
  });
}

}  // namespace halden
