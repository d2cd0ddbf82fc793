#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/stage.h"

namespace engine {

struct Alert {
  // The answer of an alert that was closed without a button.
  static constexpr int kDismissed = 0;

  std::string title;
  std::string message;
  std::vector<std::string> buttons = {"OK"};
  std::function<void(int button)> onAnswer;  // buttons count from 1
};

// The queue of alerts. The front one is drawn on a stage of its own, above the game's.
class Alerts {
 public:
  explicit Alerts(Graphics& graphics) : stage_(graphics) {}

  void show(Alert alert);
  // Null when none is up.
  const Alert* front() const { return queue_.empty() ? nullptr : &queue_.front(); }
  // Closes the front alert. False when there is none, or it has no such button.
  bool answer(int button);

  Stage& stage() { return stage_; }
  const Stage& stage() const { return stage_; }

 private:
  void drawFront();
  void drawButtons(const std::vector<std::string>& labels, float y);

  Stage stage_;
  std::deque<Alert> queue_;
};

}  // namespace engine
