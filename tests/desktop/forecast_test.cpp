#include "desktop/forecast.h"

#include <gmock/gmock.h>

namespace desktop {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr std::size_t kSmallest = 1000;

// A picture of 4 x 40 x 40 bytes, or of 4 bytes when small.
Decoding picture(const std::string& key, bool small = false) {
  const int side = small ? 1 : 40;
  return {key, key, 1, {side, side, true}};
}

std::vector<std::string> keysOf(const std::vector<Decoding>& pictures) {
  std::vector<std::string> keys;
  for (const Decoding& decoding : pictures) keys.push_back(decoding.key);
  return keys;
}

struct ForecastTest : testing::Test {
  void show(std::initializer_list<Decoding> pictures) { forecast.noteFrame(pictures, kSmallest); }
  std::vector<std::string> next() const { return keysOf(forecast.next()); }

  Forecast forecast;
};

TEST_F(ForecastTest, ForeseesWhatFollowedTheScreenLatestFirstAndNothingShown) {
  show({picture("hall"), picture("kit")});
  EXPECT_THAT(next(), IsEmpty());
  show({picture("yard"), picture("kit")});
  show({picture("hall"), picture("kit")});
  EXPECT_THAT(next(), ElementsAre("yard"));
  show({picture("hall"), picture("kit"), picture("checklist")});
  show({picture("hall"), picture("kit")});
  EXPECT_THAT(next(), ElementsAre("checklist", "yard"));
}

TEST_F(ForecastTest, LeavesOutSmallPicturesAndForgetsTheOldestFollowers) {
  show({picture("hall")});
  for (std::size_t view = 0; view <= Forecast::kMostFollowers; ++view) {
    show({picture("hall"), picture("view " + std::to_string(view)), picture("tick", true)});
    show({picture("hall")});
  }
  // After the followers come the most frequent, which may be any of the views, each seen once.
  const auto foreseen = next();
  std::vector<std::string> latest;
  for (std::size_t view = Forecast::kMostFollowers; view > 0; --view) {
    latest.push_back("view " + std::to_string(view));
  }
  ASSERT_GE(foreseen.size(), latest.size());
  EXPECT_EQ(std::vector(foreseen.begin(), foreseen.begin() + latest.size()), latest);
  EXPECT_THAT(foreseen, testing::Not(testing::Contains("tick")));
}

// What the game foresees has no history: it comes after what followed the screen, before what
// came often, and never twice nor while it is on the screen; but what it foresees first comes
// before the followers.
TEST_F(ForecastTest, PutsWhatTheGameForeseesAfterTheFollowers) {
  for (const char* view : {"shed", "tower"}) {
    show({picture(view)});
    show({picture("yard")});
  }
  show({picture("hall")});
  show({picture("shed")});
  show({picture("hall"), picture("kit")});
  EXPECT_THAT(
      keysOf(forecast.next({picture("loft"), picture("kit"), picture("shed"), picture("loft")})),
      ElementsAre("shed", "loft", "yard"));
  EXPECT_THAT(keysOf(forecast.next({picture("loft")}, {picture("lights"), picture("kit")})),
              ElementsAre("lights", "shed", "loft", "yard"));
}

// The yard is reached from everywhere, so it is foreseen in a view never left before; the views
// that came once are not.
TEST_F(ForecastTest, AddsWhatCameOftenAfterAnyScreen) {
  for (const char* view : {"hall", "shed", "tower", "office"}) {
    show({picture(view)});
    show({picture("yard")});
  }
  show({picture("loft")});
  show({picture("cabin")});
  show({picture("garage")});
  EXPECT_THAT(next(), ElementsAre("yard"));
}

}  // namespace
}  // namespace desktop
