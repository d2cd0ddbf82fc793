#pragma once

#include "main/hud/context.h"

namespace halden {

// The short timed scenes. Each ends with a refresh of its own.
class Effects : private Context {
 public:
  // Each turning beam of the truck's lights.
  static constexpr std::string_view kBeamPicture = "lights/trucklights.png";
  static constexpr Size kBeamSize{1500, 1500};

  explicit Effects(const Context& context) : Context(context) {}

  // Every drawing of a view of the climb arms the step to the next.
  void advanceToTheCat();

  void showMeowBubble(Point anchor);

  void doTruckLightEffect();
  void raiseTruckLights() const { engine::raise({truckLightImageLeft_, truckLightImageRight_}); }

  void doSprayPaintingEffect();
  bool discardTapsDuringPainting() const { return discardTapsDuringPainting_; }

 private:
  void holdScreen(bool hold);
  void deleteLightsEffects();
  void floatSprayPaint(const Handle& cloud, Point origin);
  void killSprayPaintingEffect();

  Slot meowBubble_;
  Slot truckLightImageLeft_;
  Slot truckLightImageRight_;
  Slot paintImages_;
  bool discardTapsDuringPainting_ = false;
};

}  // namespace halden
