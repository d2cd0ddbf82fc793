#pragma once

// The steps that both the view table and the hotspot table are written in.

#include <string>

#include "main/progress/play.h"

namespace halden {

Action say(TextId text);
// The first text of a tap wins.
Action describe(TextId text);
Action sound(const std::string& name);  // audio/<name>.mp3
Action announce(Task task);
Action unlock(Achievement achievement);
Action set(Flag flag);
Action either(const Condition& condition, Action then, Action otherwise = {});

template <typename... Steps>
Action inTurn(Steps... steps) {
  return [=](Play& play) { (steps(play), ...); };
}

// Sets the flag and announces the task, the first time only.
Action firstTime(Flag flag, Task task, const Action& more = {});

}  // namespace halden
