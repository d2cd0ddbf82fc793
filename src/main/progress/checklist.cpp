/*
 * Looks up tasks in the list and works out their state from the game on request, so that a count
 * or an icon follows the flags and items without any update step.
 */
#include "main/progress/checklist.h"

#include <algorithm>

namespace halden {

// The task has to be one from checklist(), as the found iterator is dereferenced directly.
const ChecklistItem& checklistItem(Task task) {
  return *std::find_if(checklist().begin(), checklist().end(),
                       [&](const ChecklistItem& item) { return item.task == task; });
}

// Completion is tested first and wins when both conditions hold.
TaskState evaluate(const ChecklistItem& item, const GameState& game) {
  if (item.completedWhen(game)) return TaskState::completed;
  return item.availableWhen(game) ? TaskState::available : TaskState::unavailable;
}

std::string iconOf(TaskState state) {
  if (state == TaskState::completed) return "checklist/check_completed.png";
  return state == TaskState::available ? "checklist/check_available.png"
                                       : "checklist/check_unavailable.png";
}

int countCompletedItems(const GameState& game) {
  return static_cast<int>(
      std::count_if(checklist().begin(), checklist().end(),
                    [&](const ChecklistItem& item) { return item.completedWhen(game); }));
}

bool isthereLessThenTwoTasksLeft(const GameState& game) {
  // With 79 tasks, 77 completed leave 2, which is true; 76 leave 3, which is false.
  return kTaskCount - countCompletedItems(game) <= 2;
}

}  // namespace halden
