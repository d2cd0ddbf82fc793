#pragma once

#include <vector>

#include "carousel/flow.h"

namespace carousel {

// The pop-up that presents one game, with its store buttons. The flow rests while it is open.
class Showcase {
 public:
  // It lies in `layer` with the icons, since the icon on show is part of it.
  Showcase(Canvas& canvas, const std::vector<Game>& games, Flow& flow, const engine::Handle& layer);

  bool isOpen() const { return isOpen_; }
  void showcaseGame(std::size_t slot);
  void close();

 private:
  // What belongs to one game. The parts fade in at different paces, from nothing. The body is a
  // group, so that the store buttons' touch areas fade with their texts to their own faint alpha.
  struct Page {
    engine::Handle title;
    engine::Handle body;
  };

  void buildFrame();
  Page buildPage(const promotion::IndexItem& item, const engine::Handle& layer);
  void addStoreButton(const engine::Handle& body, const std::string& label, float y,
                      engine::Callback action);
  engine::TouchListener whileOpen(engine::Callback action) const;

  void step(std::size_t slotsOnward);
  void fadeOut();
  void pressTopButton() const;
  void pressBottomButton() const;
  void loadVersionGeneric(bool lite) const;

  Canvas& canvas_;
  const std::vector<Game>& games_;
  Flow& flow_;
  engine::Handle showcaseMask;
  // The picture and the two stepping texts with their areas, which fade as one.
  engine::Handle frame_;
  std::vector<Page> pages_;
  bool isOpen_ = false;
  std::size_t carousel_showcaseGameID = 0;
  engine::TaskGroup stepping_;
};

}  // namespace carousel
