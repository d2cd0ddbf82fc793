/*
 * Offers other games in a yes-or-no alert and, on yes, opens a store page or shows a notice,
 * depending on the target store. Accepted offers are reported to the server under one event name,
 * with the game as the detail.
 */
#include "main/progress/store_offers.h"

#include <utility>

#include "engine/store_page.h"

namespace halden {
namespace {

constexpr TextId kAnotherGame = 28;
constexpr TextId kTakeABreak = 41;
constexpr TextId kDovMessage = 535;
constexpr TextId kNotNow = 536;
constexpr TextId kDovTitle = 567;

constexpr const char* kOfferTaken = "INGAME_CAR_TAPPED";

void offerDovDownload(const Context& context) {
  // The capture copies a Context. When a Play is passed in, only its Context part is copied, as
  // Play itself cannot be.
  context.showAlert(kDovTitle, kDovMessage, {text::yes, kNotNow}, [context](int button) {
    if (button != 1) return;
    const AppInfo& app = context.config.tql_dov_AppInfo;
    if (context.config.targetStore == "windows") {
      engine::openStoreAddress(context.engine,
                               "ms-windows-store:navigate?appid=", app.windowsAppID);
    } else {
      engine::openStorePage(context.engine, context.config.targetStore, app.storeIds());
    }
    context.services.callHome(kOfferTaken, "tql.dov");
  });
}

}  // namespace

void showcaseDOV(Play& play) {
  // exchange() sets the flag and returns its old value: false on the first call, which plays the
  // slide show, and true later, which goes straight to the offer.
  if (std::exchange(play.flags.dovGameShowcased, true)) return offerDovDownload(play);
  play.slideShows.showCutscenes(Cutscene::showcase, [&play] {
    const ViewId view = play.game.view;
    // The view is read when the callback runs, so the offer is left out if the player is no longer
    // at the roadster.
    if (view == views::roadsterBonnet || view == views::roadsterSide) offerDovDownload(play);
  });
}

void offerGameDownload(const Context& context, const AppInfo& app) {
  context.showAlert(kAnotherGame, kTakeABreak, {text::yes, text::no}, [context, app](int button) {
    if (button != 1) return;
    if (context.config.targetStore == "windows") {
      context.engine.alerts.show({"Coming soon!", "This app will be available soon.", {"Close"}});
    } else {
      engine::openStorePage(context.engine, context.config.targetStore, app.storeIds());
    }
    context.services.callHome(kOfferTaken, app.liteAndroidAppPackageName);
  });
}

}  // namespace halden
