#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/display_object.h"
#include "engine/easing.h"

namespace engine {

using Milliseconds = double;
using Callback = std::function<void()>;

// Moves the given properties from where they stand when the delay ends.
struct Tween {
  Milliseconds time = 500;
  Milliseconds delay = 0;
  std::optional<float> x;
  std::optional<float> y;
  std::optional<float> alpha;
  std::optional<float> rotation;
  std::optional<float> xScale;
  std::optional<float> yScale;
  easing::Curve easing = easing::linear;
  int iterations = 1;
  Callback onComplete;  // not called when the object is gone by then
};

struct Activity;

// A timer, tween or frame listener. Dropping the task lets it run on.
class Task {
 public:
  Task() = default;
  explicit Task(const std::shared_ptr<Activity>& activity) : activity_(activity) {}

  bool isRunning() const;
  void cancel() const;

 private:
  std::weak_ptr<Activity> activity_;
};

// Tasks that end together: when told to, and with the group at the latest.
class TaskGroup {
 public:
  TaskGroup() = default;
  TaskGroup(const TaskGroup&) = delete;
  TaskGroup& operator=(const TaskGroup&) = delete;
  ~TaskGroup() { cancel(); }

  void add(const Task& task);
  void cancel();

 private:
  std::vector<Task> tasks_;
};

// The game's time. Whatever runs here may start or cancel anything, itself included.
class Timeline {
 public:
  Milliseconds now() const { return now_; }

  Task after(Milliseconds delay, Callback callback);
  Task every(Milliseconds period, Callback callback);
  Task tween(const Handle& object, Tween tween);
  // Keeps frames coming until cancelled, so listen only while something moves.
  Task onFrame(std::function<void(Milliseconds elapsed)> listener);

  // One frame: what falls due runs in the order of its due times, then the frame listeners.
  void advance(Milliseconds elapsed);
  // How long nothing will happen: 0 while something moves, nothing when nothing is waiting.
  std::optional<Milliseconds> quietTime() const;
  std::size_t activityCount() const { return activities_.size(); }

 private:
  Task start(Activity activity);
  std::shared_ptr<Activity> firstDueBy(Milliseconds time) const;
  void moveTo(Milliseconds time);

  Milliseconds now_ = 0;
  std::vector<std::shared_ptr<Activity>> activities_;
};

}  // namespace engine
