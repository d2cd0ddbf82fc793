#pragma once

#include "engine/alerts.h"
#include "engine/background.h"
#include "engine/platform.h"
#include "engine/random.h"
#include "engine/scenes.h"
#include "engine/stage.h"
#include "engine/timeline.h"

namespace engine {

// The facilities of one running game, and the doors through which input and time come in.
class Engine {
 public:
  explicit Engine(Platform machine);
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  void touch(const Touch& touch);
  void wheel(Point at, float notchesUp);
  // Closes the front alert if there is one.
  void backKey();
  void resize(Size window);
  void advance(Milliseconds elapsed);

  // The stage with the front alert over it.
  DrawList frame() const;
  void print(std::string_view line) const { platform.log.print(line); }

  Platform platform;
  Stage stage;
  Timeline timeline;
  SceneManager scenes{stage, timeline};
  Background background{timeline};
  Alerts alerts;
  Random random;
  Callback onBackKey;

 private:
  Stage* touched_ = nullptr;  // where the finger came down
};

}  // namespace engine
