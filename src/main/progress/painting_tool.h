/*
 * Describes which overlays can be painted and declares the tool that paints them. A group holds
 * pointers to members of Flags, so the colours live in the flags and the tool only reads and
 * writes them there.
 */
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "main/hud/backdrop.h"
#include "main/progress/inventory_screen.h"
#include "main/state/condition.h"

namespace halden {

// Overlays that are tinted together.
struct PaintableOverviewsGroup {
  std::vector<int> overviewids;
  TextId title;
  std::array<int Flags::*, 3> percentages;  // red, green, blue
  // Empty keeps the current view.
  std::optional<ViewId> goToViewForPainting;
  Condition isCandidate;
  // Raised at each move of a slider; null if nothing needs to know.
  Flag onChangeFlag = nullptr;
  // Runs when the panel closes, and may be empty.
  engine::Callback onExitFunction;
};

std::vector<PaintableOverviewsGroup> paintableOverviewsGroups();

// The colour panel of the paint gun, behind the setting makeOverviewsPaintable.
class PaintingTool : private Context {
 public:
  PaintingTool(const Context& context, Backdrop& backdrop, InventoryScreen& inventory,
               std::vector<PaintableOverviewsGroup> groups = paintableOverviewsGroups());

  void paintGunSelectedInInventory();
  bool isOpen() const { return currentlyPaintingGroup_ != nullptr; }
  void clickEventsForDuringPaintingTool(Point at);

  void paintOverviews() const;
  void bringPaintToolToFront() const { panel_.toFront(); }

 private:
  using Group = PaintableOverviewsGroup;

  void askWhichToPaint(const std::vector<const Group*>& candidates);
  void initiatePaintingWidget(const Group& group);
  void addSlider(const Group& group, std::size_t channel);

  Backdrop& backdrop_;
  InventoryScreen& inventory_;
  std::vector<Group> groups_;
  // Points into groups_, and is null while the panel is closed.
  const Group* currentlyPaintingGroup_ = nullptr;
  Slot panel_;
};

}  // namespace halden
