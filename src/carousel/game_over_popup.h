#pragma once

#include "carousel/canvas.h"

namespace carousel {

// Greets the player who has finished the game. The icons flow on beneath it.
class GameOverPopup {
 public:
  explicit GameOverPopup(Canvas& canvas) : canvas_(canvas) {}

  bool isOpen() const { return static_cast<bool>(popup_); }
  void open();
  void close() const { popup_.remove(); }

 private:
  engine::Size pictureSize() const;
  void addButton(const std::string& label, float x, const engine::Callback& action);
  void addMoreGames();

  Canvas& canvas_;
  engine::Handle popup_;
};

}  // namespace carousel
