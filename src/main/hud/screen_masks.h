#pragma once

#include "engine/stage.h"

namespace halden {

// Black over the bands beside the virtual screen, hiding whatever slides or reaches out there.
class ScreenMasks {
 public:
  explicit ScreenMasks(engine::Stage& stage);

  void raise() const { masks_.toFront(); }

 private:
  engine::Handle masks_;
};

}  // namespace halden
