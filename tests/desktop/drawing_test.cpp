/*
 * Draws stages in real offscreen windows, saves each shot as a PNG, decodes it again and checks
 * the colours of single pixels. The fixture paints the pictures it needs into a temporary folder,
 * and each test runs once for each of the two renderer names at the end. Besides blending, text
 * and picture sizes, the tests check what the window decodes ahead while it rests, by deleting the
 * file before the picture is drawn.
 */
#include <gmock/gmock.h>

#include <array>

#include "desktop/window.h"
#include "engine/files.h"
#include "support/test_machine.h"

namespace desktop {
namespace {

using engine::Blend;
using engine::Color;
using testing::ElementsAre;

// Draws in a real offscreen window twice as wide as the virtual screen, on the named renderer.
struct DrawingTest : testing::TestWithParam<const char*> {
  DrawingTest() { SDL_SetHint(SDL_HINT_RENDER_DRIVER, GetParam()); }

  std::string plainPicture(const std::string& name, Color color, int side = 64) {
    Bitmap bitmap;
    bitmap.reshape(side, side);
    paintBox(bitmap, {}, color);
    const auto file = folder.path() / name;
    // The ending of the name picks the format, and whatever is not .jpg is written as a PNG.
    EXPECT_TRUE(name.ends_with(".jpg") ? writeJpeg(bitmap, file) : writePng(bitmap, file));
    return file;
  }

  Bitmap shot() { return shotOf(window, stage); }

  Bitmap shotOf(Window& someWindow, engine::Stage& someStage) {
    Bitmap bitmap;
    // The visible area depends on the shape of the window, so it is set before the draw list is
    // taken.
    someStage.setVisibleArea(engine::visibleAreaOf(someWindow.size()));
    EXPECT_TRUE(someWindow.saveShot(someStage.drawList(), folder.path() / "shot.png"));
    EXPECT_TRUE(decodePicture(folder.path() / "shot.png", 1, bitmap));
    return bitmap;
  }

  // In tenths, to allow for the JPEG and for rounding.
  static std::array<int, 3> colourAt(const Bitmap& bitmap, int x, int y) {
    const std::uint8_t* pixel = &bitmap.bytes.at(y * bitmap.pitch() + x * Bitmap::kBytesPerPixel);
    // The result runs from 0 to 10: a channel of 0.6 is stored as 153, and (1530 + 127) / 255
    // gives 6.
    const auto tenths = [](int byte) { return (byte * 10 + 127) / 255; };
    return {tenths(pixel[0]), tenths(pixel[1]), tenths(pixel[2])};
  }

  support::TemporaryDirectory folder;
  // At 320 pixels high the virtual screen of 1024 by 640 is shown at half size, 512 pixels wide,
  // which leaves a bar of 256 pixels on either side.
  Window window{RESOURCES, Window::Kind::offscreen, {1024, 320}};
  engine::Stage stage{window};
};

TEST_P(DrawingTest, LetterboxesBlendsAndCapturesOnlyTheVirtualScreen) {
  stage.addFullScreenPicture(plainPicture("red.jpg", {0.6, 0, 0}));
  const std::string white = plainPicture("white.png", engine::kWhite);
  // Half of the red 0.6 remains under half of the green, hence 3, 5, 0 below. The picture is
  // centred on (100, 100), which is 50 pixels in from the bar at half size.
  stage.addPicture(white, {100, 100}, {100, 100}).setColor({0, 1, 0}).setAlpha(0.5);
  // Adding keeps all of the red beneath: 0.6 + 0.2 gives 8 tenths, and the blue is full.
  stage.addPicture(white, {100, 100}, {300, 100}).setColor({0.2, 0, 1}).setBlend(Blend::add);

  const Bitmap whole = shot();
  EXPECT_THAT(colourAt(whole, 255, 300), ElementsAre(0, 0, 0));
  EXPECT_THAT(colourAt(whole, 256, 300), ElementsAre(6, 0, 0));
  EXPECT_THAT(colourAt(whole, 767, 319), ElementsAre(6, 0, 0));
  EXPECT_THAT(colourAt(whole, 768, 319), ElementsAre(0, 0, 0));
  EXPECT_THAT(colourAt(whole, 256 + 50, 50), ElementsAre(3, 5, 0));
  EXPECT_THAT(colourAt(whole, 256 + 150, 50), ElementsAre(8, 0, 10));

  ASSERT_TRUE(window.capture(stage.drawList(), folder.path() / "photo.jpg"));
  // The capture is 512 wide and not 1024, so the bars are left out.
  EXPECT_EQ(window.pictureSize(folder.path() / "photo.jpg"), (engine::Size{512, 320}));
}

// At half size, an odd size falls between whole pixels.
TEST_P(DrawingTest, TextStaysInsideItsBoxInASmallWindow) {
  const std::string words =
      "You have completed the 'Order safety goggles' task. Keep up the good work.";
  for (const int fontSize : {16, 21, 25, 33}) {
    stage.root().removeChildren();
    stage.addText({.words = words, .fontSize = fontSize, .box = {424, 160}}, {512, 320});
    const Bitmap whole = shot();
    int rightmost = 0;
    for (int y = 0; y < whole.height; ++y) {
      for (int x = 0; x < whole.width; ++x) {
        if (colourAt(whole, x, y)[0] > 2) rightmost = std::max(rightmost, x);
      }
    }
    // The box ends at 512 + 212 points, which the window shows 256 pixels in at half size.
    EXPECT_LE(rightmost, 256 + (512 + 212) / 2) << "at size " << fontSize;
    // The lower bound keeps the test from passing on text that is missing or far too narrow: the
    // longest line must end between pixels 579 and 618.
    EXPECT_GT(rightmost, 256 + (512 + 212) / 2 - 40) << "at size " << fontSize;
  }
}

TEST_P(DrawingTest, AReusedTextureShowsItsNewPicture) {
  for (int step = 0; step <= 40; ++step) {
    stage.root().removeChildren();
    // Neighbouring steps differ in their blue, so a texture still holding the picture before would
    // show the wrong tenth.
    const Color color{0, 0, static_cast<float>(step % 11) / 10};
    stage.addFullScreenPicture(plainPicture(std::to_string(step) + ".jpg", color, 512));
    EXPECT_THAT(colourAt(shot(), 512, 160), ElementsAre(0, 0, step % 11));
  }
}

// The copy is red where the picture is blue, which tells the shots which of them was drawn.
TEST_P(DrawingTest, AWindowThatShowsAPictureAtHalfItsPixelsOrFewerDrawsItsHalfSizeCopy) {
  const std::filesystem::path resources = folder.path() / "resources";
  // The window gets a resource folder of its own here, so the fonts have to be brought along.
  for (const char* font : {"fonts/game.otf", "fonts/game-bold.otf"}) {
    std::filesystem::create_directories((resources / font).parent_path());
    std::filesystem::copy_file(std::filesystem::path(RESOURCES) / font, resources / font);
  }
  std::filesystem::create_directories(resources / "half");
  std::filesystem::rename(plainPicture("blue.png", {0, 0, 1}, 256), resources / "blue.png");
  // The copy has the same name below half/ and half the side, 128 pixels for 256.
  std::filesystem::rename(plainPicture("red.png", {1, 0, 0}, 128), resources / "half/blue.png");

  struct Case {
    engine::Size window;
    float side;
    std::array<int, 3> colour;
  };
  for (const auto& [size, side, colour] :
       {Case{{1024, 640}, 128, {10, 0, 0}}, Case{{1024, 640}, 64, {10, 0, 0}},
        Case{{1024, 640}, 200, {0, 0, 10}}, Case{{2048, 1280}, 128, {0, 0, 10}}}) {
    Window sized(resources, Window::Kind::offscreen, size);
    engine::Stage sizedStage{sized};
    sizedStage.addPicture("blue.png", {side, side}, {512, 320});
    const float scale = size.width / 1024;
    EXPECT_THAT(colourAt(shotOf(sized, sizedStage), static_cast<int>(512 * scale),
                         static_cast<int>(320 * scale)),
                testing::ElementsAreArray(colour))
        << size.width << " wide, " << side;
  }
}

// The file goes once the game has rested, so only a picture decoded ahead can be drawn.
TEST_P(DrawingTest, WhileStillDecodesAheadWhatFollowedTheScreenBefore) {
  const std::string hall = plainPicture("hall.jpg", {0.6, 0, 0}, 512);
  const std::string yard = plainPicture("yard.jpg", {0, 0, 1}, 512);
  const auto showOnly = [&](const std::string& picture) {
    stage.root().removeChildren();
    stage.addFullScreenPicture(picture);
    return colourAt(shot(), 512, 160);
  };
  // Going to the yard and back records that the yard followed the hall, and leaves the hall on the
  // screen for the rest.
  showOnly(hall);
  showOnly(yard);
  showOnly(hall);
  // The yard has been drawn already, so its texture must go, or the last check would pass without
  // any decoding ahead.
  window.forgetTextures();
  window.rest();
  window.finishResting();
  std::filesystem::remove(yard);
  EXPECT_THAT(showOnly(yard), ElementsAre(0, 0, 10));
}

// A view never visited has no history, so only the game's word brings it ahead.
TEST_P(DrawingTest, WhileStillDecodesAheadWhatTheGameForesees) {
  const std::string hall = plainPicture("hall.jpg", {0.6, 0, 0}, 512);
  const std::string yard = plainPicture("yard.jpg", {0, 0, 1}, 512);
  stage.addFullScreenPicture(hall);
  shot();
  window.foresee({{yard}});
  window.rest();
  // The decoding has to be over before the file is removed, or it could find nothing to read.
  window.finishResting();
  std::filesystem::remove(yard);
  stage.root().removeChildren();
  stage.addFullScreenPicture(yard);
  EXPECT_THAT(colourAt(shot(), 512, 160), ElementsAre(0, 0, 10));
}

TEST_P(DrawingTest, RefusesWhatIsNoPictureOrAbsurdlyLarge) {
  ASSERT_TRUE(engine::writeFileAtomically(folder.path() / "junk.jpg", "not a picture"));
  EXPECT_FALSE(stage.addFullScreenPicture(folder.path() / "junk.jpg"));
  EXPECT_FALSE(stage.addFullScreenPicture(folder.path() / "missing.png"));

  Bitmap strip;
  // The strip has only 30000 pixels, far fewer than the 512 by 512 pictures drawn above, so it is
  // its length that rules it out.
  strip.reshape(30000, 1);
  ASSERT_TRUE(writePng(strip, folder.path() / "strip.png"));
  EXPECT_FALSE(stage.addFullScreenPicture(folder.path() / "strip.png"));
}

INSTANTIATE_TEST_SUITE_P(Renderers, DrawingTest, testing::Values("opengl", "software"),
                         [](const auto& test) { return test.param; });

}  // namespace
}  // namespace desktop
