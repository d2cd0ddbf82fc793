#pragma once

#include <functional>
#include <string_view>

#include "engine/scroll_view.h"
#include "main/hud/notes.h"
#include "main/progress/checklist.h"

namespace halden {

// The list of tasks. It lies below the screen, with its top edge showing as a tab.
class ChecklistPanel : private Context {
 public:
  // The panel's picture, larger than a view's.
  static constexpr std::string_view kPicture = "checklist/checklist.png";
  static constexpr Size kPictureSize{1024, 760};

  ChecklistPanel(const Context& context, Notes& notes, std::function<void(Task)> openHints);

  void loadChecklistRows();
  void showChecklist();
  void hideChecklist();
  void scrollToTop() { checklistTableView_.scrollTo(0); }

  void bringChecklistToFront() const;

  bool checklistMoving() const { return position_ == Position::sliding; }
  // True unless the panel is fully open, so also while it slides.
  bool isChecklistClosed() const { return position_ != Position::open; }
  bool isAway() const { return position_ == Position::closed; }

 private:
  enum class Position { closed, sliding, open };

  void onChecklistRowRender(const ChecklistItem& item, float top);
  void onChecklistRowTouch(const ChecklistItem& item);
  void scrollToFirstOpenTask();
  void slide(const Handle& piece, float y, Milliseconds time, engine::Callback onArrival = {});

  Notes& notes_;
  std::function<void(Task)> openHints_;
  Handle checklistBackground_;
  Handle checklistTitleText_;
  Handle checklistInstructionsText_;
  engine::ScrollView checklistTableView_;
  Position position_ = Position::closed;
};

// The tutorial's note on the way to the paint shed, once the first hint has been read.
inline constexpr Note kWalkOnNote{207, {300, 150}, Arrow::left};

}  // namespace halden
