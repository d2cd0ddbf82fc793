#pragma once

#include <optional>
#include <span>
#include <vector>

#include "main/hud/context.h"

namespace halden {

struct SlideRow {
  std::optional<TextId> message;
  const char* background;
  bool twoLinesNeeded = true;
};

enum class Cutscene { closing = 1, showcase = 3 };

std::span<const SlideRow> introContent();
std::span<const SlideRow> cutsceneContent(Cutscene cutscene);

// A show is a stack of slides that takes every touch; each lift of the finger fades the top one.
class SlideShows : private Context {
 public:
  explicit SlideShows(const Context& context) : Context(context) {}

  void buildIntroSlides();
  void showCutscenes(Cutscene cutscene, engine::Callback onEnd = {});
  void bringCutscenesToFront() const;

 private:
  struct Layout {
    float barAlpha;
    Rect textBox;
  };

  Handle addSlide(const SlideRow& row, const Layout& layout, engine::Callback onLift);
  void fadeAway(const Handle& slide, engine::Callback onGone);
  void onCutsceneSlideTouch(std::size_t index);

  Slot intro_;
  std::vector<Handle> loadedCutsceneContent_;  // first slide first
  std::span<const SlideRow> cutsceneRows_;
  engine::Callback onCutsceneEnd_;
  bool fadeIsHappening_ = false;
};

}  // namespace halden
