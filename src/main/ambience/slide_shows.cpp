/*
 * Stacks full-screen slides that a lifted finger fades away one at a time, for the intro and for
 * the cutscenes. Both go through addSlide and fadeAway and share fadeIsHappening_, so lifts are
 * ignored while a slide is fading. The intro keeps its slides as children of one group and takes
 * the last child as the top one; cutscenes keep handles in loadedCutsceneContent_, whose indices
 * match cutsceneRows_. The cutscene callback runs once the last slide is gone.
 */
#include "main/ambience/slide_shows.h"

#include <fmt/core.h>

#include <utility>

#include "main/hud/sounds.h"

namespace halden {
namespace {

// Each show opens with a slide that repeats its neighbour, because the lift of the finger that
// starts the show already fades it.
constexpr SlideRow kIntro[] = {
    {std::nullopt, "core/splash2.jpg", false}, {TextId{559}, "sceneimgs/intro1.jpg"},
    {TextId{560}, "sceneimgs/intro2.jpg"},     {TextId{561}, "sceneimgs/intro3.jpg"},
    {TextId{562}, "sceneimgs/intro4.jpg"},     {TextId{563}, "sceneimgs/intro5.jpg"},
};
constexpr SlideRow kClosing[] = {
    {TextId{897}, "sceneimgs/endfull1.jpg"},
    {TextId{897}, "sceneimgs/endfull1.jpg"},
    {TextId{898}, "sceneimgs/endfull2.jpg"},
    {TextId{899}, "sceneimgs/endfull3.jpg"},
};
constexpr SlideRow kShowcase[] = {
    {TextId{554}, "sceneimgs/dov1.jpg"}, {TextId{554}, "sceneimgs/dov1.jpg"},
    {TextId{555}, "sceneimgs/dov2.jpg"}, {TextId{556}, "sceneimgs/dov3.jpg"},
    {TextId{557}, "sceneimgs/dov4.jpg"}, {TextId{558}, "sceneimgs/dov5.jpg"},
};

constexpr float kBarTop = 448;
constexpr Milliseconds kFadeTime = 1000;
// A fully transparent slide would let touches through before it is removed.
constexpr float kFadedAlpha = 0.001F;

}  // namespace

std::span<const SlideRow> introContent() {
  return kIntro;
}

std::span<const SlideRow> cutsceneContent(Cutscene cutscene) {
  if (cutscene == Cutscene::closing) return kClosing;
  return kShowcase;
}

Handle SlideShows::addSlide(const SlideRow& row, const Layout& layout, engine::Callback onLift) {
  // The group sits at the screen's centre, so the areas below, given in screen coordinates, have
  // the slide's position subtracted.
  const Handle slide = stage.addGroup(engine::kScreenCentre).setSize(engine::kScreenSize);
  const auto addPicture = [&](const std::string& file, Rect area) {
    const Handle picture = stage.addPicture(file, area.size(), area.centre() - slide.position());
    if (!picture) print("ERROR: Failed to load image: " + file);
    return picture.moveInto(slide);
  };
  addPicture(row.background, engine::kScreen);
  addPicture("core/bar.jpg", {0, kBarTop, 1024, kBarTop + (row.twoLinesNeeded ? 90 : 60)})
      .setAlpha(layout.barAlpha);
  const std::string words = row.message ? getText(*row.message) : "";
  stage
      .addText({words, scaleFontSize(28), Align::centre, layout.textBox.size()},
               layout.textBox.centre() - slide.position())
      .moveInto(slide);

  slide.onTap([](Point) { return true; });
  // The answer is true for every touch, also during a fade; only onLift is held back then.
  return slide.onTouch([this, onLift = std::move(onLift)](const engine::Touch& touch) {
    if (touch.phase == engine::Phase::ended && !fadeIsHappening_) onLift();
    return true;
  });
}

void SlideShows::fadeAway(const Handle& slide, engine::Callback onGone) {
  fadeIsHappening_ = true;
  timeline.tween(slide, {.time = kFadeTime, .alpha = kFadedAlpha});
  // The extra millisecond lets the tween end before its slide is removed. The flag is cleared
  // last, so it is still set while onGone runs.
  timeline.after(kFadeTime + 1, [this, slide, onGone = std::move(onGone)] {
    slide.remove();
    onGone();
    fadeIsHappening_ = false;
  });
}

void SlideShows::buildIntroSlides() {
  intro_.replace(stage.addGroup());
  const auto fadeTopSlide = [this] {
    const auto& stack = intro_.get()->children;
    // Counted before the fading slide is removed: at 2, just the final slide will be left. Of the
    // six intro slides, the fifth to go sets seenIntro to true, and the earlier ones write false.
    const bool onlyLastRemains = stack.size() <= 2;
    fadeAway(Handle(stack.back()), [this, onlyLastRemains] { flags.seenIntro = onlyLastRemains; });
  };
  for (const SlideRow& row : kIntro) {
    // Each slide goes behind those before it, so the first row ends up on top as the last child.
    addSlide(row, {0.85, {40, 463, 1034, 543}}, fadeTopSlide).moveInto(intro_).toBack();
  }
}

void SlideShows::showCutscenes(Cutscene cutscene, engine::Callback onEnd) {
  print(
      fmt::format("CREATECUTSCENE: Showing all cutscenes for ID: {}", static_cast<int>(cutscene)));
  if (state.flagPlayNoises) sounds.playMusic("audio/music_transitions.mp3", Sounds::Repeat::once);

  // The exchange leaves the member empty, so the indices of the new show start at 0.
  for (const Handle& slide : std::exchange(loadedCutsceneContent_, {})) slide.remove();
  cutsceneRows_ = cutsceneContent(cutscene);
  onCutsceneEnd_ = std::move(onEnd);
  for (const SlideRow& row : cutsceneRows_) {
    const std::size_t index = loadedCutsceneContent_.size();
    if (engine.platform.graphics.pictureSize(row.background)) {
      print(fmt::format("CREATECUTSCENE: Creating cutscene image{} using {}", index + 1,
                        row.background));
    }
    loadedCutsceneContent_.push_back(
        addSlide(row, {0.75, {45, 458, 969, 538}}, [this, index] { onCutsceneSlideTouch(index); }));
  }
  bringCutscenesToFront();
}

void SlideShows::onCutsceneSlideTouch(std::size_t index) {
  print(fmt::format("TOUCH: Cutscene #{} was virgin: fade then kill it", index + 1));
  const std::string words = messages.getText(cutsceneRows_[index].message);
  fadeAway(loadedCutsceneContent_[index], [this, index, words] {
    print(fmt::format("REMOVE_CLEANUP: Removing cutscene #{} {}", index + 1, words));
    // Removed slides keep their place in the vector, so its size stays the full count: of the five
    // closing slides, index 4 ends the show.
    if (index + 1 < loadedCutsceneContent_.size()) return;
    print("KILL_CUTSCENE: Arrived at last slide, nil'ing loadedCutsceneContent...");
    loadedCutsceneContent_.clear();
    sounds.fadeOutMusic(500);
    if (onCutsceneEnd_) onCutsceneEnd_();
  });
}

void SlideShows::bringCutscenesToFront() const {
  // Going from last to first leaves the earliest remaining slide on top, although it was added to
  // the stage before the others.
  for (std::size_t number = loadedCutsceneContent_.size(); number > 0; --number) {
    const Handle& slide = loadedCutsceneContent_[number - 1];
    if (!slide) continue;
    print(fmt::format("PWWD: STILL LOADED: Bringing cutscene {} forward", number));
    slide.toFront();
  }
}

}  // namespace halden
