#include "engine/engine.h"

#include <utility>

namespace engine {

Engine::Engine(Platform machine)
    : platform(std::move(machine)),
      stage(platform.graphics),
      alerts(platform.graphics),
      random(platform.seed) {}

void Engine::touch(const Touch& touch) {
  // A touch stays with the stage that it began on, so the lift of the finger that raised or
  // answered an alert does nothing on the other one.
  if (touch.phase == Phase::began) touched_ = alerts.front() ? &alerts.stage() : &stage;
  if (!touched_) return;

  const bool lifts = touch.phase == Phase::ended || touch.phase == Phase::cancelled;
  if (touched_ == &stage && alerts.front()) {
    std::exchange(touched_, nullptr)->touch({Phase::cancelled, touch.at});
  } else {
    (lifts ? std::exchange(touched_, nullptr) : touched_)->touch(touch);
  }
}

void Engine::wheel(Point at, float notchesUp) {
  if (!alerts.front()) stage.wheel(at, notchesUp);
}

void Engine::backKey() {
  if (!alerts.answer(Alert::kDismissed) && onBackKey) onBackKey();
}

void Engine::resize(Size window) {
  stage.setVisibleArea(visibleAreaOf(window));
  scenes.layOut();
}

void Engine::advance(Milliseconds elapsed) {
  timeline.advance(elapsed);
  platform.network.poll();
}

DrawList Engine::frame() const {
  DrawList list = stage.drawList();
  const DrawList alert = alerts.stage().drawList();
  list.insert(list.end(), alert.begin(), alert.end());
  return list;
}

}  // namespace engine
