/*
 * Moves everything on the road: cars, fuel cans and decor, over a scrolling ground. step() counts
 * down to the next car and decor, moves each thing, reports contacts and removes what has left;
 * cans come from the play scene's timer. The positions in things_ change only in steps, and the
 * show methods merely draw them a fraction further. Once the truck stands still,
 * stepAtStandstill() drives the remaining cars off the top and adds none.
 */
#include "minigame/trucker/world.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace trucker {
namespace {

using engine::Point;
using engine::Rect;

constexpr float kSpeedUp = 0.8F;
constexpr engine::Size kCarSize{60, 120};
constexpr engine::Size kCanSize{33, 35};

// Where a thing's centre touches the truck, from the truck's centre.
constexpr Rect kCarReach{-60, -134, 60, 144};
constexpr Rect kCanReach{-30, -75, 30, 75};

// How far outside the window things come and go.
constexpr float kCarMargin = 120;
constexpr float kTopMargin = 30;
constexpr float kBottomMargin = 80;

struct Decor {
  const char* picture;
  engine::Size size;
};

constexpr std::array<Decor, 12> kDecor{{
    {"decor_cat.png", {50, 60}},
    {"decor_dev.png", {111, 120}},
    {"decor_fh.png", {50, 80}},
    {"decor_pw1.png", {111, 120}},
    {"decor_pw2.png", {111, 120}},
    {"decor_pwsign.png", {64, 64}},
    {"decor_rock1.png", {57, 22}},
    {"decor_rock2.png", {36, 47}},
    {"decor_tree2.png", {85, 60}},
    {"decor_tree3.png", {31, 90}},
    {"decor_turn2.png", {64, 64}},
    {"decor_turn3.png", {64, 64}},
}};

struct Verge {
  int left;
  int right;
};

// Beside the road, out to the window's edges.
std::array<Verge, 2> vergesIn(const Rect& area) {
  // Limits for the centre of a decor. A window from 0 to 1024 gives 0 to 357 and 662 to 1024,
  // which keeps centres off the 240-wide road in the middle.
  return {{{static_cast<int>(std::floor(area.left)), 357},
           {662, static_cast<int>(std::ceil(area.right))}}};
}

}  // namespace

World::World(engine::Engine& engine, const Settings& settings, const engine::Handle& view,
             Contacts contacts)
    : engine_(engine),
      settings_(settings),
      contacts_(std::move(contacts)),
      layer_(engine.stage.addGroup().moveInto(view)),
      ground_(engine.stage, settings, layer_) {}

void World::step(Point truck) {
  if (--untilCar_ == 0) spawnCar();
  if (--untilDecor_ == 0) spawnDecor();
  // The contact callbacks run inside this loop, so they must not add or remove things. Removal
  // waits for removeWhatIsGone().
  for (auto thing = things_.rbegin(); thing != things_.rend(); ++thing) move(*thing, truck);
  removeWhatIsGone();
  // Added after the moves, so that the ground and the things show the same moment.
  travelled_ += roadSpeed_;
}

void World::move(Thing& thing, Point truck) const {
  thing.at.y += speedOf(thing.kind);
  const float margin = thing.kind == Kind::car ? kCarMargin : kBottomMargin;
  // Tested before contact, so a thing that has left can no longer touch the truck.
  if (thing.at.y >= engine_.stage.visibleArea().bottom + margin) {
    thing.isGone = true;
  } else if (thing.kind == Kind::car && kCarReach.contains(thing.at - truck)) {
    contacts_.onCar();
  } else if (thing.kind == Kind::fuel && kCanReach.contains(thing.at - truck)) {
    // A can is used up by its first contact, while a car stays and reports again at the next step.
    thing.isGone = true;
    contacts_.onFuelCan();
  }
}

void World::stepAtStandstill() {
  for (Thing& thing : things_) {
    if (thing.kind != Kind::car) continue;
    // With the road at rest the cars pull away upwards. Cans and decor stay where they are.
    thing.at.y -= carSpeed_;
    thing.isGone = thing.at.y <= engine_.stage.visibleArea().top - kTopMargin;
  }
  removeWhatIsGone();
}

void World::removeWhatIsGone() {
  for (const Thing& thing : things_) {
    // The picture goes first, because erasing the thing drops its handle.
    if (thing.isGone) thing.picture.remove();
  }
  std::erase_if(things_, [](const Thing& thing) { return thing.isGone; });
}

bool World::hasCars() const {
  return std::any_of(things_.begin(), things_.end(),
                     [](const Thing& thing) { return thing.kind == Kind::car; });
}

void World::show(float fraction) const {
  ground_.show(engine_.stage.visibleArea(), travelled_ + roadSpeed_ * fraction);
  // Draws ahead without changing at: a thing at 100 with speed 8 appears at 104 for a fraction of
  // 0.5.
  for (const Thing& thing : things_)
    thing.picture.setY(thing.at.y + speedOf(thing.kind) * fraction);
}

void World::showAtStandstill(float fraction) const {
  // Puts the ground and all things at their last step; then only the cars are moved on, against
  // the direction that show() uses.
  show(0);
  for (const Thing& thing : things_) {
    if (thing.kind == Kind::car) thing.picture.setY(thing.at.y - carSpeed_ * fraction);
  }
}

float World::speedOf(Kind kind) const {
  if (kind == Kind::car) return carSpeed_;
  // Decor shares the road's speed, so it seems fixed to the grass.
  return kind == Kind::fuel ? canSpeed_ : roadSpeed_;
}

void World::speedUp() {
  // The same amount for all three keeps the differences between them.
  for (float* speed : {&roadSpeed_, &carSpeed_, &canSpeed_}) *speed += kSpeedUp;
  // Gaps count steps, and the lower limits also keep them positive. step() fires when a countdown
  // reaches exactly 0, so a gap of 0 would skip past it.
  shortestCarGap_ = std::max(10, shortestCarGap_ - 1);
  longestCarGap_ = std::max(20, longestCarGap_ - 1);
}

void World::spawn(Kind kind, const std::string& picture, engine::Size size, Point at) {
  // The caller's y counts from the window's top, which need not be 0.
  at.y += engine_.stage.visibleArea().top;
  things_.push_back(
      {kind, at,
       engine_.stage.addPicture(settings_.pictureFile(picture), size, at).moveInto(layer_)});
}

void World::spawnCar() {
  engine::Random& random = engine_.random;
  const float lane = random.pick(kLanes);
  spawn(Kind::car, fmt::format("car{}.png", random.between(1, 4)), kCarSize, {lane, -kCarMargin});
  untilCar_ = random.between(shortestCarGap_, longestCarGap_);
}

void World::spawnFuelCan() {
  spawn(Kind::fuel, "fuelTank.png", kCanSize, {engine_.random.pick(kLanes), -kTopMargin});
}

void World::spawnDecor() {
  engine::Random& random = engine_.random;
  const Decor& decor = random.pick(kDecor);
  // Copied, since the array it is picked from is a temporary.
  const Verge verge = random.pick(vergesIn(engine_.stage.visibleArea()));
  spawn(Kind::decor, decor.picture, decor.size,
        {static_cast<float>(random.between(verge.left, verge.right)), -kTopMargin});
  untilDecor_ = random.between(10, 40);
}

}  // namespace trucker
