#pragma once

#include <vector>

#include "carousel/canvas.h"

namespace carousel {

inline constexpr engine::Point kSmallIcon{0.2F, 0.2F};

// The icons that pass across the screen one after another, and the hand that invites a tap.
class Flow {
 public:
  // The icons lie in `layer`, where the hand joins them.
  Flow(Canvas& canvas, const std::vector<Game>& games, const engine::Handle& layer);

  void moveNextGameIcontoCenter();
  // Stops every tween of the carousel and puts the hand away.
  void pause();
  // The icon of this slot leaves at once, and the flow goes on from there.
  void resumeFrom(std::size_t slot);

 private:
  void moveGameIconOffScreenWithDelay(engine::Milliseconds pause);
  void inviteToTap();
  void resetPoint();
  void hidePoint();

  Canvas& canvas_;
  const std::vector<Game>& games_;
  engine::Handle inviteToClick;
  std::size_t gameIndexPointer = 0;
  bool CAROUSEL_INITALCAR = true;
  engine::TaskGroup nextGameIconStartEvent;
};

}  // namespace carousel
