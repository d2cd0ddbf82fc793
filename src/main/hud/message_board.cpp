/*
 * Builds the board in one of two styles, then fills and raises it whenever a pending message is to
 * be shown.
 */
#include "main/hud/message_board.h"

#include <utility>

namespace halden {
namespace {

constexpr float sizeOfAvatar = 150;
constexpr int kFontSize = scaleFontSize(28);

}  // namespace

MessageBoard::MessageBoard(const Context& context, BoardStyle style) : Context(context) {
  if (style == BoardStyle::classic) {
    messageBoard_ = stage.addPicture("core/messageBoardBackClassic.png", {856, 95}, {512, 47.5});
    messageText_ = stage.addText({"", kFontSize}, {512, 45});
    return;
  }
  messageBoard_ = stage.addPicture("core/messageBoardBack.png", {1024, 100}, {512, 50});
  npcAvatar_ = stage.addPicture("npc/profile_normal.png", {sizeOfAvatar, sizeOfAvatar}, {5, 5});
  npcAvatar_.setAnchor(engine::kTopLeft).setVisible(false);
  // The words start at 165, right of the avatar, and are 844 wide, so they end at 1009.
  messageText_ = stage.addText({"", kFontSize, Align::left, {844, 640}}, {sizeOfAvatar + 15, 5});
  messageText_.setAnchor(engine::kTopLeft);
}

void MessageBoard::showPendingMessage() {
  // Both the message and flagNoMessage are cleared on every call, even when nothing is shown. A
  // suppressed message is therefore lost, not postponed, and the flag holds for one call only.
  const std::string message = std::exchange(game.pendingMessage, {});
  if (std::exchange(state.flagNoMessage, false) || message.empty()) return;
  stage.setWords(messageText_, message);
  engine::raise({messageBoard_, npcAvatar_.setVisible(true), messageText_});
}

}  // namespace halden
