#pragma once

#include <chrono>

#include "desktop/window.h"
#include "engine/engine.h"

namespace desktop {

// Feeds the engine with input and time, and draws when the picture has changed. While nothing
// moves it sleeps.
class EventLoop {
 public:
  EventLoop(engine::Engine& engine, Window& window) : engine_(engine), window_(window) {}

  // Until the window is closed or the process is asked to end.
  void run();

 private:
  using Clock = std::chrono::steady_clock;

  int millisecondsToSleep() const;
  void restIfDue();
  void catchUp();
  void draw();
  void handle(const SDL_Event& event);
  void handleWindow(const SDL_WindowEvent& event);
  void touch(engine::Phase phase, int x, int y);
  engine::Point toScreen(int x, int y) const;

  engine::Engine& engine_;
  Window& window_;
  Clock::time_point lastStep_ = Clock::now();
  Clock::time_point nextFrame_ = lastStep_;
  engine::DrawList shown_;
  bool mustRedraw_ = true;
  bool frameOwed_ = false;  // something may have changed since the last frame was due
  bool restDue_ = false;    // a frame was shown since the game was last still
  bool letGoDue_ = false;
  Clock::time_point stillSince_;
  bool minimised_ = false;
  bool running_ = true;
};

}  // namespace desktop
