/*
 * Keeps named scenes, builds each when it is first needed and moves between them. `gotoScene`
 * calls `exit` on the scene left, shows the next view and starts the tweens. `enterCurrent`
 * completes the move, at once without an effect or else after the transition time, and hides the
 * other views.
 */
#include "engine/scenes.h"

#include <utility>

namespace engine {

void SceneManager::define(const std::string& name, Factory create) {
  entries_[name].create = std::move(create);
}

void SceneManager::gotoScene(const std::string& name, Transition transition) {
  // Throws for an undefined name before anything has changed. Its address can be kept in
  // `current_`, as a map's entries stay put when others are added.
  Entry& next = entries_.at(name);
  if (!layer_) layer_ = stage_.addGroup();
  // A move cut short must not call its pending `enterCurrent` in the middle of this one.
  transition_.cancel();

  const Entry* left = std::exchange(current_, &next);
  if (left) left->scene->exit();
  if (!next.scene) {
    next.view = stage_.addGroup().moveInto(layer_);
    next.scene = next.create(next.view);
  }
  next.view.setVisible(true).setPosition({}).setAlpha(1).toFront();

  if (transition.effect == Transition::Effect::none) return enterCurrent();
  animate(left && left != &next ? left->view : Handle{}, next.view, transition);
  transition_.add(timeline_.after(transition.time, [this] { enterCurrent(); }));
}

void SceneManager::animate(const Handle& from, const Handle& to, Transition transition) {
  if (transition.effect == Transition::Effect::fade) {
    transition_.add(timeline_.tween(to.setAlpha(0), {.time = transition.time, .alpha = 1}));
  } else {
    const float width = stage_.visibleArea().width();
    transition_.add(timeline_.tween(from, {.time = transition.time, .x = -width}));
    transition_.add(timeline_.tween(to.setX(width), {.time = transition.time, .x = 0}));
  }
}

void SceneManager::enterCurrent() {
  for (const auto& [name, entry] : entries_) entry.view.setVisible(&entry == current_);
  if (purgeOnSceneChange) removeOtherScenes();
  // This reference keeps the scene alive while `enter` runs, even if that call has it removed.
  const std::shared_ptr<Scene> scene = current_->scene;
  scene->enter();
}

void SceneManager::removeOtherScenes() {
  for (auto& [name, entry] : entries_) {
    if (&entry == current_ || !entry.scene) continue;
    // The entry is emptied first, so if `destroy` leads back here this scene is passed over.
    std::exchange(entry.scene, nullptr)->destroy();
    entry.view.remove();
  }
}

void SceneManager::layOut() {
  for (const auto& [name, entry] : entries_) {
    if (entry.scene) entry.scene->layOut();
  }
}

}  // namespace engine
