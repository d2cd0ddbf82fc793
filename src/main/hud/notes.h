#pragma once

#include <array>

#include "main/hud/context.h"

namespace halden {

// Where a note's arrow sits.
enum class Arrow { none, topRight, left, bottomLeft, bottomRight, below, topLeft };

struct Note {
  TextId text;
  Point offset;  // from the centre of the screen
  Arrow arrow = Arrow::none;
};

// The tutorial's notes: added hidden, faded in by the refresh, and taken away by the next tap.
class Notes : private Context {
 public:
  explicit Notes(const Context& context) : Context(context) {}

  void addNote(const Note& note, bool playSound = false);
  void addNoteWithSound(const Note& note) { addNote(note, true); }
  void showNotes();
  void removeAllNotes();

 private:
  struct NoteSlot {
    bool isInUse = false;
    bool playSound = true;
    Slot backgroundImage;
    Slot textNote;
    Slot arrowImage;
  };

  NoteSlot& getFreeNoteSlot();

  std::array<NoteSlot, 6> noteSlots_;
};

}  // namespace halden
