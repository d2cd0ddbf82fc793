/*
 * Draws what comes before play: the splash, the title and the intro. startGame() shows the splash
 * and makes the title due after a fixed time; draw() picks the stage from splashStage and
 * seenIntro, and answers false once none is left. Refreshes go through shell.displayImages(), so
 * the stage has to be set before that is called.
 */
#include "main/shell/start_screens.h"

#include <fmt/chrono.h>

namespace halden {
namespace {

constexpr Milliseconds kSplashTime = 4000;
constexpr int kMusicFadeTime = 3000;

constexpr TextId kTitleNote = 50;
constexpr TextId kStart = 57;
constexpr TextId kRightsReserved = 156;

std::string rightsNotice(const Context& context) {
  const std::tm today = fmt::localtime(static_cast<std::time_t>(context.engine.platform.now()));
  return fmt::format("{}{:%Y} {}", context.config.rightsNotice, today,
                     context.getText(kRightsReserved));
}

}  // namespace

StartScreens::StartScreens(Play& play, OnlineServices& online)
    : Context(play),
      hud_(play.hud),
      slideShows_(play.slideShows),
      online_(online),
      copyrightNotice_(stage.addText({rightsNotice(play), 20}, {512, 600})),
      endButtonText2_(stage.addText({getText(kStart), scaleFontSize(32)}, {210, 487})),
      gameTitleText_(stage.addText({getText(text::gameTitle), scaleFontSize(36)}, {1004, 227})
                         .setAnchor(engine::kMiddleRight)),
      gameTitleNote_(
          stage.addText({getText(kTitleNote), 22, Align::left, {950, 250}}, {20, 280}, grey(0.7))
              .setAnchor(engine::kTopLeft)),
      privacyObject_(play) {}

void StartScreens::startGame() {
  print("======= FULL VERSION ======= ");
  shell.displayImages();
  timeline.after(kSplashTime, [this] {
    game.splashStage = SplashStage::titleDue;
    shell.displayImages();
  });
}

bool StartScreens::draw() {
  // Puts away what the title may have raised, so that the policy button and the banner do not stay
  // over the intro; drawTitleScreen() brings them back.
  hud_.screenMasks.raise();
  privacyObject_.putAway();
  online_.hideLoginBanner();

  if (game.splashStage == SplashStage::splash) {
    hud_.backdrop.displayBackgroundImage("core/splash");
    copyrightNotice_.toFront();
    sounds.playMusic("audio/music_transitions.mp3", Sounds::Repeat::forever);
  } else if (game.splashStage == SplashStage::titleDue) {
    drawTitleScreen();
  } else if (!flags.seenIntro) {
    hud_.backdrop.displayBackgroundImage(std::string(kIntroBackdrop));
    slideShows_.buildIntroSlides();
  } else {
    // Clearing this also makes the tap router treat later taps as play.
    state.flagShowSplashScreen = false;
    sounds.fadeOutMusic(kMusicFadeTime);
  }
  return state.flagShowSplashScreen;
}

void StartScreens::drawTitleScreen() {
  // Forgetting the intro here sends the next draw into the intro branch.
  if (Config::playIntroEveryTime) flags.seenIntro = false;
  // Moves on from titleDue so that the next draw leaves the title; route() also waits for
  // titleShown before a tap counts.
  game.splashStage = SplashStage::titleShown;
  if (!config.system.isSimulator()) sounds.makeNoise("audio/siren.mp3");

  hud_.backdrop.displayBackgroundImage("core/splash2");
  // The order sets the stacking: the masks come above the start text and the banner, and the title
  // above the masks.
  endButtonText2_.toFront();
  online_.raiseLoginBanner();
  hud_.screenMasks.raise();
  engine::raise({gameTitleText_, gameTitleNote_});
  privacyObject_.showPolicyButton();
  copyrightNotice_.toFront();
  online_.displayNewsIfEnoughTimeHasPassed();
}

}  // namespace halden
