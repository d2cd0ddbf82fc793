/*
 * Shows the hints of a task one by one and asks before it gives away the last, which is the
 * solution. open picks the range of ids, displayHints draws the current one, and handleTap changes
 * the state and then has the shell redraw. The tutorial is moved on from within the drawing.
 */
#include "main/progress/hint_screen.h"

#include <fmt/core.h>

#include <algorithm>

#include "main/hud/sounds.h"
#include "main/progress/hint_table.h"
#include "main/progress/sharing.h"

namespace halden {
namespace {

constexpr TextId kNextHint = 18;
constexpr TextId kSeeSolution = 19;
constexpr TextId kSolution = 20;
constexpr TextId kReallySeeSolution = 21;
constexpr Note kGoBackNote{206, {250, 155}, Arrow::left};
constexpr Task kTutorialTask{2};

constexpr Rect kBackZone{30, 409, 140, 519};
constexpr Rect kNextZone{160, 409, 535, 519};
constexpr Rect kRateZone{36, 562, 268, 621};
constexpr Rect kShareZone{308, 562, 536, 621};

}  // namespace

void HintScreen::open(Task task) {
  hints_ = checklistItem(task).hints;
  currentHintId_ = hints_.first;
  state.flagShowingHints = true;
}

void HintScreen::displayHints() {
  print(fmt::format("### Hint: {}", currentHintId_));
  // Ids count from 1 and the table from 0, so hint 5 is entry 4.
  const HintEntry& hint = hintTable()[currentHintId_ - 1];
  backdrop_.displayBackgroundImage(isHintSol() ? "hints/back_end" : "hints/back_hasnext");
  backdrop_.addOverlay(0, fmt::format("hints/{}.jpg", hint.img),
                       Rect::around({770, 294}, {450, 280}));

  texts_.replace(stage.addGroup());
  const auto write = [&](const std::string& words, int size, Size box, Point centre, Color color) {
    stage.addText({words, scaleFontSize(size), Align::left, box}, centre, color).moveInto(texts_);
  };
  write(getText(hint.textid), 32, {460, 200}, {248, 283}, engine::kWhite);
  write(getText(text::rateGame), 22, {200, 200}, {203, 672}, {0.3, 1, 0.3});
  write(getText(text::shareGame), 22, {200, 200}, {461, 672}, grey(0.9));
  if (!isHintSol()) {
    const TextId label = isNextHintSolution() ? kSeeSolution : kNextHint;
    write(getText(label) + " >>", 28, {}, {353, 465}, engine::kWhite);
  }
  continueTutorial();
}

void HintScreen::continueTutorial() {
  // The task itself is not kept, so it is recognised by its first hint id.
  if (hints_.first != checklistItem(kTutorialTask).hints.first) return;
  if (flags.tutorStep < tutor::openChecklist || flags.tutorStep >= tutor::hintSeen) return;
  panel_.scrollToTop();
  // Moving the step on keeps the next redraw from adding the note again.
  flags.tutorStep = tutor::hintSeen;
  notes_.addNote(kGoBackNote);
  notes_.showNotes();
}

void HintScreen::handleTap(Point at) {
  if (kBackZone.contains(at)) {
    // Lowered before the redraw at the end of this branch, which must no longer find the hints
    // open.
    state.flagShowingHints = false;
    panel_.showChecklist();
    sounds.makeClickNoise();
    shell.displayImages();
  } else if (kNextZone.contains(at)) {
    tapNext();
  } else if (kRateZone.contains(at)) {
    services.rateApp();
    sounds.makeClickNoise();
  } else if (kShareZone.contains(at)) {
    shareApp(*this);
    sounds.makeClickNoise();
  }
}

// With hints 5 to 8, a tap at 5 or 6 moves on at once, at 7 it asks first, and at 8 it only
// prints.
void HintScreen::tapNext() {
  if (isHintSol()) return print("hint is sol. no more hints.");
  if (isNextHintSolution()) return confirmShowSolution();
  sounds.makeClickNoise();
  nextHint();
}

void HintScreen::nextHint() {
  // Held at the last id, so that the table is never read past this task's hints.
  currentHintId_ = std::min(currentHintId_ + 1, hints_.last);
  shell.displayImages();
}

void HintScreen::confirmShowSolution() {
  showAlert(kSolution, kReallySeeSolution, {text::yes, text::no}, [this](int button) {
    // Buttons count from 1, so 1 is yes; after any other answer the current hint stays.
    if (button == 1) nextHint();
  });
}

}  // namespace halden
