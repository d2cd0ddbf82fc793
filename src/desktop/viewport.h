/*
 * Fits the virtual screen into a surface with one scale and one origin, which convert points both
 * ways between the two.
 */
#pragma once

#include <algorithm>
#include <cmath>

#include "engine/geometry.h"

namespace desktop {

// The virtual screen, as large as fits, in the middle of a surface.
class Viewport {
 public:
  // A surface three virtual screens wide and two high gets scale 2, which leaves a band half a
  // virtual screen's width at each side.
  explicit Viewport(engine::Size surface)
      : scale_(std::min(surface.width / engine::kScreen.width(),
                        surface.height / engine::kScreen.height())),
        origin_{std::floor((surface.width - engine::kScreen.width() * scale_) / 2),
                std::floor((surface.height - engine::kScreen.height() * scale_) / 2)} {}

  float scale() const { return scale_; }
  engine::Point toSurface(engine::Point point) const { return origin_ + point * scale_; }
  engine::Point toScreen(engine::Point point) const { return (point - origin_) * (1 / scale_); }

 private:
  float scale_;
  engine::Point origin_;
};

}  // namespace desktop
