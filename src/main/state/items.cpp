/*
 * Holds the fixed table of the game's items and the two ways into it: by enum value, which indexes
 * the table directly, and by key, which searches it. A new Items takes its starting marks from the
 * same table. Lookup and the save file's field order both follow the rows, so a row can't be moved
 * on its own.
 */
#include "main/state/items.h"

namespace halden {

// Rows stand in the enum's order: Item::camera is 1, so its row must be the second, or infoOf
// would hand out another item's texts.
constexpr std::array<ItemInfo, kItemCount> kItems{{
    {Item::hand, "hand", 105, 105, true},
    {Item::camera, "camera", 150, 150},
    {Item::piston, "piston", 894, 895, true},
    {Item::game, "game", 152, 152},
    {Item::transmission, "transmission", 233, 234},
    {Item::column, "column", 231, 232},
    {Item::brakes1, "brakes1", 235, 236},
    {Item::brakes2, "brakes2", 237, 238},
    {Item::engine, "engine", 280, 281},
    {Item::battery, "battery", 570, 571},
    {Item::fluids, "fluids", 239, 240},
    {Item::oil, "oil", 282, 283},
    {Item::funnel, "funnel", 241, 242},
    {Item::goggles, "goggles", 229, 230},
    {Item::tire1, "tire1", 243, 244},
    {Item::tire2, "tire2", 245, 246},
    {Item::tiresinflated, "tiresinflated", 245, 247},
    {Item::headlight, "headlight", 248, 249},
    {Item::lightbar, "lightbar", 269, 270},
    {Item::siren1, "siren1", 250, 251},
    {Item::siren2, "siren2", 252, 253},
    {Item::led, "led", 254, 255},
    {Item::rags, "rags", 256, 257},
    {Item::signals, "signals", 260, 261},
    {Item::cb, "cb", 258, 259},
    {Item::oxy1, "oxy1", 262, 263},
    {Item::oxy2, "oxy2", 262, 264},
    {Item::oxy3, "oxy3", 262, 265},
    {Item::oxy4, "oxy4", 262, 266},
    {Item::windshield, "windshield", 274, 275},
    {Item::matches, "matches", 276, 277},
    {Item::bearhat, "bearhat", 278, 279},
    {Item::nut1, "nut1", 303, 304},
    {Item::nut2, "nut2", 305, 306},
    {Item::nut3, "nut3", 305, 307},
    {Item::hat, "hat", 267, 268},
    {Item::boots, "boots", 288, 289},
    {Item::axe, "axe", 290, 291},
    {Item::hose, "hose", 292, 293},
    {Item::rswitch, "rswitch", 294, 295},
    {Item::oswitch, "oswitch", 294, 297},
    {Item::yswitch, "yswitch", 294, 296},
    {Item::usb, "usb", 298, 299},
    {Item::leg1, "leg1", 300, 301},
    {Item::leg2, "leg2", 300, 302},
    {Item::plate, "plate", 284, 285},
    {Item::registration, "registration", 286, 287},
    {Item::coatofarms, "coatofarms", 272, 273},
    {Item::impactwrench, "impactwrench", 682, 683},
    {Item::cordless, "cordless", 223, 224},
    {Item::hammer, "hammer", 221, 222},
    {Item::paintgun, "paintgun", 151, 151},
}};

const ItemInfo& infoOf(Item item) {
  return kItems[static_cast<std::size_t>(item)];
}

// The match is exact, and no row has an empty key, so an empty name finds nothing; the save reader
// counts on that when no item was in hand.
std::optional<Item> itemNamed(std::string_view key) {
  for (const ItemInfo& info : kItems) {
    if (info.key == key) return info.item;
  }
  return std::nullopt;
}

// Only hand and piston have the mark set, so a new game lists just these two.
Items::Items() {
  for (const ItemInfo& info : kItems) (*this)[info.item].found = info.defaultfound;
}

}  // namespace halden
