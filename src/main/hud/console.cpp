/*
 * Sends each line to the engine's log and, under DEVICETEST, also to a text block in the top left
 * corner.
 */
#include "main/hud/console.h"

#include <fmt/format.h>

namespace halden {
namespace {

constexpr std::size_t kLinesThatFit = 48;

}  // namespace

Console::Console(const Context& context)
    : Context(context),
      specialText_(stage.addText({"", scaleFontSize(12)}, {}).setAnchor(engine::kTopLeft)) {
  showOnScreen("DEBUGGING STARTED!");
}

void Console::printToConsole(std::string_view line) {
  engine.print(line);
  showOnScreen(line);
}

void Console::showOnScreen(std::string_view line) {
  if (!config.DEVICETEST) return;
  // The new line goes in front and the oldest drops off the end, so a 49th line pushes out the
  // first.
  lines_.emplace_front(line);
  if (lines_.size() > kLinesThatFit) lines_.pop_back();
  stage.setWords(specialText_, fmt::to_string(fmt::join(lines_, "\n")));
  raise();
}

}  // namespace halden
