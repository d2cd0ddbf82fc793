/*
 * Accepts the fuses in one fixed order and answers each tap with a message. fuseTapped builds the
 * action for a tap, and putIn compares flags.lastValidFuse with the colour that the tapped fuse
 * must follow. Once fusesSolved is set, taps no longer reach putIn.
 */
#include "main/progress/fuse_puzzle.h"

#include <string_view>

namespace halden {
namespace {

constexpr TextId kSolved = 614;
constexpr TextId kHolder = 615;
constexpr TextId kJustSolved = 616;
constexpr TextId kRightFuse = 617;
constexpr TextId kWrongFirstFuse = 618;
constexpr TextId kWrongFuse = 619;

struct FuseStep {
  std::string_view colour;
  std::string_view follows;
  Flag isIn;
};

// In the order of Fuse.
constexpr FuseStep kSteps[] = {
    {"blue", "", &Flags::blueFuseIn},
    {"red", "blue", &Flags::redFuseIn},
    {"green", "red", &Flags::greenFuseIn},
    {"purple", "green", &Flags::purpleFuseIn},
};

// A fuse that is already in is ignored without a message. With blue in, a tap on green finds
// "blue" where it needs "red", so all fuses come out and the order starts over.
void putIn(Play& play, Fuse fuse) {
  Flags& flags = play.flags;
  const FuseStep& step = kSteps[static_cast<int>(fuse)];
  if (flags.*step.isIn) return;

  if (flags.lastValidFuse != step.follows) {
    if (flags.lastValidFuse.empty()) return play.setMessage(kWrongFirstFuse);
    play.setMessage(kWrongFuse);
    return takeFusesOut(play);
  }
  flags.*step.isIn = true;
  if (fuse != Fuse::purple) {
    flags.lastValidFuse = step.colour;
    return play.setMessage(kRightFuse);
  }
  flags.fusesSolved = true;
  play.showCompletedItem(Task{40});
  play.setMessage(kJustSolved);
}

}  // namespace

Action fuseTapped(std::optional<Fuse> fuse) {
  return [=](Play& play) {
    if (play.flags.fusesSolved) return play.setMessage(kSolved);
    if (!fuse) return play.setMessage(kFusePanelUnsolved);
    putIn(play, *fuse);
  };
}

void fuseTappedOntop(Play& play) {
  play.setMessage(play.flags.fusesSolved ? kSolved : kHolder);
}

// Clears the colour along with the fuses, as putIn judges the next fuse by it.
void takeFusesOut(Play& play) {
  play.flags.lastValidFuse.clear();
  for (const FuseStep& step : kSteps) play.flags.*step.isIn = false;
}

}  // namespace halden
