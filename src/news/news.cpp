/*
 * Picks an article from the package on disk, opens its card and acts on the player's tap. Both
 * display methods check that there is something to show and then meet in renderNews, which hands
 * the next index and date to the game through UPDATE_NEWS_FLAGS. A tap on the picture is resolved
 * to a destination, reported, and followed once the card is closed. NEWS_DISPLAYED blocks a second
 * card until shortly after the first has gone.
 */
#include "news/news.h"

#include <fmt/core.h>

#include "news/card.h"
#include "promotion/storage.h"

namespace news {
namespace {

using promotion::IndexItem;
using promotion::PackageIndex;

constexpr engine::Milliseconds kAfterglow = 100;

// Any other scheme could have the system open a file or start a program.
bool hasWebLink(const IndexItem& article) {
  // The comparison is case-sensitive, so a link in capitals counts as no link.
  return article.webLink.starts_with("http://") || article.webLink.starts_with("https://");
}

}  // namespace

std::filesystem::path News::folder() const {
  return promotion::storageDirectory(engine_.platform, newsSettings.storeOn(engine_.platform)) /
         newsSettings.NEWSLIST_ID;
}

// Reads the file anew at each call. A missing or broken index looks the same as an empty package,
// so callers need to handle only the empty case.
PackageIndex News::loadArticles() const {
  if (newsSettings.NEWSLIST_ID.empty()) return {};
  return promotion::loadIndex(folder() / promotion::kIndexFile, newsSettings.NEWS_LANG)
      .value_or(PackageIndex{});
}

// Starts after `from`, and tries `from` itself last.
std::optional<int> News::getNextIndexValidNewsIndex(const PackageIndex& articles, int from) const {
  const auto count = static_cast<int>(articles.size());
  for (int step = 0; step < count; ++step) {
    // Since `from` counts from 1, it is also the zero-based offset of the article after it. With 3
    // articles and `from` 3, the offsets are 0, 1, 2, which gives articles 1, 2 and 3. An empty
    // package never reaches the modulo.
    const int offset = (from + step) % count;
    if (!articles[offset].promotes(newsSettings.GAME_SHORTCODE)) return offset + 1;
  }
  return std::nullopt;
}

std::optional<int> News::chooseArticle(const PackageIndex& articles, std::int64_t index) const {
  const auto count = static_cast<int>(articles.size());
  if (count == 0) return std::nullopt;
  // The stored index may stem from another package, where it named another game.
  const bool isStored = 1 <= index && index <= count;
  // One is subtracted so that the stored article itself is tried first: index 2 passes 1, which
  // starts at article 2.
  return getNextIndexValidNewsIndex(
      articles, isStored ? static_cast<int>(index) - 1 : engine_.random.between(1, count));
}

bool News::doWeHaveNewsToShow() const {
  // The flag is tested first, which spares reading the index while a card is up. The start does
  // not matter here, only whether some article qualifies.
  return !NEWS_DISPLAYED && getNextIndexValidNewsIndex(loadArticles(), 1);
}

bool News::displayNewsIfEnoughTimeHasPassed(std::int64_t index, Date lastDate) {
  if (!doWeHaveNewsToShow()) {
    engine_.print("NEWS: I don't have news even though it is time!");
    return false;
  }
  if (!lastDate) {
    lastDate = kLongAgo;
    // Passing no index leaves the game's stored index alone. The run then goes on to the check
    // below with the new date.
    updateFlags(std::nullopt, lastDate);
    engine_.print(fmt::format("NEWS: setting initial date {}", *lastDate));
  }
  const std::int64_t now = engine_.platform.now();
  // With now at 1000 and 30 seconds in between, a last display at 970 is due, while one at 980
  // still has 10 seconds to wait.
  const std::int64_t latestDue = now - newsSettings.newsSecondsInBetween;
  if (*lastDate > latestDue) {
    engine_.print(fmt::format("NEWS: not enough time has passed; {} seconds are still required.",
                              *lastDate - latestDue));
    return false;
  }
  engine_.print(fmt::format("NEWS: Showing news as enough time has passed @ index {}", index));
  return renderNews(index, now);
}

bool News::displayNewsNOW(std::int64_t index) {
  if (!doWeHaveNewsToShow()) {
    engine_.print("NEWS: I don't have news to force up!");
    return false;
  }
  engine_.print(fmt::format("NEWS: Force news now @ index {} ", index));
  // Without a date the game keeps its old one, so a forced card does not restart the wait.
  return renderNews(index, std::nullopt);
}

bool News::renderNews(std::int64_t index, Date date) {
  const PackageIndex articles = loadArticles();
  const std::optional<int> shown = chooseArticle(articles, index);
  if (!shown) return false;
  const IndexItem& article = articles[*shown - 1];

  if (const std::optional<std::string> picture = article.pictureIn(folder())) {
    // The article is captured by copy because the list it comes from ends with this call, while
    // the card lives on. The callbacks also hold `this`, so the News object must outlive the card.
    card_ = showCard(
        engine_, newsSettings, article, *picture,
        {.onBackdrop = [this] { engine_.print("NEWS: the boarder was tapped, doing nothing!"); },
         .onPicture = [this, article] { handleTapEventImage(article); },
         .onClose = [this] { handleTapEventClose(); }});
  }
  if (!card_) {
    engine_.print("NEWS: INVALID news article: no image! not displaying anything then!");
    return false;
  }
  NEWS_DISPLAYED = true;
  // Reached only with a card open, so a failed attempt does not use up a turn. If no other article
  // qualifies, the next index is the one just shown.
  updateFlags(getNextIndexValidNewsIndex(articles, *shown), date);
  return true;
}

void News::updateFlags(std::optional<int> nextIndex, Date date) const {
  if (newsSettings.UPDATE_NEWS_FLAGS) newsSettings.UPDATE_NEWS_FLAGS(nextIndex, date);
}

void News::stopNews() {
  card_.remove();
  // Until this fires, no new card can open, not even from within REPORT_NEWS_CLOSEDFULLY below.
  engine_.timeline.after(kAfterglow, [this] { NEWS_DISPLAYED = false; });
  if (newsSettings.REPORT_NEWS_CLOSEDFULLY) newsSettings.REPORT_NEWS_CLOSEDFULLY();
}

bool News::isNewsDisplayedOnScreen() const {
  engine_.print(fmt::format("News displayed on screen?\t{}", NEWS_DISPLAYED));
  return NEWS_DISPLAYED;
}

void News::handleTapEventClose() {
  engine_.print("NEWS: the X for closed was tapped");
  stopNews();
}

void News::handleTapEventImage(const IndexItem& article) {
  engine_.print("NEWS: Tapped! Loading ");
  // Resolved once, so that the report and the page opened agree.
  const Destination destination = destinationOf(article);
  reportTap(article, destination);
  stopNews();
  follow(article, destination);
}

News::Destination News::destinationOf(const IndexItem& article) const {
  if (article.storeLink.isAvailableOn(newsSettings.MARKET)) return Destination::store;
  if (!hasWebLink(article)) return Destination::none;
  const std::string& mark = newsSettings.SURVEY_LINK_MARK;
  // An empty mark is found in every string, so without the first test every web link would become
  // a survey.
  const bool isSurvey = !mark.empty() && article.webLink.find(mark) != std::string::npos;
  return isSurvey ? Destination::survey : Destination::web;
}

void News::reportTap(const IndexItem& article, Destination destination) const {
  const NewsSettings& settings = newsSettings;
  // A survey without its own callback falls through to the web link callback. A tap that leads
  // nowhere is not reported.
  const bool isWebLink = destination == Destination::survey || destination == Destination::web;
  if (destination == Destination::store && settings.REPORT_NEWS_TAPPED) {
    engine_.print(
        "NEWS: Calling home to say that PWAD/Ads was clicked (shortcode or domain if not "
        "shortcode)!");
    settings.REPORT_NEWS_TAPPED(article.storeLink.reportId(article.shortcode));
  } else if (destination == Destination::survey && settings.REPORT_SURVEY_TAPPED) {
    engine_.print("NEWS: Calling home to say that survey was requested!");
    settings.REPORT_SURVEY_TAPPED();
  } else if (isWebLink && settings.REPORT_WEBLINK_TAPPED) {
    engine_.print("NEWS: Calling home to say that a web link was requested!");
    settings.REPORT_WEBLINK_TAPPED();
  }
}

void News::follow(const IndexItem& article, Destination destination) const {
  const std::string& language = newsSettings.NEWS_LANG;
  switch (destination) {
    case Destination::store:
      return promotion::openStoreLink(engine_, newsSettings, article.storeLink);
    case Destination::survey:
      return engine_.platform.host.openUrl(article.webLink +
                                           (language.empty() ? "" : "?lang=" + language));
    case Destination::web:
      return engine_.platform.host.openUrl(article.webLink);
    case Destination::none:
      return promotion::showNotAvailableAlert(engine_, newsSettings);
  }
}

}  // namespace news
