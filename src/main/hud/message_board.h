#pragma once

#include "main/hud/context.h"

namespace halden {

// The strip along the top on which the chief speaks.
class MessageBoard : private Context {
 public:
  explicit MessageBoard(const Context& context, BoardStyle style = MESSAGE_BOARD_STYLE);

  // Shows the pending message, or drops it when this refresh is to show none.
  void showPendingMessage();

 private:
  Handle messageBoard_;
  Handle npcAvatar_;
  Handle messageText_;
};

}  // namespace halden
