/*
 * Looks up texts by id for alerts and for messages that must not displace one already waiting.
 */
#include "main/hud/context.h"

#include <utility>

namespace halden {

// The first message set before a refresh wins here, whereas setMessage overwrites it.
void Context::setMessageIfNone(TextId id) const {
  if (game.pendingMessage.empty()) setMessage(id);
}

void Context::showAlert(TextId title, TextId message, std::initializer_list<TextId> buttons,
                        std::function<void(int)> onAnswer) const {
  std::vector<std::string> labels;
  for (const TextId button : buttons) labels.push_back(getText(button));
  engine.alerts.show({getText(title), getText(message), labels, std::move(onAnswer)});
}

}  // namespace halden
