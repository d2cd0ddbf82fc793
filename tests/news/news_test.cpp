/*
 * Plays the news cards against a simulated machine. Each test writes an article index into the
 * machine's documents, asks for a card, reads its texts from the stage and taps it. The fixture
 * stands in for the game's saved state: the settings' callbacks store the next index, the last
 * date and the last report in its fields, and the tests hand the first two back with the next
 * request.
 */
#include "news/news.h"

#include <gmock/gmock.h>

#include "support/package.h"
#include "support/test_machine.h"

namespace news {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr engine::Point kCloseButton{912, 95};

std::string article(const std::string& title, const std::string& more = "") {
  // The extra elements come after the default style, so a second titlestyle in them overrides the
  // first, as the test of the wide window needs.
  return "<a><img>a.jpg</img><title lang='en'>" + title + "</title><titlestyle fontsize='4'/>" +
         more + "</a>";
}

struct NewsTest : testing::Test {
  NewsTest() {
    settings.NEWSLIST_ID = "n1";
    settings.GAME_SHORTCODE = "tql.hr";
    settings.SURVEY_LINK_MARK = "maker.example/survey";
    settings.UPDATE_NEWS_FLAGS = [this](std::optional<int> index, Date date) {
      // A call without an index or a date leaves the stored one as it was, so a test can tell what
      // a display really reported.
      nextIndex = index.value_or(nextIndex);
      if (date) lastDate = date;
    };
    settings.REPORT_NEWS_TAPPED = [this](const std::string& id) { report = "store " + id; };
    settings.REPORT_SURVEY_TAPPED = [this] { report = "survey"; };
    settings.REPORT_WEBLINK_TAPPED = [this] { report = "web"; };
  }

  void publish(const std::string& articles) {
    // The folder is the NEWSLIST_ID set above. Publishing again replaces the index, and the next
    // display reads the new one without a new News.
    support::writeFile(machine.documents.path() / "n1/index.xml", "<news>" + articles + "</news>");
  }
  // The texts of the card that was up.
  std::vector<std::string> readAndTap(engine::Point at) {
    // The card needs time to come up before it is read, and its texts must be taken before the tap
    // removes it. The second wait lets the closing finish, so that another card can be asked for.
    headless::wait(engine, 200);
    std::vector<std::string> texts = headless::look(engine).texts;
    headless::tap(engine, at);
    headless::wait(engine, 100);
    return texts;
  }

  // The order matters: the engine is built on the machine's platform, the news on the engine, and
  // settings refers into news.
  support::TestMachine machine;
  engine::Engine engine{machine.platform()};
  News news{engine};
  NewsSettings& settings = news.newsSettings;
  int nextIndex = 1;
  Date lastDate;
  std::string report;
};

TEST_F(NewsTest, ArticlesComeInTurnAndNeverThisGamesOwn) {
  publish(article("Own", "<shortcode>tql.hr</shortcode>") + article("Two") + article("Three"));
  // Index 1 is the game's own article, known by its shortcode, so the first card is "Two". After
  // "Three" the turn wraps round, passes over the own article again and comes back to "Two".
  for (const char* title : {"Two", "Three", "Two"}) {
    EXPECT_TRUE(news.displayNewsNOW(nextIndex));
    // A second request is refused while a card is up.
    EXPECT_FALSE(news.displayNewsNOW(nextIndex));
    EXPECT_THAT(readAndTap(kCloseButton), ElementsAre(title));
  }
  // Only timed cards report a date; displayNewsNOW leaves it alone.
  EXPECT_EQ(lastDate, std::nullopt);
  publish(article("Own", "<shortcode>tql.hr</shortcode>"));
  EXPECT_FALSE(news.displayNewsNOW(-1));
}

TEST_F(NewsTest, TimedCardsKeepTheirDistance) {
  publish(article("One"));
  // Without a last date there is nothing to wait for, and the index -1 is accepted as a start.
  EXPECT_TRUE(news.displayNewsIfEnoughTimeHasPassed(-1, lastDate));
  EXPECT_EQ(lastDate, machine.timeOfDay);
  readAndTap(kCloseButton);
  // The distance is 30 seconds: after 29 the log asks for 1 more, and at exactly 30 the card
  // comes.
  machine.timeOfDay += 29;
  EXPECT_FALSE(news.displayNewsIfEnoughTimeHasPassed(nextIndex, lastDate));
  EXPECT_TRUE(machine.log.contains("; 1 seconds are still required."));
  machine.timeOfDay += 1;
  EXPECT_TRUE(news.displayNewsIfEnoughTimeHasPassed(nextIndex, lastDate));
}

TEST_F(NewsTest, WithoutAPictureThereIsNoCardAndTheAnswerSaysSo) {
  // Three ways to have no picture: none named, one outside the list's folder, and one that the
  // graphics cannot load.
  publish("<a/><a><img>../a.jpg</img></a><a><img>huge.jpg</img></a>");
  machine.graphics.missing = {machine.documents.path() / "n1/huge.jpg"};
  for (const int index : {1, 2, 3}) EXPECT_FALSE(news.displayNewsNOW(index));
  EXPECT_FALSE(news.displayNewsIfEnoughTimeHasPassed(1, 1));
  EXPECT_FALSE(news.isNewsDisplayedOnScreen());
  // A failed attempt leaves no half-built card on the stage, and the index stays where it was.
  EXPECT_EQ(engine.stage.objectCount(), 0);
  EXPECT_EQ(nextIndex, 1);
}

TEST_F(NewsTest, TheCardIsCentredInAWideWindowAndScalesItsStyles) {
  // Centred on x = 512, a window 2000 wide reaches from -488 to 1512, so the tap at x = -400 falls
  // inside it but beside the card, and must not close it.
  engine.resize({2000, 640});
  publish(article("Title",
                  "<titlestyle x='-40' y='-20' fontsize='1e30'/><description lang='en'>No "
                  "style</description>"));
  news.displayNewsNOW(1);
  EXPECT_THAT(readAndTap({-400, 320}), ElementsAre("Title"));
  const engine::DrawList card = engine.stage.drawList();
  ASSERT_EQ(card.size(), 5);
  EXPECT_EQ(card[0].size.width, 2000);
  EXPECT_EQ(card[2].centre, engine::kScreenCentre);
  // The style's x counts from the centre in steps of 8: 512 - 320 puts the left edge of the title
  // at 192. The absurd font size is held at 450.
  EXPECT_EQ(card[3].centre.x - card[3].size.width / 2, 512 - 40 * 8);
  EXPECT_EQ(std::get<engine::Text>(card[3].content).fontSize, 450);

  // Without the wait of readAndTap the card is no longer drawn but still counts as displayed.
  headless::tap(engine, kCloseButton);
  EXPECT_THAT(engine.stage.drawList(), IsEmpty());
  EXPECT_TRUE(news.isNewsDisplayedOnScreen());
}

TEST_F(NewsTest, ATapFollowsTheBestLinkAndReportsIt) {
  const std::string web = "<webLink>https://other.example/</webLink>";
  // A usable store link goes before a web link, and an empty store id falls back to the web. Ids
  // are escaped for the address, so "&" becomes %26, but reported as they are, unless a shortcode
  // is there to report instead. A file link is not opened and brings up an alert.
  const struct {
    std::string market, elements, opened, report;
  } cases[] = {
      {"google", web + "<androidAppPackageName>a.b&amp;c</androidAppPackageName>",
       "https://play.google.com/store/apps/details?id=a.b%26c", "store a.b&c"},
      {"windows", "<windowsAppId>1 2</windowsAppId><shortcode>qtl</shortcode>",
       "ms-windows-store:navigate?appid=1%202", "store qtl"},
      {"apple", web + "<iOSAppId/>", "https://other.example/", "web"},
      {"apple", "<webLink>http://maker.example/survey?a</webLink>",
       "http://maker.example/survey?a?lang=en", "survey"},
      {"apple", "<webLink>file:///bin/sh</webLink>", "", ""},
  };
  for (const auto& row : cases) {
    settings.MARKET = row.market;
    publish(article("One", row.elements));
    news.displayNewsNOW(1);
    readAndTap(engine::kScreenCentre);
    // Taking the values out leaves nothing behind for the next row to mistake for its own.
    const std::vector<std::string> opened = std::exchange(machine.host.opened, {});
    EXPECT_EQ(opened.empty() ? "" : opened.back(), row.opened);
    EXPECT_EQ(std::exchange(report, ""), row.report);
    // Nobody answers this alert, so the row that raises it has to stay the last.
    EXPECT_EQ(engine.alerts.front() != nullptr, row.opened.empty());
    EXPECT_FALSE(news.isNewsDisplayedOnScreen());
  }
}

}  // namespace
}  // namespace news
