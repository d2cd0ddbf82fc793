#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/stage.h"
#include "engine/timeline.h"

namespace engine {

// A screen with a life of its own. Its constructor builds it inside the group that it is given.
class Scene {
 public:
  virtual ~Scene() = default;
  // The transition to the scene has ended.
  virtual void enter() {}
  // A transition to another scene begins.
  virtual void exit() {}
  // The scene is about to lose its objects and its state.
  virtual void destroy() {}
  // The window has changed its shape.
  virtual void layOut() {}
};

struct Transition {
  enum class Effect { none, fade, slideLeft };

  Effect effect = Effect::none;
  Milliseconds time = 0;
};

class SceneManager {
 public:
  using Factory = std::function<std::unique_ptr<Scene>(const Handle& view)>;

  SceneManager(Stage& stage, Timeline& timeline) : stage_(stage), timeline_(timeline) {}

  void define(const std::string& name, Factory create);
  // Creates the scene unless it is still there from an earlier visit.
  void gotoScene(const std::string& name, Transition transition = {});
  // A removed scene is created anew at its next visit.
  void removeOtherScenes();
  void layOut();

  // The group that holds every scene; empty before the first visit.
  const Handle& layer() const { return layer_; }

  // Removes the scene that was left as soon as the next one is entered.
  bool purgeOnSceneChange = false;

 private:
  struct Entry {
    Factory create;
    std::shared_ptr<Scene> scene;  // shared, since a scene may have itself removed
    Handle view;
  };

  void animate(const Handle& from, const Handle& to, Transition transition);
  void enterCurrent();

  Stage& stage_;
  Timeline& timeline_;
  Handle layer_;
  std::map<std::string, Entry> entries_;
  Entry* current_ = nullptr;
  TaskGroup transition_;
};

}  // namespace engine
