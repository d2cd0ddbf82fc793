/*
 * Builds closures that do nothing until they are called with a Play and then act on it, so that a
 * table can store game steps as data. They hold copies of their arguments, so the caller's values
 * need not outlive the call.
 */
#include "main/progress/actions.h"

#include <utility>

namespace halden {

Action say(TextId text) {
  return [=](Play& play) { play.setMessage(text); };
}

Action describe(TextId text) {
  return [=](Play& play) { play.setMessageIfNone(text); };
}

Action sound(const std::string& name) {
  return [file = "audio/" + name + ".mp3"](Play& play) { play.sounds.makeNoise(file); };
}

Action announce(Task task) {
  return [=](Play& play) { play.showCompletedItem(task); };
}

Action unlock(Achievement achievement) {
  return [=](Play& play) { play.services.unlockAchievement(achievement); };
}

Action set(Flag flag) {
  return [=](Play& play) { play.flags.*flag = true; };
}

Action either(const Condition& condition, Action then, Action otherwise) {
  return [condition, then = std::move(then), otherwise = std::move(otherwise)](Play& play) {
    // The condition is tested at each run, not when the action is built; an empty branch is
    // skipped.
    if (const Action& chosen = condition(play.game) ? then : otherwise) chosen(play);
  };
}

Action firstTime(Flag flag, Task task, const Action& more) {
  return [=](Play& play) {
    // exchange sets the flag and returns its old value, so a second run stops here.
    if (std::exchange(play.flags.*flag, true)) return;
    play.showCompletedItem(task);
    if (more) more(play);
  };
}

}  // namespace halden
