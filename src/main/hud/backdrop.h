#pragma once

#include <string>
#include <vector>

#include "main/hud/context.h"

namespace halden {

// The full-screen picture of the moment, and the pictures laid into it. Each new one covers all
// that was on the stage, so an object is seen only if it is raised afterwards.
class Backdrop {
 public:
  explicit Backdrop(engine::Stage& stage) : stage_(stage) {}

  // `name` is without ".jpg". False when the picture cannot be loaded.
  bool displayBackgroundImage(const std::string& name);
  void removeBackgroundImage() { viewImage_.remove(); }

  void addOverlay(int overviewID, const std::string& file, Rect box);
  void tintOverlay(int overviewID, Color color) const;
  void clearOverlays();

 private:
  struct Overlay {
    int overviewID;
    Handle image;
  };

  engine::Stage& stage_;
  Slot viewImage_;
  std::vector<Overlay> overviewImages_;
};

}  // namespace halden
