#include "main/hud/screen_masks.h"

namespace halden {
namespace {

using engine::kScreen;
using engine::Rect;

// A window can have any shape, so the masks reach further out than anything is drawn.
constexpr float kReach = 2000;

constexpr Rect maskLeft{-kReach, 0, 0, kScreen.bottom};
constexpr Rect maskRight{kScreen.right, 0, kScreen.right + kReach, kScreen.bottom};
constexpr Rect maskTop{maskLeft.left, -kReach, maskRight.right, 0};
constexpr Rect maskBottom{maskLeft.left, kScreen.bottom, maskRight.right, kScreen.bottom + kReach};

}  // namespace

ScreenMasks::ScreenMasks(engine::Stage& stage) : masks_(stage.addGroup()) {
  for (const Rect& mask : {maskBottom, maskTop, maskRight, maskLeft}) {
    stage.addBox(mask.size(), mask.centre(), engine::kBlack).moveInto(masks_);
  }
}

}  // namespace halden
