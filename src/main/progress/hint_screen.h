/*
 * Walks through a range of hint ids whose last one is the solution; open must set the range before
 * displayHints draws a task's hints.
 */
#pragma once

#include "main/hud/backdrop.h"
#include "main/progress/checklist_panel.h"

namespace halden {

// The hints of one task, one at a time.
class HintScreen : private Context {
 public:
  HintScreen(const Context& context, Backdrop& backdrop, Notes& notes, ChecklistPanel& panel)
      : Context(context), backdrop_(backdrop), notes_(notes), panel_(panel) {}

  void open(Task task);
  void displayHints();
  void handleTap(Point at);

 private:
  bool isHintSol() const { return currentHintId_ == hints_.last; }
  // Stays false in a range of one, where the first hint is already the solution.
  bool isNextHintSolution() const { return currentHintId_ + 1 == hints_.last; }
  void nextHint();
  void tapNext();
  void confirmShowSolution();
  void continueTutorial();

  Backdrop& backdrop_;
  Notes& notes_;
  ChecklistPanel& panel_;
  HintRange hints_{1, 1};
  int currentHintId_ = 1;
  Slot texts_;
};

}  // namespace halden
