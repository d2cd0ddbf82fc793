#pragma once

#include "minigame/trucker/trucker.h"

namespace trucker {

// The end of a run: the road fades away, and the distance is shown beside the best one.
class Results {
 public:
  Results(engine::Engine& engine, const Settings& settings, engine::Handle view)
      : engine_(engine), settings_(settings), view_(std::move(view)) {}

  // `onCovered` runs when the road can no longer be seen.
  void dropCurtain(engine::Callback onCovered);
  void show(int distance);
  void layOut() const;

 private:
  std::string verdictOn(int distance) const;
  bool tapContinue() const;

  engine::Engine& engine_;
  const Settings& settings_;
  engine::Handle view_;
  engine::Handle endDrop_;
  engine::Handle panel_;
};

}  // namespace trucker
