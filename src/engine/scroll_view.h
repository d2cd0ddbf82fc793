#pragma once

#include <functional>
#include <string>
#include <utility>

#include "engine/engine.h"

namespace engine {

// A window onto a tall group, scrolled by drag, by flick and by wheel.
class ScrollView {
 public:
  enum class Bar { shown, hidden };

  ScrollView(Engine& engine, Rect area, Bar bar = Bar::shown);
  ScrollView(const ScrollView&) = delete;
  ScrollView& operator=(const ScrollView&) = delete;
  ~ScrollView();

  // The whole widget, positioned by its centre.
  const Handle& frame() const { return frame_; }
  // What scrolls; its origin is the top left corner of the window when not scrolled.
  const Handle& content() const { return content_; }

  // A stretch of the content that holds nothing, and lights up under a resting finger.
  void addSpacer(float top, float height);
  void setContentHeight(float height);
  void scrollTo(float offset);
  // Shows the window and takes its touches only where the picture is light. False, with the
  // window left whole, when the picture cannot be loaded.
  bool setMask(const std::string& file);
  // Told the offset each time the content moves.
  void onScroll(std::function<void(float offset)> listener) { onScroll_ = std::move(listener); }

 private:
  bool drag(const Touch& touch);
  void coast();
  void show(float offset);

  Engine& engine_;
  Size size_;
  Handle frame_;
  Handle content_;
  Handle bar_;
  Handle litSpacer_;
  float contentHeight_ = 0;
  float offset_ = 0;
  std::function<void(float offset)> onScroll_;

  bool dragging_ = false;
  float fingerY_ = 0;
  Milliseconds fingerTime_ = 0;
  float speed_ = 0;  // points a millisecond
  Task coasting_;
};

}  // namespace engine
