#pragma once

#include "main/hud/notes.h"

namespace halden {

// The computer on which parts are ordered by their four-digit numbers.
class PartStore : private Context {
 public:
  PartStore(const Context& context, Notes& notes) : Context(context), notes_(notes) {}

  void turnPartNumberWheel(int wheel);  // from 1
  void orderPart();

  void drawPartStore();
  void showComputerTutorNotes();

 private:
  int partNumber() const;

  Notes& notes_;
  Slot texts_;
};

}  // namespace halden
