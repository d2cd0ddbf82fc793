// What the game tells each service about itself, and how each reports back.

#include "main/shell/online_services.h"

namespace halden {
namespace {

// Fills the fields that the carousel's and the news' settings have in common; both are passed here
// as promotion::Settings.
void describeGame(promotion::Settings& settings, const Config& config) {
  settings.GAME_SHORTCODE = gameShortCode;
  settings.MARKET = config.targetStore;
  settings.FACEBOOK_PAGE_URL = config.FACEBOOK_PAGE_URL;
  settings.TWITTER_PAGE_URL = config.TWITTER_PAGE_URL;
}

// Picks the ad accounts by store, with Apple's platform taking precedence. The simulator's target
// store is google, so an iPhone OS simulator would get Google's accounts without the platform
// test.
ads::Accounts adAccountsOf(const Config& config) {
  const auto accountsIn = [&](std::string_view store) {
    const auto found = config.adAccounts.find(store);
    return found == config.adAccounts.end() ? ads::Accounts() : found->second;
  };
  if (config.targetStore == "apple" || config.system.platform == "iPhone OS")
    return accountsIn("apple");
  // For a simulator copy outside iPhone OS whose system store is amazon, this starts with the
  // google accounts, and the next step swaps in Amazon's for chartboost alone.
  ads::Accounts accounts = accountsIn(config.targetStore);
  // Chartboost goes by the store that the copy was built for, in the simulator too.
  if (config.system.store == "amazon") accounts["chartboost"] = accountsIn("amazon")["chartboost"];
  return accounts;
}

}  // namespace

void OnlineServices::setUpBackbone() {
  // The whole struct is replaced, and fields not named here return to their defaults. So this has
  // to run before applyStored() sets CURRENT_SERVER_CONFIGS, or the version would be lost.
  backbone_.backboneInfo = {
      .CALL_HOME_TOKEN = std::string(gameShortCode),
      .GAME_SELECTED_LANG = config.selectedLang,
      .GAME_BUSINESS_MODEL = "full",
      .CALL_HOME_VERSION = std::to_string(callHomeVersion),
      .MARKET = config.targetStore,
      .SERVER_UPDATE_FUNC =
          [this](const std::string& version, const std::string& content) {
            serverConfiguration_.offer(version, content);
          },
  };
}

void OnlineServices::setUpAds(ads::Advertising& advertising) {
  timeline.after(ads::Advertising::kPollPeriod,
                 [&] { advertising.displayAutoAdIfEnoughTimeHasPassed(); });
  // Starting values for the delays, the news frequency and the priority string; applyAds()
  // reconfigures them when a server configuration has the entries.
  advertising.configAdEngine({
      .initialDelay = 45'000,
      .ongoingDelay = 30'000,
      .reportNetworkWarpAround =
          [this](std::string_view network) { backbone_.callHome("ADS_CYCLED", network); },
      .market = config.targetStore,
      .accounts = adAccountsOf(config),
      .isNewsReadyAndAvailble = [this] { return news_ && news_->doWeHaveNewsToShow(); },
      .displayNews =
          [this] {
            // Tested at the time of the call, because news_ is filled after this set-up has run
            // and stays empty for some stores.
            if (news_) news_->displayNewsNOW(game.stored.newsNextIndex);
          },
      .showNewsEveryXad = 6,
      .networkPriorityString = "facebook>admob>chartboost>revmod>vungle>adbuddiz",
      .incentiveNetworkPriorityString = "vungle",
  });
}

void OnlineServices::setUpCarousel() {
  carousel::CarouselSettings& settings = carousel_.carouselSettings;
  describeGame(settings, config);
  settings.CAROUSEL_LANG = config.selectedLang;
  settings.CAROUSEL_RESTART_FUNC = [this] { shell.processFullGameReset(); };
  settings.REPORT_CAROUSEL_TAPPED = [this](const std::string& id) {
    callHome("carousel_tapped", id);
  };
  // Replaces all the strings at once, the end-of-game ones included, so resetCarousel() has to
  // come after it to put those in.
  settings.CAROUSEL_STRINGS = {
      .STOCK_STRING_MAIN_TITLE = getText(109),
      .STOCK_STRING_TAP_FOR_INFO = getText(118),
      .STOCK_STRING_FACEBOOK = getText(110),
      .STOCK_STRING_RESTART = getText(text::restartGame),
      .STOCK_STRING_EXIT = getText(111),
      .STOCK_STRING_MORE_GAMES = getText(106),
      .STOCK_STRING_GETFULL = getText(112),
      .STOCK_STRING_GETLITE = getText(113),
      .STOCK_STRING_PLAYNEXTPART = getText(114),
      .STOCK_STRING_READNEXTPART = getText(115),
      .STOCK_STRING_PREVIOUSGAME = getText(116),
      .STOCK_STRING_NEXTGAME = getText(117),
  };
  resetCarousel();
}

// Sets the end-of-game showcase to its usual buttons and texts. The buttons go through rateApp()
// and shareAppFacebook(), which also do the reporting home.
void OnlineServices::resetCarousel() {
  carousel::CarouselSettings& settings = carousel_.carouselSettings;
  settings.SHOWCASE_ENDOFGAME_BUTTON1_FUNC = [this] { rateApp(); };
  settings.SHOWCASE_ENDOFGAME_BUTTON2_FUNC = [this] { shareAppFacebook(); };
  carousel::CarouselStrings& strings = settings.CAROUSEL_STRINGS;
  strings.SHOWCASE_ENDOFGAME_TITLE_STRING = getText(107);
  strings.SHOWCASE_ENDOFGAME_MESSAGE_STRING = getText(104);
  strings.SHOWCASE_ENDOFGAME_BUTTON1_STRING = getText(text::rateGame);
  strings.SHOWCASE_ENDOFGAME_BUTTON2_STRING = getText(text::facebook);
}

void OnlineServices::setUpNews(news::NewsSettings& settings) {
  describeGame(settings, config);
  settings.NEWS_LANG = config.selectedLang;
  settings.SURVEY_LINK_MARK = config.SURVEY_LINK_MARK;
  // Either part may be left out: with no index but a date, the date moves and the place in the
  // list stays.
  settings.UPDATE_NEWS_FLAGS = [this](std::optional<int> nextIndex, news::Date lastDate) {
    if (nextIndex) game.stored.newsNextIndex = *nextIndex;
    if (lastDate) game.stored.newsLastDisplayDate = lastDate;
  };
  settings.REPORT_NEWS_TAPPED = [this](const std::string& id) { callHome("news_tapped", id); };
  settings.REPORT_SURVEY_TAPPED = [this] { callHome("SURVEY", ""); };
  settings.REPORT_WEBLINK_TAPPED = [this] { callHome("EXTERNAL_LINK", "OTHER"); };
}

}  // namespace halden
