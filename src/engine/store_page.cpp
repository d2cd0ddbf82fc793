/*
 * Looks a store up in a table of address beginnings and opens the product's page through the host,
 * or shows an alert when the product has no id there.
 */
#include "engine/store_page.h"

#include <array>

#include "engine/strings.h"

namespace engine {
namespace {

struct Storefront {
  std::string_view store;
  std::string_view address;
  // A pointer to member, so that one loop can pick the fitting id for each store; three of the
  // rows share the Android package name.
  std::string StoreIds::*id;
};

constexpr std::array<Storefront, 5> kStorefronts{{
    {"apple", "https://apps.apple.com/app/id", &StoreIds::iOSAppId},
    {"google", "https://play.google.com/store/apps/details?id=", &StoreIds::androidAppPackageName},
    {"amazon", "https://www.amazon.com/gp/mas/dl/android?p=", &StoreIds::androidAppPackageName},
    {"samsung", "https://galaxystore.samsung.com/detail/", &StoreIds::androidAppPackageName},
    {"nook", "https://www.barnesandnoble.com/w/?ean=", &StoreIds::nookAppEAN},
}};

}  // namespace

void openStorePage(Engine& engine, std::string_view store, const StoreIds& ids) {
  for (const Storefront& front : kStorefronts) {
    if (front.store == store) return openStoreAddress(engine, front.address, ids.*front.id);
  }
  openStoreAddress(engine, "", "");
}

void openStoreAddress(Engine& engine, std::string_view address, std::string_view id) {
  if (id.empty()) {
    engine.alerts.show({"Not available", "This game has no page in the store yet."});
  } else {
    // Only the id is encoded: the address holds marks such as "?" and "=" that must stay as they
    // are.
    engine.platform.host.openUrl(std::string(address) + percentEncode(id));
  }
}

}  // namespace engine
