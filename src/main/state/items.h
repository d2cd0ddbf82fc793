#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "main/state/text_id.h"

namespace halden {

// In the order of the inventory list and of the save file.
enum class Item {
  hand,
  camera,
  piston,
  game,
  transmission,
  column,
  brakes1,
  brakes2,
  engine,
  battery,
  fluids,
  oil,
  funnel,
  goggles,
  tire1,
  tire2,
  tiresinflated,
  headlight,
  lightbar,
  siren1,
  siren2,
  led,
  rags,
  signals,
  cb,
  oxy1,
  oxy2,
  oxy3,
  oxy4,
  windshield,
  matches,
  bearhat,
  nut1,
  nut2,
  nut3,
  hat,
  boots,
  axe,
  hose,
  rswitch,
  oswitch,
  yswitch,
  usb,
  leg1,
  leg2,
  plate,
  registration,
  coatofarms,
  impactwrench,
  cordless,
  hammer,
  paintgun
};

struct ItemInfo {
  Item item;
  std::string_view key;   // names its pictures, and the item in hand in the save file
  TextId shortmessageid;  // caption in the list
  TextId messageid;       // description under the zoom picture
  bool defaultfound = false;
};

inline constexpr std::size_t kItemCount = 52;
extern const std::array<ItemInfo, kItemCount> kItems;

const ItemInfo& infoOf(Item item);
std::optional<Item> itemNamed(std::string_view key);

struct InventoryItem {
  bool found = false;
  // True from the start, found or not, until the item is fitted or used up.
  bool presentInInventory = true;

  bool isListed() const { return found && presentInInventory; }
};

class Items {
 public:
  Items();

  InventoryItem& operator[](Item item) { return items_[static_cast<std::size_t>(item)]; }
  const InventoryItem& operator[](Item item) const {
    return items_[static_cast<std::size_t>(item)];
  }

 private:
  std::array<InventoryItem, kItemCount> items_;
};

}  // namespace halden
