/*
 * Lets the player mix a colour for a group of overlays with three sliders. Choosing the paint gun
 * collects the groups that can be painted now, asks which one if there are several, and opens the
 * panel. Each slider writes a percentage into the flags and tints the overlays at once. A tap
 * outside the panel's band ends the painting and puts the hand back. currentlyPaintingGroup_ marks
 * the panel as open.
 */
#include "main/progress/painting_tool.h"

#include <fmt/core.h>

#include <utility>

#include "engine/slider.h"
#include "main/hud/sounds.h"

namespace halden {
namespace {

constexpr TextId kChooseTitle = 122;
constexpr TextId kChooseMessage = 123;
constexpr TextId kNothingToPaint = 124;
constexpr TextId kPanelTitle = 125;
constexpr TextId kPanelDescription = 129;

constexpr Rect kPanelBand{0, 470, 1024, 640};

// Channels 0, 1 and 2 lie at 540, 570 and 600, inside kPanelBand, so a tap on a slider does not
// close the panel.
float sliderY(std::size_t channel) {
  return 540 + 30 * static_cast<float>(channel);
}

struct Channel {
  TextId label;
  Color color;
};
constexpr Channel kChannels[] = {
    {126, {0.9, 0.2, 0.2}}, {127, {0.2, 0.9, 0.2}}, {128, {0.15, 0.7, 0.95}}};

}  // namespace

std::vector<PaintableOverviewsGroup> paintableOverviewsGroups() {
  // The closing 11 is the view to which the game turns for the painting.
  return {{{6, 7}, 633, {&Flags::testColor1, &Flags::testColor2, &Flags::testColor3}, 11}};
}

PaintingTool::PaintingTool(const Context& context, Backdrop& backdrop, InventoryScreen& inventory,
                           std::vector<Group> groups)
    : Context(context), backdrop_(backdrop), inventory_(inventory), groups_(std::move(groups)) {}

void PaintingTool::paintGunSelectedInInventory() {
  // Pointers into groups_, which must not grow or shrink while an alert or the panel still holds
  // one.
  std::vector<const Group*> candidates;
  for (const Group& group : groups_) {
    if (group.isCandidate(game)) candidates.push_back(&group);
  }
  if (candidates.empty()) return showAlert(text::warning, kNothingToPaint);
  if (candidates.size() == 1) return initiatePaintingWidget(*candidates.front());
  askWhichToPaint(candidates);
}

void PaintingTool::askWhichToPaint(const std::vector<const Group*>& candidates) {
  engine::Alert alert{getText(kChooseTitle), getText(kChooseMessage), {}};
  for (const Group* group : candidates) alert.buttons.push_back(getText(group->title));
  alert.buttons.push_back(getText(text::cancel));
  alert.onAnswer = [this, candidates](int button) {
    // Buttons count from 1 and cancel comes after the groups: with two candidates, 1 and 2 choose
    // a group and 3 cancels.
    if (button > std::ssize(candidates)) {
      game.selectedItem = Item::hand;
    } else if (button != engine::Alert::kDismissed) {
      initiatePaintingWidget(*candidates[button - 1]);
    }
  };
  engine.alerts.show(std::move(alert));
}

void PaintingTool::initiatePaintingWidget(const Group& group) {
  currentlyPaintingGroup_ = &group;
  game.selectedItem = Item::paintgun;
  inventory_.close();
  // A group without a view of its own is painted in the view where the player already is.
  game.view = group.goToViewForPainting.value_or(game.view);

  const std::string title = getText(kPanelTitle) + " - " + getText(group.title);
  panel_.replace(stage.addGroup());
  for (const Handle& piece : {
           stage.addBox({1024, 110}, {512, 570}, grey(0.2), {.strokeWidth = 1}).setAlpha(0.8),
           stage.addBox({1025, 55}, {512, 478}, engine::kBlack, {.strokeWidth = 1}).setAlpha(0.7),
           stage.addText({title, scaleFontSize(30), Align::left, {974, 50}}, {512, 478}),
           stage.addText({getText(kPanelDescription), scaleFontSize(24), Align::left, {974, 50}},
                         {512, 503}, grey(0.8)),
       }) {
    piece.moveInto(panel_);
  }
  // The sliders first, so that every colour's name lies above them.
  for (std::size_t channel = 0; channel < std::size(kChannels); ++channel)
    addSlider(group, channel);
  for (std::size_t channel = 0; channel < std::size(kChannels); ++channel) {
    const auto& [label, color] = kChannels[channel];
    stage
        .addText({getText(label), scaleFontSize(28), Align::left, {874, 50}},
                 {512, sliderY(channel) + 10}, color)
        .moveInto(panel_);
  }

  // Stays set until clickEventsForDuringPaintingTool closes the panel.
  state.flagHideInterfaces = true;
  shell.displayImages();
}

// The slider starts at the stored percentage. Its callback outlives this call and keeps a
// reference to the group, which therefore has to be an element of groups_ and not a copy.
void PaintingTool::addSlider(const Group& group, std::size_t channel) {
  const auto field = group.percentages[channel];
  engine::addSlider(stage, {512, sliderY(channel)}, 600, flags.*field,
                    [this, &group, field](int value) {
                      // Stored first, as paintOverviews reads the colour back from the flags.
                      flags.*field = value;
                      if (group.onChangeFlag) flags.*group.onChangeFlag = true;
                      paintOverviews();
                    })
      .moveInto(panel_);
}

// Tints every group that is a candidate now, not just the one on the panel. A stored 50 becomes a
// share of 0.5.
void PaintingTool::paintOverviews() const {
  for (const Group& group : groups_) {
    if (!group.isCandidate(game)) continue;
    const auto share = [&](int channel) {
      return static_cast<float>(flags.*group.percentages[channel]) / 100;
    };
    for (const int id : group.overviewids)
      backdrop_.tintOverlay(id, {share(0), share(1), share(2)});
  }
}

// Call only while isOpen() is true, as the current group is used without a check for null.
void PaintingTool::clickEventsForDuringPaintingTool(Point at) {
  print(fmt::format("Painting group {} was tapped at x={}, y={}",
                    currentlyPaintingGroup_ - groups_.data() + 1, at.x, at.y));
  if (kPanelBand.contains(at)) return;

  sounds.makeNoise("audio/tool_paintgun.mp3");
  state.flagHideInterfaces = false;
  game.selectedItem = Item::hand;
  // Cleared before onExitFunction runs, so that isOpen() already answers false there; the local
  // pointer still reaches the group.
  const Group* painted = std::exchange(currentlyPaintingGroup_, nullptr);
  if (painted->onExitFunction) painted->onExitFunction();
  panel_.remove();
  shell.displayImages();
}

}  // namespace halden
