/*
 * Plays the driving mini game headlessly and judges it by what is drawn and which sounds are
 * played. A Drive holds a whole game: its constructor seeds the random numbers, defines the scenes
 * and enters the play scene; the tests then tap, advance the time and look again. runOut plays on
 * to the end, steered by what is in sight or left alone, and Tally adds up such runs for
 * comparison.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <iostream>

#include "minigame/trucker/trucker.h"
#include "minigame/trucker/world.h"
#include "support/test_machine.h"

namespace trucker {
namespace {

using engine::Point;
using testing::Contains;
using testing::ElementsAre;

// Centres in a window 1024 wide: 122 from its left edge and 121 from its right.
constexpr Point kLeftButton{122, 540};
constexpr Point kRightButton{903, 540};
constexpr Point kContinue{512, 350};

struct Drive {
  explicit Drive(std::uint32_t seed = 1) {
    engine.random = engine::Random(seed);
    // The tests change settings while the game runs and count on the scenes noticing, so the
    // scenes have to refer to this very object.
    defineScenes(engine, settings);
    engine.scenes.gotoScene(kPlayScene);
  }

  std::vector<Point> find(std::string_view name) const {
    std::vector<Point> found;
    for (const auto& picture : headless::look(engine).pictures) {
      if (picture.file.find(name) != std::string::npos) found.push_back(picture.centre);
    }
    return found;
  }
  Point truck() const { return find("truck_full").at(0); }
  std::vector<std::string> texts() const { return headless::look(engine).texts; }
  long count(Sound sound) const { return std::count(sounds.begin(), sounds.end(), sound); }

  // A lane is worth more with a can ahead in it, and much less with a car near.
  float worthOf(float lane) const {
    // y grows downwards, so a can still counts until it is 60 below the truck's centre.
    float worth = 0;
    for (const Point can : find("fuelTank"))
      worth += can.x == lane && can.y < truck().y + 60 ? 2 : 0;
    for (const Point car : find("images/car")) {
      // A car from 150 behind to 420 ahead costs 1, and one nearer than 280 costs 5. With a can
      // (2) and a car 300 ahead a lane is worth 1 and beats an empty one; with the car 200 ahead
      // it is worth -3.
      const float ahead = truck().y - car.y;
      worth -= car.x == lane && ahead > -150 && ahead < 420 ? 1 + (ahead < 280 ? 4 : 0) : 0;
    }
    // Breaks ties in favour of the nearest lane: one 140 away loses 0.14, too little to outweigh a
    // can or a car.
    return worth - std::abs(lane - truck().x) / 1000;
  }
  void steer() {
    const float best = *std::max_element(
        kLanes.begin(), kLanes.end(), [this](float a, float b) { return worthOf(a) < worthOf(b); });
    if (best != truck().x) headless::tap(engine, best < truck().x ? kLeftButton : kRightButton);
  }

  // Answers the miles.
  int runOut(bool steering, engine::Milliseconds frame = 50) {
    // Stops at the first over sound, so sounds must hold none from an earlier run.
    while (count(Sound::over) == 0) {
      if (steering) steer();
      engine.advance(frame);
    }
    // stoi reads only the leading number: "6 miles" gives 6.
    const int miles = std::stoi(texts().at(0));
    headless::wait(engine, 2000);
    return miles;
  }

  support::TestMachine machine;
  engine::Engine engine{machine.platform()};
  std::vector<Sound> sounds;
  int continued = 0;
  // The callbacks hold the address of this Drive, so it must be neither copied nor moved; Tally
  // takes it by reference.
  Settings settings{.langForGame = {"miles", "Continue", "record XXXX", "XXXX of YYYY"},
                    .enableRacerGameEvents = true,
                    .playSound = [this](Sound sound) { sounds.push_back(sound); },
                    .miniGameEndFuncCall = [this] { ++continued; }};
};

// What runs of one kind came to.
struct Tally {
  void add(Drive& drive, bool steering) {
    // Has to come first: the sounds and the time are complete only when the run is over.
    miles += drive.runOut(steering);
    crashes += drive.count(Sound::tires);
    cans += drive.count(Sound::fuelup);
    // One can every 14 s, which takes at most 4 s to come down to the truck.
    const engine::Milliseconds end = drive.engine.timeline.now() - 2000;
    // The 2000 taken off above is the wait at the end of runOut. A run of 64 s gives 60,000 /
    // 14,000, cut to 4 cans.
    cansDown += std::max(0, static_cast<int>((end - 4000) / 14'000));
  }

  int miles = 0;
  int crashes = 0;
  int cans = 0;
  int cansDown = 0;
};

TEST(Drive, SteeringDodgesCarsTakesCansAndGetsMuchFurther) {
  Tally still;
  Tally steered;
  for (std::uint32_t seed = 1; seed <= 5; ++seed) {
    Drive stillDrive(seed);
    still.add(stillDrive, false);
    Drive steeredDrive(seed);
    steered.add(steeredDrive, true);
  }
  std::cout << "Miles a run: " << still.miles / 5 << " without steering, " << steered.miles / 5
            << " with\n"
            << "Crashes: " << still.crashes << " and " << steered.crashes
            << "; cans taken: " << still.cans << " and " << steered.cans << " of "
            << steered.cansDown << "\n";
  // The totals are whole numbers, so the comparisons multiply across instead of dividing, which
  // would round.
  EXPECT_GT(steered.miles, 3 * still.miles);
  // Fewer than a quarter as many crashes a mile, and most of the cans.
  EXPECT_LT(4 * steered.crashes * still.miles, still.crashes * steered.miles);
  // More than three in four: of 9 cans down, 7 are enough (28 > 27) and 6 are not.
  EXPECT_GT(4 * steered.cans, 3 * steered.cansDown);
}

TEST(Drive, IsTheSameOnAnyDisplayAndSmoothOnAFastOne) {
  Drive slow;
  Drive fast;
  // Both games have the same seed, so only the length of the frames differs, and it must change
  // neither the miles nor the order of the sounds.
  EXPECT_EQ(slow.runOut(false, 100), fast.runOut(false, 1000.0 / 144));
  EXPECT_EQ(slow.sounds, fast.sounds);

  Drive drive;
  EXPECT_THAT(drive.texts(), ElementsAre("0"));
  headless::wait(drive.engine, 2000);
  EXPECT_THAT(drive.texts(), ElementsAre("6 miles"));
  EXPECT_NEAR(drive.find("images/car").at(0).y, -120 + 51 * 5, 0.01);
  drive.engine.advance(1000.0 / 120);
  // A quarter of a 5 px step in 1/120 s, so cars are also drawn between whole steps.
  EXPECT_NEAR(drive.find("images/car").at(0).y, -120 + 51.25 * 5, 0.01);
}

TEST(Drive, ChangesOneLaneAtATimeAndStaysOnTheRoad) {
  Drive drive;
  headless::tap(drive.engine, kLeftButton);
  // Only the first of the four taps may turn the truck: this one comes during the change, the next
  // would leave the road on the left, and the last comes with the events off.
  headless::tap(drive.engine, kRightButton);
  headless::wait(drive.engine, 250);
  headless::tap(drive.engine, kLeftButton);
  drive.settings.enableRacerGameEvents = false;
  headless::tap(drive.engine, kRightButton);
  headless::wait(drive.engine, 250);
  EXPECT_EQ(drive.truck().x, 440);
  EXPECT_EQ(drive.count(Sound::turn), 1);
}

TEST(Drive, FollowsTheEdgesOfTheWindow) {
  Drive drive;
  drive.engine.resize({1024, 1000});
  // The 360 of height beyond 640 is shared between top and bottom, so the window ends at 640 + 180
  // = 820.
  EXPECT_EQ(drive.truck().y, 820 - 117);
  drive.engine.resize({1424, 640});
  EXPECT_THAT(drive.find("button"), ElementsAre(Point{-200 + 122, 540}, Point{1224 - 121, 540}));
}

TEST(Drive, StretchesOnlyTheMarginsOfTheGrassInAWideWindow) {
  Drive drive;
  drive.engine.resize({1424, 640});
  // Both ends start in the middle and grow outwards to the edges of the window, 200 beyond the
  // usual 0 and 1024.
  float reach[2] = {512, 512};
  for (const engine::DrawItem& item : drive.engine.stage.drawList()) {
    const auto* picture = std::get_if<engine::Picture>(&item.content);
    if (!picture || !picture->file.ends_with("grass.jpg")) continue;
    // A piece may show only part of its picture, so the clip decides what it covers.
    const engine::Rect shown = item.clip.intersection(engine::Rect::around(item.centre, item.size));
    if (shown.isEmpty()) continue;
    reach[0] = std::min(reach[0], shown.left);
    reach[1] = std::max(reach[1], shown.right);
    // Where the pavements lie the picture is as it was drawn.
    if (shown.right > 260 && shown.left < 764) {
      EXPECT_EQ(item.size.width, 1024);
    }
  }
  EXPECT_THAT(reach, ElementsAre(-200, 1224));
}

TEST(Drive, EndsOnceComesToRestAndStartsAfreshThroughTheLoadingScene) {
  Drive drive;
  const int miles = drive.runOut(false);
  EXPECT_THAT(drive.texts(), Contains("record " + std::to_string(miles)));
  headless::tap(drive.engine, kContinue);
  // The second tap comes with the events off and must not call the end function again.
  drive.settings.enableRacerGameEvents = false;
  headless::tap(drive.engine, kContinue);
  EXPECT_EQ(drive.continued, 1);
  headless::wait(drive.engine, 5000);
  EXPECT_EQ(drive.count(Sound::over), 1);
  EXPECT_EQ(drive.engine.timeline.quietTime(), std::nullopt);

  // Otherwise runOut would find the old over sound and not play at all.
  drive.sounds.clear();
  drive.settings.fastMiniGameOnDEVGas = true;
  drive.engine.scenes.gotoScene(kLoadingScene);
  EXPECT_EQ(drive.find("loading.png").size(), 1);
  EXPECT_TRUE(drive.machine.log.contains("GAME: destroying view"));
  headless::wait(drive.engine, 360);
  EXPECT_THAT(drive.texts(), ElementsAre("0"));
  // Ten miles fall short of the first run, so the text gives both numbers instead of a new record.
  EXPECT_EQ(drive.runOut(false), 10);
  EXPECT_THAT(drive.texts(), Contains("10 of " + std::to_string(miles)));
}

}  // namespace
}  // namespace trucker
