#pragma once

#include <initializer_list>
#include <string>

#include "engine/engine.h"
#include "main/state/config.h"
#include "main/state/game_state.h"
#include "main/state/messages.h"
#include "main/state/shell.h"

namespace halden {

using engine::Align;
using engine::Color;
using engine::grey;
using engine::Handle;
using engine::Milliseconds;
using engine::Point;
using engine::Rect;
using engine::Size;
using engine::Slot;

class Sounds;

// What every piece of the screen works with. A class takes it as a private base, so that its code
// reads `flags.gameOver` and `stage.addPicture`; whatever else it needs is handed to it by name.
struct Context {
  engine::Engine& engine;
  const Config& config;
  const Messages& messages;
  GameState& game;
  Sounds& sounds;
  Shell& shell;
  Services& services;

  engine::Stage& stage = engine.stage;
  engine::Timeline& timeline = engine.timeline;
  UiState& state = game.state;
  Items& items = game.items;
  Flags& flags = game.flags;

  void print(std::string_view line) const { engine.print(line); }
  std::string getText(TextId id) const { return messages.getText(id); }
  // For the message board at the next refresh.
  void setMessage(TextId id) const { game.pendingMessage = getText(id); }
  void setMessageIfNone(TextId id) const;

  void showAlert(TextId title, TextId message, std::initializer_list<TextId> buttons = {text::ok},
                 std::function<void(int button)> onAnswer = {}) const;
};

}  // namespace halden
