#pragma once

#include <string>
#include <vector>

#include "main/state/condition.h"

namespace halden {

inline constexpr int kTaskCount = 79;

// A task's number, from 1.
struct Task {
  int number;

  bool operator==(const Task&) const = default;
};

// Hint ids, from the first nudge to the solution.
struct HintRange {
  int first;
  int last;
};

struct ChecklistItem {
  Task task;
  TextId titleid;
  TextId descriptionid;
  HintRange hints;
  Condition completedWhen;
  Condition availableWhen;
};

// In the order of the panel's rows.
const std::vector<ChecklistItem>& checklist();
const ChecklistItem& checklistItem(Task task);

// A task's state is never stored: it follows from the flags and items.
enum class TaskState { completed, available, unavailable };
TaskState evaluate(const ChecklistItem& item, const GameState& game);
// The state's icon in the panel's rows.
std::string iconOf(TaskState state);

int countCompletedItems(const GameState& game);
// At most two, in fact: the last two tasks are both done by saving the cat.
bool isthereLessThenTwoTasksLeft(const GameState& game);

}  // namespace halden
