/*
 * Drives a Carousel on an engine without a real screen. The fixture writes an index.xml of games,
 * the tests draw the carousel, tap at fixed points and let time pass, and then read texts,
 * pictures and alphas back from the stage. The callbacks in the settings append to one list, so
 * that both the calls and their order can be checked. Games have to be published before the
 * drawCarousel that is to show them.
 */
#include "carousel/carousel.h"

#include "carousel/game_list.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "support/package.h"
#include "support/test_machine.h"

namespace carousel {
namespace {

using engine::Point;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

// Positions on the virtual screen. kIcon is also compared for equality with the centre of a
// picture, so it has to be the exact resting place of an icon.
constexpr Point kIcon{512, 305};
constexpr Point kBackdrop{40, 40};
constexpr Point kSecondText{682, 575};
constexpr Point kPrevious{200, 498};
constexpr Point kNext{480, 498};
constexpr Point kTopButton{780, 430};
constexpr Point kBottomButton{780, 505};

std::string game(const std::string& name, const std::string& more = "") {
  // Title, picture and shortcode share one name, so a text on the screen, the stem of a picture
  // file and a reported id can be compared directly.
  return fmt::format(
      "<g><title lang='en'>{0}</title><img>{0}.jpg</img><shortcode>{0}</shortcode>{1}</g>", name,
      more);
}

struct CarouselTest : testing::Test {
  CarouselTest() {
    // This names the folder below the documents into which publish writes.
    settings.CAROUSEL_ID = "c1";
    settings.GAME_SHORTCODE = "own";
    settings.TWITTER_PAGE_URL = "https://twitter.example/";
    settings.CAROUSEL_STRINGS.SHOWCASE_ENDOFGAME_TITLE_STRING = "The end";
    settings.REPORT_CAROUSEL_TAPPED = [this](const std::string& id) { calls.push_back(id); };
    settings.CAROUSEL_RESTART_FUNC = [this] { calls.emplace_back("restart"); };
    settings.SHOWCASE_ENDOFGAME_BUTTON1_FUNC = [this] { calls.emplace_back("rate"); };
    // Without the game's own entry this leaves a, b and c, exactly the three others that a
    // carousel needs.
    publish(game("a") + game("b") + game("c") + game("own"));
  }

  void publish(const std::string& games) {
    support::writeFile(machine.documents.path() / "c1/index.xml", "<games>" + games + "</games>");
  }
  void tapAndWait(Point at, engine::Milliseconds time = 1500) {
    headless::tap(engine, at);
    headless::wait(engine, time);
  }
  std::vector<std::string> texts() const { return headless::look(engine).texts; }
  std::string iconInTheCentre() const {
    for (const auto& picture : headless::look(engine).pictures) {
      // An icon still on its way does not match, and the result is then an empty name.
      if (picture.centre == kIcon) return std::filesystem::path(picture.file).stem();
    }
    return "";
  }

  support::TestMachine machine;
  // The engine is built on the machine and the carousel on the engine, so the order of these
  // members matters: they are destroyed in reverse.
  engine::Engine engine{machine.platform()};
  Carousel carousel{engine};
  CarouselSettings& settings = carousel.carouselSettings;
  std::vector<std::string> calls;
};

TEST_F(CarouselTest, RefusesWithFewerThanThreeOtherGamesThatHavePictures) {
  machine.graphics.missing = {machine.documents.path() / "c1/gone.jpg"};
  // Only a and b count, one too few: own is the game itself, the picture of gone is missing, ../1
  // leads out of the folder and the last entry is empty.
  publish(game("a") + game("b") + game("own") + game("gone") + game("../1") + "<g/>");
  EXPECT_FALSE(carousel.drawCarousel({}));
  publish("<broken");
  EXPECT_FALSE(carousel.drawCarousel({}));
  EXPECT_FALSE(carousel.isCarouselDisplayedOnScreen());
  EXPECT_EQ(engine.stage.objectCount(), 0);
}

TEST(GameList, OneSeedGivesOneOrderWhateverTheClockSays) {
  // Each call builds a machine and an engine of its own, so nothing but the seed and the clock can
  // make two orders differ.
  const auto order = [](std::uint32_t seed, std::int64_t timeOfDay) {
    support::TestMachine machine;
    machine.timeOfDay = timeOfDay;
    std::string games;
    for (const char* name : {"a", "b", "c", "d", "e", "f", "g", "h"}) games += game(name);
    support::writeFile(machine.documents.path() / "c1/index.xml", "<games>" + games + "</games>");
    engine::Platform platform = machine.platform();
    platform.seed = seed;
    engine::Engine engine(platform);
    CarouselSettings settings;
    settings.CAROUSEL_ID = "c1";
    std::string shortcodes;
    for (const ListedGame& listed : listGames(engine, settings))
      shortcodes += listed.item.shortcode;
    return shortcodes;
  };
  constexpr std::int64_t kNow = 1'800'000'000;
  EXPECT_EQ(order(7, kNow), order(7, kNow + 5));
  // Eight games have 40320 orders, so two seeds are unlikely to share one; with fixed seeds the
  // outcome is the same on each run.
  EXPECT_NE(order(7, kNow), order(8, kNow));
}

TEST_F(CarouselTest, AnIconArrivesEvery2100MillisecondsInARound) {
  carousel.drawCarousel({});
  headless::wait(engine, 730);
  EXPECT_THAT(support::picturesOn(engine), Contains("carousel/hand.png"));
  std::vector<std::string> seen;
  // The first look comes at 730 ms and the next ones at 2830, 4930 and so on, so six looks take in
  // two rounds of three games.
  for (int turn = 0; turn < 6; ++turn, headless::wait(engine, 2100))
    seen.push_back(iconInTheCentre());
  EXPECT_THAT(std::vector(seen.begin(), seen.begin() + 3),
              testing::UnorderedElementsAre("a", "b", "c"));
  EXPECT_TRUE(std::equal(seen.begin(), seen.begin() + 3, seen.begin() + 3));
}

TEST_F(CarouselTest, TheShowcaseStepsBothWaysAndHandsBackToTheFlow) {
  carousel.drawCarousel({});
  headless::wait(engine, 730);
  const std::string first = iconInTheCentre();
  tapAndWait(kIcon, 5000);
  // The games have no description and no stock strings are set, so the title is the only text and
  // tells which game is on show.
  EXPECT_THAT(texts(), ElementsAre(first));
  tapAndWait(kPrevious);
  const std::string second = texts().at(0);
  EXPECT_NE(second, first);
  // With three games in the ring, one step on from the second leads back to the first, but two
  // would lead to the third. Finding the first proves that the hurried tap added no step.
  tapAndWait(kNext, 50);
  tapAndWait(kNext);  // before the first step has been taken
  EXPECT_THAT(texts(), ElementsAre(first));
  tapAndWait({332, 305});  // the icon on show
  tapAndWait(kBackdrop, 1380 + 730);
  EXPECT_THAT(texts(), IsEmpty());
  EXPECT_EQ(iconInTheCentre(), second);
}

TEST_F(CarouselTest, TheShowcaseFadesInAndOutAtItsOwnPaces) {
  CarouselStrings& strings = settings.CAROUSEL_STRINGS;
  strings.STOCK_STRING_NEXTGAME = "Next";
  strings.STOCK_STRING_PREVIOUSGAME = "Previous";
  strings.STOCK_STRING_PLAYNEXTPART = "Play";
  const std::string more = "<description lang='en'>About b</description><business type='full'/>";
  publish(game("a") + game("b", more) + game("c"));
  // The mask is the one box as large as twice the screen.
  const auto alphas = [&](const std::vector<std::string>& names) {
    // A part that is not on the draw list keeps alpha 0, so invisible and absent look the same to
    // the checks below.
    std::vector<float> found(names.size());
    for (const engine::DrawItem& item : engine.stage.drawList()) {
      // The name is set by size first and replaced by the file or the words where the item has
      // them, so a picture as large as the mask is not taken for it.
      std::string name = item.size == engine::Size{2048, 1280} ? "mask" : "";
      if (const auto* picture = std::get_if<engine::Picture>(&item.content)) name = picture->file;
      if (const auto* text = std::get_if<engine::Text>(&item.content)) name = text->words;
      const auto at = std::find(names.begin(), names.end(), name);
      if (at != names.end()) found[at - names.begin()] = item.color.alpha;
    }
    return found;
  };
  const std::vector<std::string> parts = {
      "mask", "carousel/carouselshowcase.png", "Next", "Previous", "b", "About b", "Play"};
  const auto areNear = [](std::vector<float> expected) {
    return testing::Pointwise(testing::FloatNear(0.02F), expected);
  };

  carousel.drawCarousel({.showcaseShortcode = "b"});
  EXPECT_THAT(alphas(parts), testing::Each(0.0F));
  headless::wait(engine, 300);
  // After 300 ms the mask is already at its final 0.6. The frame and the title are halfway through
  // 600 ms, the description and the button a third of the way through 900 ms.
  EXPECT_THAT(alphas(parts), areNear({0.6, 0.5, 0.5, 0.5, 0.5, 0.33, 0.33}));
  headless::wait(engine, 600);
  EXPECT_THAT(alphas(parts), areNear({0.6, 1, 1, 1, 1, 1, 1}));

  tapAndWait(kNext, 50);
  // After 50 ms the frame has lost a quarter and what belongs to the game has lost half, as fades
  // of 200 ms and 100 ms would. The mask stays as it was.
  EXPECT_THAT(alphas(parts), areNear({0.6, 0.75, 0.75, 0.75, 0.5, 0.5, 0.5}));
  headless::wait(engine, 200);  // nothing of the frame takes a touch until the next game comes
  // With the frame deaf to touches, this tap on the place of the Next button reaches what lies
  // behind it and closes the showcase.
  tapAndWait(kNext, 100);
  EXPECT_TRUE(machine.log.contains("CAROUSEL: Closing the showcase pop-up."));
  // The mask is halfway from 0.6 to nothing after 100 ms, and gone after the 100 ms that follow.
  EXPECT_THAT(alphas(parts), areNear({0.3, 0, 0, 0, 0, 0, 0}));
  headless::wait(engine, 100);
  EXPECT_THAT(alphas(parts), testing::Each(0.0F));

  carousel.drawCarousel({.showcaseShortcode = "b"});
  headless::wait(engine, 30);
  headless::tap(engine, kTopButton);  // its area is faint at first, but there
  EXPECT_EQ(engine.alerts.front()->title, "Coming soon!");
}

TEST_F(CarouselTest, AStepDiesWithTheShowcaseAndWithTheCarousel) {
  carousel.drawCarousel({.showcaseShortcode = "b"});
  // 100 ms leave the step unfinished, so the tap on the backdrop closes the showcase in the middle
  // of it. The long wait that follows would let a surviving step bring up the texts of the next
  // game.
  tapAndWait(kNext, 100);
  tapAndWait(kBackdrop);
  EXPECT_THAT(texts(), IsEmpty());

  carousel.drawCarousel({.showcaseShortcode = "b"});
  tapAndWait(kNext, 100);
  carousel.stopCarousel();
  headless::wait(engine, 20);
  EXPECT_EQ(engine.stage.objectCount(), 0);
  // An activity left on the timeline would later act on objects that are gone from the stage.
  EXPECT_EQ(engine.timeline.activityCount(), 0);
}

TEST_F(CarouselTest, LeavesTheTweensOfTheGameAlone) {
  const engine::Handle banner = engine.stage.addGroup();
  engine.timeline.tween(banner, {.time = 5000, .x = 100});
  carousel.drawCarousel({.exitable = true});
  headless::wait(engine, 730);
  // The waits add up to 730 + 4 * 1100 = 5130 ms, just past the 5000 ms of the banner's tween,
  // which must therefore have arrived at 100. The taps open the showcase, step, close it and leave
  // the carousel.
  for (const Point at : {kIcon, kNext, kBackdrop, kSecondText}) tapAndWait(at, 1100);
  EXPECT_FALSE(carousel.isCarouselDisplayedOnScreen());
  EXPECT_EQ(banner.position().x, 100);
  EXPECT_THAT(calls, IsEmpty());
}

TEST_F(CarouselTest, StoreButtonsOpenTheirEditionOrSayThatItIsComing) {
  const std::string lite =
      "<link type='lite'><androidAppPackageName>lite</androidAppPackageName></link>";
  const std::string full = "<link><androidAppPackageName>full</androidAppPackageName></link>";
  publish(game("a", "<business type='trial'/>" + lite) + game("b", lite + full) + game("c"));
  carousel.drawCarousel({.showcaseShortcode = "a"});
  headless::wait(engine, 100);  // the buttons' areas fade in from nothing
  tapAndWait(kTopButton);
  // Game a links to its lite edition only, so the upper button has nothing to open.
  EXPECT_EQ(engine.alerts.front()->title, "Coming soon!");
  // The page address comes first among those opened, before the lite edition, so it is this answer
  // that opens it.
  engine.alerts.answer(3);
  tapAndWait(kBottomButton);
  carousel.drawCarousel({.showcaseShortcode = "b"});
  headless::wait(engine, 100);
  tapAndWait(kBottomButton);
  EXPECT_THAT(machine.host.opened,
              ElementsAre("https://twitter.example/", testing::EndsWith("=lite"),
                          testing::EndsWith("=full")));
  // Three taps on store buttons leave only two reports, one for each edition that was opened.
  EXPECT_THAT(calls, ElementsAre("a", "b"));
}

TEST_F(CarouselTest, TheEndOfGamePopUpMustCloseBeforeAnythingBehindItWorks) {
  settings.MARKET = "windows";
  carousel.drawCarousel({.gameOverShowing = true});
  headless::wait(engine, 730);
  tapAndWait(kIcon);
  EXPECT_THAT(texts(), ElementsAre("The end"));
  // The same point is tapped twice: first it closes the pop-up, and only the second tap gets
  // through to the carousel and ends it.
  tapAndWait(kSecondText);
  EXPECT_THAT(texts(), Not(Contains("The end")));
  EXPECT_THAT(calls, IsEmpty());
  tapAndWait(kSecondText);
  EXPECT_FALSE(carousel.isCarouselDisplayedOnScreen());
  // Three sounds for three taps and a pop-up: the tap on the icon behind the pop-up made none.
  EXPECT_THAT(machine.audio.played, ElementsAre("carousel/fx_end.ogg", "carousel/fx_close.ogg",
                                                "carousel/fx_button.ogg"));

  carousel.drawCarousel({.gameOverShowing = true});
  tapAndWait({352, 450});
  EXPECT_THAT(texts(), IsEmpty());
  EXPECT_THAT(calls, ElementsAre("restart", "rate"));
}

}  // namespace
}  // namespace carousel
