/*
 * Keeps up to six tutorial notes, each made of a background, words and an arrow. addNote puts the
 * three pictures on the stage fully transparent, showNotes raises and fades them in, and
 * removeAllNotes frees the slots for the next notes.
 */
#include "main/hud/notes.h"

#include <algorithm>

#include "main/hud/sounds.h"

namespace halden {
namespace {

constexpr Size kNoteSize{354, 160};
constexpr float kTextWidth = kNoteSize.width - 40;

// A note reaches 177 to each side of its centre and 80 up and down, so an offset of {190, -110}
// puts the arrow just outside the upper right corner.
struct ArrowPlace {
  Point offset;  // from the centre of the note
  float rotation = 0;
  bool mirrored = false;
};

// In the order of Arrow.
constexpr ArrowPlace kArrowPlaces[] = {
    {},                        // none
    {{190, -110}},             // top right
    {{-210, 0}, 260},          // left
    {{-194, 104}, 60, true},   // bottom left
    {{194, 104}, 120},         // bottom right
    {{0, 104}, 180},           // below
    {{-207, -80}, 120, true},  // top left
};

}  // namespace

Notes::NoteSlot& Notes::getFreeNoteSlot() {
  auto* const free = std::find_if(noteSlots_.begin(), noteSlots_.end(),
                                  [](const NoteSlot& slot) { return !slot.isInUse; });
  // With all six slots in use the first is handed out again, so a seventh note takes the place of
  // the one in it.
  return free == noteSlots_.end() ? noteSlots_.front() : *free;
}

void Notes::addNote(const Note& note, bool playSound) {
  const Point centre = engine::kScreenCentre + note.offset;
  // The enum value is the index, so a new Arrow needs its row at the same position in
  // kArrowPlaces.
  const ArrowPlace& arrow = kArrowPlaces[static_cast<int>(note.arrow)];
  const engine::Text words{getText(note.text), scaleFontSize(25), Align::centre, {kTextWidth}};

  NoteSlot& slot = getFreeNoteSlot();
  slot.isInUse = true;
  slot.playSound = playSound;
  slot.backgroundImage.replace(stage.addPicture("notes/note_size_norm.png", kNoteSize, centre))
      .setAlpha(0);
  slot.textNote.replace(stage.addText(words, centre)).setAlpha(0);
  // The arrow is made even for Arrow::none and merely set invisible, so showNotes can treat all
  // notes alike; fading its alpha in does not make it visible.
  slot.arrowImage.replace(stage.addPicture("notes/arrow.png", {39, 74}, centre + arrow.offset))
      .setRotation(arrow.rotation)
      .setScale({1, arrow.mirrored ? -1.0F : 1.0F})
      .setVisible(note.arrow != Arrow::none)
      .setAlpha(0);
}

void Notes::showNotes() {
  if (flags.gameOver) return removeAllNotes();

  bool alert = false;
  // Slots stay in use afterwards, so another call before removeAllNotes raises the same notes and
  // sounds their alert again. However many notes ask for it, the alert plays once per call.
  for (const NoteSlot& slot : noteSlots_) {
    if (!slot.isInUse) continue;
    alert |= slot.playSound;
    // Raised in this order so that the words lie over their background and the arrow over both.
    timeline.tween(slot.backgroundImage.toFront(), {.time = 200, .alpha = 1});
    timeline.tween(slot.textNote.toFront(), {.time = 500, .alpha = 1});
    timeline.tween(slot.arrowImage.toFront(), {.time = 2000, .alpha = 1});
  }
  if (alert) sounds.makeNoise("notes/noteAlert.mp3");
}

void Notes::removeAllNotes() {
  for (NoteSlot& slot : noteSlots_) {
    slot.isInUse = false;
    slot.backgroundImage.remove();
    slot.textNote.remove();
    slot.arrowImage.remove();
  }
}

}  // namespace halden
