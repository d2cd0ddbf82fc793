/*
 * Runs timers, tweens and frame listeners on one clock that moves only in advance(). Each of them
 * is an Activity owned by the timeline, while a Task holds just a weak link to it. A frame steps
 * the clock from one due time to the next, moving the tweens at each step before the callback
 * runs, and then calls the frame listeners. Ending an activity only sets a flag; the list is swept
 * once, at the end of the frame, so callbacks can start and cancel freely.
 */
#include "engine/timeline.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <utility>

namespace engine {
namespace {

constexpr Milliseconds kNever = std::numeric_limits<Milliseconds>::infinity();
// Frame lengths such as 1000 / 60 do not add up exactly.
constexpr Milliseconds kRoundingSlack = 1e-6;

class Motion {
 public:
  // start_ reads the member tween_, as the parameter has been moved from by then; tween_ must
  // therefore stay declared before start_.
  Motion(Handle object, Tween tween, Milliseconds now)
      : object_(std::move(object)), tween_(std::move(tween)), start_(now + tween_.delay) {}

  Milliseconds start() const { return start_; }
  Milliseconds end() const { return start_ + tween_.time * tween_.iterations; }
  bool hasObject() const { return static_cast<bool>(object_); }

  void moveTo(Milliseconds time) {
    DisplayObject* object = object_.get();
    if (!object || time < start_) return;
    const std::array values{&object->position.x, &object->position.y, &object->alpha,
                            &object->rotation,   &object->scale.x,    &object->scale.y};
    const std::array goals{tween_.x,        tween_.y,      tween_.alpha,
                           tween_.rotation, tween_.xScale, tween_.yScale};
    const float way = wayAt(time);
    for (std::size_t i = 0; i < goals.size(); ++i) {
      // The starting values are taken at the first step after the delay, not when the tween is
      // made, so an earlier tween may still change them in the meantime.
      if (!begun_) from_[i] = *values[i];
      if (goals[i]) *values[i] = std::lerp(from_[i], *goals[i], way);
    }
    // A curve may overshoot its goal, which would carry alpha out of its range.
    object->alpha = std::clamp(object->alpha, 0.0F, 1.0F);
    begun_ = true;
  }

 private:
  float wayAt(Milliseconds time) const {
    // At the very end fmod would give 0 and throw the object back to its start. This also keeps a
    // tween of no length from dividing by zero. With a start of 100, a time of 500 and 2
    // iterations, time 850 gives 250 / 500, halfway through the second run.
    if (time >= end()) return 1;
    return tween_.easing(static_cast<float>(std::fmod(time - start_, tween_.time) / tween_.time));
  }

  Handle object_;
  Tween tween_;
  Milliseconds start_;
  bool begun_ = false;
  std::array<float, 6> from_{};
};

}  // namespace

// One shape for all three kinds: a timer has a due time, a tween has a motion as well, and a frame
// listener keeps kNever and so does not fall due.
struct Activity {
  Milliseconds due = kNever;
  Milliseconds period = 0;  // 0: once
  Milliseconds since = 0;   // when a frame listener began to listen
  Callback onDue;
  std::function<void(Milliseconds)> onFrame;
  std::optional<Motion> motion;
  // Also set by advance() once a one-off has come due.
  bool cancelled = false;

  bool isOver() const { return cancelled || (motion && !motion->hasObject()); }
};

bool Task::isRunning() const {
  const auto activity = activity_.lock();
  return activity && !activity->isOver();
}

void Task::cancel() const {
  if (const auto activity = activity_.lock()) activity->cancelled = true;
}

void TaskGroup::add(const Task& task) {
  // Ended tasks are dropped here, or a long-lived group would grow with each task added.
  std::erase_if(tasks_, [](const Task& earlier) { return !earlier.isRunning(); });
  tasks_.push_back(task);
}

void TaskGroup::cancel() {
  for (const Task& task : std::exchange(tasks_, {})) task.cancel();
}

Task Timeline::start(Activity activity) {
  return Task(activities_.emplace_back(std::make_shared<Activity>(std::move(activity))));
}

Task Timeline::after(Milliseconds delay, Callback callback) {
  return start({.due = now_ + delay, .onDue = std::move(callback)});
}

Task Timeline::every(Milliseconds period, Callback callback) {
  return start({.due = now_ + period, .period = period, .onDue = std::move(callback)});
}

Task Timeline::tween(const Handle& object, Tween tween) {
  // Taken out of the tween to run as onDue, so a tween's end is handled like a timer's.
  Callback onComplete = std::exchange(tween.onComplete, {});
  Motion motion(object, std::move(tween), now_);
  const auto due = motion.end();
  return start({.due = due, .onDue = std::move(onComplete), .motion = std::move(motion)});
}

Task Timeline::onFrame(std::function<void(Milliseconds)> listener) {
  return start({.since = now_, .onFrame = std::move(listener)});
}

std::shared_ptr<Activity> Timeline::firstDueBy(Milliseconds time) const {
  std::shared_ptr<Activity> first;
  for (const auto& activity : activities_) {
    if (activity->isOver() || activity->due > time + kRoundingSlack) continue;
    // The strict comparison lets the one started first go first when two are due at the same time.
    if (!first || activity->due < first->due) first = activity;
  }
  return first;
}

void Timeline::moveTo(Milliseconds time) {
  // The slack can let something run a hair after the frame's end; the clock must not step back
  // from there.
  now_ = std::max(now_, time);
  for (const auto& activity : activities_) {
    if (activity->motion && !activity->cancelled) activity->motion->moveTo(now_);
  }
}

void Timeline::advance(Milliseconds elapsed) {
  const Milliseconds frameEnd = now_ + elapsed;
  // Searched anew after each callback, which may have started or cancelled others. As the clock
  // stands at the due time, a timer of 10 that starts another of 10 sees both run in a frame of
  // 25, at 10 and 20.
  while (const auto activity = firstDueBy(frameEnd)) {
    moveTo(activity->due);
    activity->due += activity->period;
    // Settled before the callback, since writing it afterwards would undo a repeating timer's
    // cancelling of itself.
    activity->cancelled = activity->period <= 0;
    if (activity->onDue) activity->onDue();
  }
  moveTo(frameEnd);

  // By index, since a listener may start more; those wait for the next frame.
  for (std::size_t i = 0, count = activities_.size(); i < count; ++i) {
    const auto activity = activities_[i];
    if (!activity->onFrame || activity->cancelled) continue;
    // A listener started by a timer 10 into a frame of 16 is told of 6, not 16.
    activity->onFrame(std::min(elapsed, now_ - activity->since));
  }
  std::erase_if(activities_, [](const auto& activity) { return activity->isOver(); });
}

std::optional<Milliseconds> Timeline::quietTime() const {
  Milliseconds next = kNever;
  for (const auto& activity : activities_) {
    if (activity->isOver()) continue;
    if (activity->onFrame) return 0;
    // A delayed tween needs frames from its start on, not from its end. With a start of 300 the
    // quiet time at 100 is 200; at 400 the difference is negative and becomes 0.
    next = std::min(next, activity->motion ? activity->motion->start() : activity->due);
  }
  if (next == kNever) return std::nullopt;
  return std::max(0.0, next - now_);
}

}  // namespace engine
