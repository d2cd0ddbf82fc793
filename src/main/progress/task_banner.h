#pragma once

#include "main/hud/context.h"
#include "main/progress/checklist.h"

namespace halden {

// Announces a completed task. It changes no state: that is the job of whoever calls it.
class TaskBanner : private Context {
 public:
  explicit TaskBanner(const Context& context) : Context(context) {}

  void showCompletedItem(Task task) { showCompletedItemOpt(task, true); }
  void showCompletedItemOpt(Task task, bool playSound);
  void raise() const { banner_.toFront(); }
  void remove() const { banner_.remove(); }

 private:
  Slot banner_;
};

}  // namespace halden
