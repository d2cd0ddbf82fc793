/*
 * Bakes small artworks and sounds in a temporary directory and checks the results by decoding them
 * again. The Bake fixture holds the source art, the output and the oven's cache under one root;
 * draw() writes a source and bakePictures() turns the sources into output. Because the cache lasts
 * for the whole test, a second bake shows what is redone and what is left alone. The remaining
 * tests cover the overlay check, the table of scenes, image halving and the loudness of audio.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "bake/audio.h"
#include "bake/half_copies.h"
#include "bake/image_formats.h"
#include "bake/overlay_check.h"
#include "bake/pictures.h"
#include "bake/views.h"
#include "support/test_machine.h"

namespace bake {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pair;

class Bake : public testing::Test {
 protected:
  void draw(const Path& source, std::string_view body) {
    store(
        root / "art" / source,
        fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="1024" height="640">{}</svg>)",
                    body));
  }

  // Art is built anew on each call, so edits made to the sources between two bakes are seen.
  Failures bakePictures() {
    return oven.fill(root / "out", pictureRecipes(Art(root / "art", oven)));
  }

  const support::TemporaryDirectory directory;
  const Path root = directory.path();
  const Oven oven{root / "cache", 2};
};

TEST_F(Bake, RedoesWhatAChangedIncludeReachesAndNothingElse) {
  store(root / "art/kit/outer.svg", R"(<g><xi:include href="kit/inner.svg"/></g>)");
  store(root / "art/kit/inner.svg", R"(<rect width="9" height="9"/>)");
  draw("pictures/user.jpg.svg", R"(<xi:include href="kit/outer.svg"/>)");
  draw("pictures/other.jpg.svg", "");
  draw("pictures/dropped.jpg.svg", "");
  ASSERT_THAT(bakePictures(), IsEmpty());
  // These words mark the outputs. A picture that is baked again loses its mark and can be decoded;
  // one that is left alone keeps it.
  store(root / "out/user.jpg", "untouched");
  store(root / "out/other.jpg", "untouched");

  // Only the inner file changes, and user.jpg reaches it through outer.svg, so includes must be
  // followed through more than one level.
  store(root / "art/kit/inner.svg", R"(<rect width="8" height="8"/>)");
  std::filesystem::remove(root / "art/pictures/dropped.jpg.svg");
  ASSERT_THAT(bakePictures(), IsEmpty());
  // Pictures come out at twice the size of their source: 1024 becomes 2048.
  EXPECT_EQ(decode(root / "out/user.jpg").width(), 2048);
  EXPECT_EQ(load(root / "out/other.jpg"), "untouched");
  EXPECT_FALSE(std::filesystem::exists(root / "out/dropped.jpg"));

  store(root / "art/kit/inner.svg", "<g>\n<rect</g>");
  // The fault must be traced to the included file and its second line, not to the picture that
  // includes it.
  EXPECT_THAT(bakePictures(), ElementsAre(Pair("user.jpg", HasSubstr("kit/inner.svg:2"))));
}

TEST_F(Bake, TheCheckFindsOverlaysThatDoNotFit) {
  const Scenes scenes{{.view = 7,
                       .overlays = {{1, "overview_1.jpg", {0, 0, 100, 100}, {1}},
                                    {2, "overview_2.jpg", {50, 0, 150, 100}, {2}}},
                       .states = {{}, {1}, {2}, {1, 2}}}};
  // Draws the view with a given shape for overlay 1 and returns the complaint about it, which is
  // empty when everything fits.
  const auto checkWithFirst = [&](std::string_view shape) {
    draw("views/shed/7.svg", fmt::format(R"(<rect width="1024" height="640" fill="white"/>
                                            <rect class="with-1" height="9" {}/>
                                            <rect class="without-2" x="120" width="9" height="9"/>)",
                                         shape));
    return checkOverlays(Art(root / "art", oven), scenes, oven)["view 7"];
  };
  // The shape ends at x 50, exactly where the area of overlay 2 begins, so the two do not meet.
  EXPECT_EQ(checkWithFirst(R"(width="50")"), "");
  EXPECT_THAT(checkWithFirst(R"(width="0")"), HasSubstr("overlay 1 changes nothing"));
  // The shape runs from y 92 to 101 while its area ends at 100, so one row sticks out.
  EXPECT_THAT(checkWithFirst(R"(width="9" y="92")"), HasSubstr("y 100 to 101"));
  // At width 60 the shape reaches 10 pixels into the area of overlay 2, which shows only when both
  // overlays are on.
  EXPECT_THAT(checkWithFirst(R"(width="60")"), HasSubstr("{1, 2}"));
}

TEST(Image, HalvedTakesTheMeanOfEachSquareOfFourAndOfTwoAtAnOddEdge) {
  Image image(3, 2);
  const auto bytes = image.bytes();
  const int values[] = {10, 20, 200, 30, 40, 100};
  for (std::size_t pixel = 0; pixel < 6; ++pixel) {
    std::fill_n(bytes.begin() + pixel * Image::kChannels, Image::kChannels, values[pixel]);
  }
  // The bytes were written behind cairo's back, and it has to be told before the surface is used
  // again.
  cairo_surface_mark_dirty(image.surface());
  const Image half = image.halved();
  ASSERT_EQ(half.width(), 2);
  ASSERT_EQ(half.height(), 1);
  // The left square gives (10 + 20 + 30 + 40) / 4 = 25. The third column has no neighbour, so its
  // two pixels give (200 + 100) / 2 = 150.
  EXPECT_THAT(half.bytes(), ElementsAre(25, 25, 25, 25, 150, 150, 150, 150));
}

TEST_F(Bake, EveryPictureGetsAHalfSizeCopyAndNothingElseDoes) {
  store(root / "art/pictures/badge.png.svg",
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="75" height="40"><circle r="9"/></svg>)");
  draw("pictures/backdrop.jpg.svg", "");
  const Art art(root / "art", oven);
  Recipes recipes = pictureRecipes(art);
  recipes.push_back({"notes.txt", [] { return ""; }, [] { return "words"; }});
  // The copies are worked out from the complete list, with the text file in it, and are added only
  // afterwards, so no copy is made of a copy.
  const Recipes copies = halfCopyRecipes(recipes, oven);
  recipes.insert(recipes.end(), copies.begin(), copies.end());
  ASSERT_THAT(oven.fill(root / "out", recipes), IsEmpty());

  const Image badge = decode(root / "out" / halfCopyOf("badge.png"));
  // The badge is baked at 150 by 80, so its half-size copy has the 75 by 40 of the source.
  EXPECT_EQ(std::pair(badge.width(), badge.height()), std::pair(75, 40));
  EXPECT_EQ(decode(root / "out" / halfCopyOf("backdrop.jpg")).width(), 1024);
  EXPECT_FALSE(std::filesystem::exists(root / "out" / halfCopyOf("notes.txt")));
}

TEST(Scenes, HoldWhatPlayCanReach) {
  const Scenes scenes = scenesOfGame();
  EXPECT_EQ(sceneOf(scenes, 15).states.size(), 96U);
  EXPECT_THAT(sceneOf(scenes, 48).states, ElementsAre(Shown{}, Shown{13}, Shown{49}, Shown{50}));
  EXPECT_EQ(sceneOf(scenes, 143).states.size(), 5U);
  EXPECT_EQ(sceneOf(scenes, 169).overlays.at(1).implied, (Shown{59, 60}));
}

TEST_F(Bake, ALoopKeepsItsTailItsLengthAndItsHeadroom) {
  Audio audio{std::vector<float>(Audio::samplesIn(1.5))};
  // The first second is silent and only the half second beyond the loop's end has sound, at three
  // times full scale. What is heard later must therefore come from the tail.
  for (std::size_t at = Audio::samplesIn(1); at < audio.samples.size(); ++at) {
    audio.samples[at] = 3 * std::sin(at * 0.05F);
  }
  closeLoop(audio, 1);
  setLoudness(audio, 0);
  for (const char* format : {".mp3", ".ogg"}) {
    storeAudio(root / "loop", audio, format);
    const Audio heard = loadAudio(root / "loop");
    ASSERT_EQ(heard.samples.size(), Audio::samplesIn(1)) << format;
    const auto loudest = std::ranges::max_element(heard.samples);
    // The tail has to be laid over the start of the loop, so the loudest sample must lie in the
    // first half second.
    EXPECT_LT(loudest - heard.samples.begin(), Audio::samplesIn(0.5)) << format;
    // The tolerance allows 0.71 to 0.99, so the peak stays below full scale even though the target
    // asks for far more.
    EXPECT_NEAR(*loudest, 0.85, 0.14) << format;
  }
}

// The same target must give a hiss less power than a hum, by the 4 dB that the ear favours it.
TEST(Loudness, WeighsTheTrebleAboveTheMiddle) {
  const auto rootMeanSquareAtTarget = [](double hertz) {
    Audio tone{std::vector<float>(Audio::samplesIn(1))};
    for (std::size_t at = 0; at < tone.samples.size(); ++at) {
      // The integer division gives the samples of one frame the same time, so all channels carry
      // the same tone.
      const double time = static_cast<double>(at / Audio::kChannels) / Audio::kRate;
      tone.samples[at] = 0.1F * static_cast<float>(std::sin(2 * std::numbers::pi * hertz * time));
    }
    setLoudness(tone, -30);
    double energy = 0;
    for (const float sample : tone.samples) energy += sample * sample;
    // Mean power in decibels. The tone starts at 0.1 * 0.1 / 2 = 0.005, or about -23 dB, so
    // reaching -30 means turning it down.
    return 10 * std::log10(energy / tone.samples.size());
  };
  const double middle = rootMeanSquareAtTarget(400);
  // At 400 Hz the weighting should change almost nothing, so the plain power lands on the target
  // itself.
  EXPECT_NEAR(middle, -30, 0.3);
  EXPECT_NEAR(rootMeanSquareAtTarget(5000) - middle, -4, 0.3);
}

}  // namespace
}  // namespace bake
