/*
 * Answers which stores an item's ids cover and sends the player to the store page, or to an alert
 * when there is none. The market name selects the id.
 */
#include "promotion/store_link.h"

#include "engine/store_page.h"

namespace promotion {

bool StoreLink::isAvailableOn(std::string_view market) const {
  if (market == "windows") return windowsAppId.has_value();
  if (market == "apple") return iOSAppId.has_value();
  if (market == "nook") return nookAppEAN.has_value();
  // Every other market, an empty name included, goes by the Android package name.
  return androidAppPackageName.has_value();
}

StoreLink StoreLink::withoutEmptyIds() const {
  StoreLink link = *this;
  for (auto* id :
       {&link.iOSAppId, &link.androidAppPackageName, &link.nookAppEAN, &link.windowsAppId}) {
    // Afterwards has_value alone tells whether there is an id, which isAvailableOn relies on.
    if (id->value_or("").empty()) id->reset();
  }
  return link;
}

std::string StoreLink::reportId(const std::string& shortcode) const {
  // The shortcode takes precedence; without one the Android package name is reported, or an empty
  // string if that is unset too.
  return shortcode.empty() ? androidAppPackageName.value_or("") : shortcode;
}

void openStoreLink(engine::Engine& engine, const Settings& settings, const StoreLink& link) {
  if (settings.MARKET == "windows") {
    engine::openStoreAddress(engine,
                             "ms-windows-store:navigate?appid=", link.windowsAppId.value_or(""));
  } else {
    engine::openStorePage(engine, settings.storeOn(engine.platform),
                          {.iOSAppId = link.iOSAppId.value_or(""),
                           .nookAppEAN = link.nookAppEAN.value_or(""),
                           .androidAppPackageName = link.androidAppPackageName.value_or("")});
  }
}

void showNotAvailableAlert(engine::Engine& engine, const Settings& settings) {
  // Buttons count from 1, so Close is 1 and opens nothing. The settings are copied because the
  // answer may come after this call has returned.
  engine.alerts.show({settings.NOT_AVAILALBE_TITLE,
                      settings.NOT_AVAILALBE_DESCIP,
                      {settings.NOT_AVAILALBE_CLOSE, "Facebook", "Twitter"},
                      [&host = engine.platform.host, settings](int button) {
                        if (button == 2) host.openUrl(settings.FACEBOOK_PAGE_URL);
                        if (button == 3) host.openUrl(settings.TWITTER_PAGE_URL);
                      }});
}

}  // namespace promotion
