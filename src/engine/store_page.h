#pragma once

#include <string>
#include <string_view>

#include "engine/engine.h"

namespace engine {

// A product's id in each store; empty where it is not sold.
struct StoreIds {
  std::string iOSAppId;
  std::string nookAppEAN;
  std::string androidAppPackageName;
};

// Stands in for a phone's store and rating pop-ups: opens the product's web page in the given
// store, or says in an alert that it has none.
void openStorePage(Engine& engine, std::string_view store, const StoreIds& ids);

// The same for an address that ends in the product's id.
void openStoreAddress(Engine& engine, std::string_view address, std::string_view id);

}  // namespace engine
