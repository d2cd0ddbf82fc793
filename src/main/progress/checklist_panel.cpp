/*
 * Fills a scroll view with one row per task and slides the panel's four pieces between a closed
 * and an open height. position_ guards the movement: it goes from closed through sliding to open
 * and back the same way, and only the callback of one chosen piece ends a slide. Rows are drawn
 * from the game as it is when loadChecklistRows runs, while a tap evaluates its task again. A tap
 * on an available task hands it to openHints_ and closes the panel.
 */
#include "main/progress/checklist_panel.h"

#include <algorithm>
#include <utility>

namespace halden {
namespace {

constexpr TextId kTitle = 2;
constexpr TextId kInstructions = 3;
constexpr TextId kLocked = 9;
constexpr TextId kAlreadyDone = 33;
constexpr TextId kNotYetAvailable = 34;
constexpr Note kTapATaskNote{205, {300, 55}, Arrow::left};

constexpr float kWidth = 824;
constexpr float kSpacerHeight = 30;
constexpr float kRowHeight = 70;
// One spacer and one row make 100 units; loading and scrolling both count in this step, so they
// have to share it.
constexpr float kPitch = kSpacerHeight + kRowHeight;

// The pieces travel at different paces, which gives the panel its wobble.
struct Travel {
  float closedY;
  float openY;
  Milliseconds time;
};
// The background's arrival marks the panel as open after 1000 ms, while the table still has 50 ms
// to travel.
constexpr Travel kBackground{960, 260, 1000};
// The title is the quickest piece and its arrival marks the panel as closed, so that happens 600
// ms into the closing slide, before the other pieces are down.
constexpr Travel kTitleText{730, 70, 600};
constexpr Travel kInstructionsText{780, 115, 900};
constexpr Travel kTable{855, 365, 1050};

}  // namespace

// Both texts start at a height of -500, above the screen, and so drop in at the first opening;
// after a closing they start from their closedY. The panel keeps a reference to notes, which must
// outlive it.
ChecklistPanel::ChecklistPanel(const Context& context, Notes& notes,
                               std::function<void(Task)> openHints)
    : Context(context),
      notes_(notes),
      openHints_(std::move(openHints)),
      checklistBackground_(
          stage.addPicture(std::string(kPicture), kPictureSize, {512, kBackground.closedY})),
      checklistTitleText_(stage.addText(
          {getText(kTitle), scaleFontSize(40), Align::left, {kWidth, 100}}, {512, -500})),
      checklistInstructionsText_(
          stage.addText({getText(kInstructions), scaleFontSize(25), Align::left, {kWidth, 100}},
                        {512, -500}, grey(0.87))),
      checklistTableView_(engine, Rect::around({512, kTable.closedY}, {kWidth, 400})) {}

// Rebuilds the content from nothing, so it can be called again after a change without doubling
// rows. Three tasks would give spacers at 0, 100 and 200 and rows at 30, 130 and 230.
void ChecklistPanel::loadChecklistRows() {
  checklistTableView_.content().removeChildren();
  float top = 0;
  for (const ChecklistItem& item : checklist()) {
    checklistTableView_.addSpacer(top, kSpacerHeight);
    onChecklistRowRender(item, top + kSpacerHeight);
    top += kPitch;
  }
  // The extra spacer height leaves the same gap below the last row as between rows: 330 in all for
  // three tasks.
  checklistTableView_.setContentHeight(top + kSpacerHeight);
}

// The tap handler keeps a reference to the item, so the elements of checklist() must stay where
// they are for as long as the row exists.
void ChecklistPanel::onChecklistRowRender(const ChecklistItem& item, float top) {
  const TaskState taskState = evaluate(item, game);
  const bool locked = taskState == TaskState::unavailable;
  const std::string title = (locked ? getText(kLocked) + " " : "") + getText(item.titleid);
  const std::string icon = iconOf(taskState);
  const Color ink = grey(locked ? 0.61F : 0.82F);

  const Handle row = stage.addGroup({0, top}).moveInto(checklistTableView_.content());
  stage.addBox({kWidth, kRowHeight}, {}, grey(0.35, 0.58))
      .setAnchor(engine::kTopLeft)
      .moveInto(row)
      .onTap([this, &item](Point) {
        onChecklistRowTouch(item);
        return true;
      });
  stage.addText({title, scaleFontSize(30)}, {100, 25}, ink)
      .setAnchor(engine::kMiddleLeft)
      .moveInto(row);
  stage.addText({getText(item.descriptionid), scaleFontSize(22)}, {100, 55}, ink)
      .setAnchor(engine::kMiddleLeft)
      .moveInto(row);
  stage.addPicture(icon, {75, 75}, {50, 50}).moveInto(row);
}

void ChecklistPanel::onChecklistRowTouch(const ChecklistItem& item) {
  if (services.isNewsDisplayedOnScreen()) return;
  // This also holds while the panel slides, so a row reacts only once the panel is fully open.
  if (isChecklistClosed()) return print("onRowTouch: Still moving so not doing anything...");

  notes_.removeAllNotes();
  // The state is worked out afresh, since the game may have moved on since the row was drawn.
  switch (evaluate(item, game)) {
    case TaskState::unavailable:
      return showAlert(text::warning, kNotYetAvailable);
    case TaskState::completed:
      return showAlert(text::warning, kAlreadyDone);
    case TaskState::available:
      // The callback comes before hideChecklist, which reads flagShowingHints and tutorStep to
      // decide on the next note and so sees what the callback has changed.
      openHints_(item.task);
      hideChecklist();
      shell.displayImages();
  }
}

// The task above it stays in sight, to show how far the list has come.
void ChecklistPanel::scrollToFirstOpenTask() {
  const auto& tasks = checklist();
  const auto open = std::find_if(tasks.begin(), tasks.end(), [&](const ChecklistItem& item) {
    return evaluate(item, game) == TaskState::available;
  });
  // Without an available task, the list starts at its first row.
  if (open == tasks.end()) return scrollToTop();
  // If the open task has index 5, above is 4 and the target is 430, exactly the top of row 4.
  // Index 0 would give -1, so it is held at 0.
  const auto above = static_cast<float>(std::max<std::ptrdiff_t>(open - tasks.begin() - 1, 0));
  checklistTableView_.scrollTo(above * kPitch + kSpacerHeight);
}

void ChecklistPanel::showChecklist() {
  if (checklistMoving()) return print("showChecklist: NOT proceeding, already opening...");
  if (state.flagHideInterfaces) return;

  services.setInChecklist(true);
  // In these tutorial steps the list stays at the top, to go with the note about tapping a task.
  if (flags.tutorStep >= tutor::openChecklist && flags.tutorStep < tutor::hintSeen) {
    scrollToTop();
    notes_.addNote(kTapATaskNote);
  } else {
    scrollToFirstOpenTask();
  }
  bringChecklistToFront();
  // Set before the tweens start, so that a second call during the slide is turned away.
  position_ = Position::sliding;
  slide(checklistBackground_, kBackground.openY, kBackground.time, [this] {
    position_ = Position::open;
    services.displayAdIfEnoughTimeHasPassed();
  });
  slide(checklistTitleText_, kTitleText.openY, kTitleText.time);
  slide(checklistInstructionsText_, kInstructionsText.openY, kInstructionsText.time);
  slide(checklistTableView_.frame(), kTable.openY, kTable.time);
}

void ChecklistPanel::hideChecklist() {
  if (checklistMoving()) return print("hideChecklist: NOT proceeding, already moving...");

  // Reads the tutorial step at the start view; the note waits for a close that doesn't lead into
  // the hints.
  if (flags.tutorStep == tutor::hintSeen && game.view == views::start && !state.flagShowingHints) {
    notes_.addNoteWithSound(kWalkOnNote);
    notes_.showNotes();
  }
  position_ = Position::sliding;
  slide(checklistBackground_, kBackground.closedY, kBackground.time);
  slide(checklistTitleText_, kTitleText.closedY, kTitleText.time, [this] {
    position_ = Position::closed;
    services.setInChecklist(false);
  });
  slide(checklistInstructionsText_, kInstructionsText.closedY, kInstructionsText.time);
  slide(checklistTableView_.frame(), kTable.closedY, kTable.time);
}

// outElastic swings past the goal before it settles. An empty onArrival is for the pieces whose
// arrival changes no state.
void ChecklistPanel::slide(const Handle& piece, float y, Milliseconds time,
                           engine::Callback onArrival) {
  timeline.tween(piece, {.time = time,
                         .y = y,
                         .easing = engine::easing::outElastic,
                         .onComplete = std::move(onArrival)});
}

void ChecklistPanel::bringChecklistToFront() const {
  engine::raise({checklistBackground_, checklistTitleText_, checklistInstructionsText_,
                 checklistTableView_.frame()});
}

}  // namespace halden
