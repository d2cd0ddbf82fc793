#include "headless/driver.h"

#include <algorithm>
#include <chrono>
#include <iterator>
#include <thread>

namespace headless {
namespace {

// A real server needs real time. While a request is out the virtual clock slows to the real one
// for this long; a server that takes longer is overtaken by the game's time, as in a real stall.
constexpr std::chrono::milliseconds kPatience{1000};

}  // namespace

void tap(engine::Engine& engine, engine::Point at) {
  engine.touch({engine::Phase::began, at});
  engine.touch({engine::Phase::ended, at});
}

void wait(engine::Engine& engine, engine::Milliseconds duration) {
  using Real = std::chrono::duration<double, std::milli>;
  Real patience = kPatience;
  do {
    const bool isBusy = engine.platform.network.isBusy() || engine.background.isBusy();
    const bool awaitsAnswer = isBusy && patience > Real::zero();
    const double quiet = awaitsAnswer ? 0 : engine.timeline.quietTime().value_or(duration);
    const double step = std::min(duration, std::max(kFrame, quiet));
    if (awaitsAnswer) {
      std::this_thread::sleep_for(Real(step));
      patience -= Real(step);
    }
    engine.advance(step);
    duration -= step;
  } while (duration > 0);
}

Sight look(const engine::Engine& engine) {
  Sight sight;
  const engine::DrawList list = engine.stage.drawList();
  for (auto item = list.begin(); item != list.end(); ++item) {
    // A masked object is drawn in pieces, one after the other.
    const auto before = item == list.begin() ? item : std::prev(item);
    if (before != item && before->content == item->content && before->centre == item->centre &&
        before->size == item->size) {
      continue;
    }
    if (const auto* picture = std::get_if<engine::Picture>(&item->content)) {
      sight.pictures.push_back({picture->file, item->centre});
    } else if (const auto* text = std::get_if<engine::Text>(&item->content)) {
      if (!text->words.empty()) sight.texts.push_back(text->words);
    }
  }
  return sight;
}

}  // namespace headless
