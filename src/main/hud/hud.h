#pragma once

#include "main/hud/backdrop.h"
#include "main/hud/console.h"
#include "main/hud/controls.h"
#include "main/hud/message_board.h"
#include "main/hud/notes.h"
#include "main/hud/screen_masks.h"

namespace halden {

// Everything of this layer that is on the stage during play.
struct Hud {
  explicit Hud(const Context& context)
      : console(context),
        backdrop(context.stage),
        controls(context),
        messageBoard(context),
        notes(context),
        screenMasks(context.stage) {}

  Console console;
  Backdrop backdrop;
  Controls controls;
  MessageBoard messageBoard;
  Notes notes;
  ScreenMasks screenMasks;
};

}  // namespace halden
