/*
 * Swaps the full-screen picture and keeps a list of the overlays laid over it, so that they can be
 * tinted or removed later.
 */
#include "main/hud/backdrop.h"

namespace halden {

bool Backdrop::displayBackgroundImage(const std::string& name) {
  return static_cast<bool>(viewImage_.replace(stage_.addFullScreenPicture(name + ".jpg")));
}

void Backdrop::addOverlay(int overviewID, const std::string& file, Rect box) {
  overviewImages_.push_back({overviewID, stage_.addPicture(file, box.size(), box.centre())});
}

void Backdrop::tintOverlay(int overviewID, Color color) const {
  // Several overlays may share an overviewID and all of them are tinted; an ID with no overlay
  // changes nothing.
  for (const Overlay& overlay : overviewImages_) {
    if (overlay.overviewID == overviewID) overlay.image.setColor(color);
  }
}

void Backdrop::clearOverlays() {
  for (const Overlay& overlay : overviewImages_) overlay.image.remove();
  overviewImages_.clear();
}

}  // namespace halden
