#pragma once

#include <deque>
#include <string>

#include "main/hud/context.h"

namespace halden {

// The log of the ad and game-centre modules, which DEVICETEST also puts on the screen.
class Console : private Context, public engine::Log {
 public:
  explicit Console(const Context& context);

  void printToConsole(std::string_view line);
  void print(std::string_view line) override { printToConsole(line); }
  void raise() const { specialText_.toFront(); }

 private:
  void showOnScreen(std::string_view line);

  Handle specialText_;
  std::deque<std::string> lines_;  // newest first
};

}  // namespace halden
