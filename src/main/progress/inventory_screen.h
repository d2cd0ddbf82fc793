#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/scroll_view.h"
#include "main/hud/backdrop.h"

namespace halden {

// Where the list of items shows and takes touches: above the screen's buttons.
inline constexpr const char* kItemsTableViewMask = "checklist/maskFileItems.png";

// What the player carries: the list of items, or one of them shown large.
class InventoryScreen : private Context {
 public:
  // The picture behind the list of the kit, without its ".jpg".
  static constexpr std::string_view kBackground = "inventory/background";

  // `useAtOnce` answers true for an item that does something of its own when chosen.
  InventoryScreen(const Context& context, Backdrop& backdrop, std::function<bool(Item)> useAtOnce);

  // Draws nothing while the screen is closed.
  void displayInventory();
  // A tap that the router got. It takes the item shown large into the hand.
  void handleTap();

  bool isListShown() const {
    return state.flagShowingInventory && !state.flagShowingInventory_Item;
  }
  // Neither refreshes.
  void close();
  void hideItemsTableView();

 private:
  void displayZoom(Item item);
  void displayList();
  void rebuildItemsTableViewRows();
  void addThumbnail(const ItemInfo& info, Point rowCorner, std::size_t column);
  void showItemsTableView();
  void onThumbnailTap(Item item);
  void addButton(const std::string& file, Rect area, engine::Callback action);
  void addMoreBelow();
  void goBack();
  void askRestartGame();

  Backdrop& backdrop_;
  std::function<bool(Item)> useAtOnce_;
  engine::ScrollView itemsTableView_;
  engine::Task slide_;
  Handle itemCaptionText_;
  Handle buttons_;
  Handle moreBelow_;
  float lastRowBottom_ = 0;
  float listOffset_ = 0;
};

}  // namespace halden
