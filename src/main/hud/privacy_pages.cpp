/*
 * Shows a small privacy button which opens a layer with three scrolling pages, a button for each
 * page and one to close. The layer is built when first opened and from then on only shown and
 * hidden. All pages lie in the same area, and seePage decides which one can be seen.
 */
#include "main/hud/privacy_pages.h"

#include <fmt/core.h>

#include <utility>

namespace halden {
namespace {

constexpr TextId kClose = 1176;
constexpr TextId kPrivacy = 1177;
constexpr TextId kPageTexts[] = {1178, 1179, 1180};
constexpr TextId kPage = 1181;

constexpr Rect kPageArea{60, 0, 964, 520};
constexpr float kPageTextWidth = 844;
// The small button's label sits a little up and left of the picture's centre, at (82, 32).
constexpr Point kPrivacyLabelOffset{-3, -0.5};

}  // namespace

PrivacyPages::PrivacyPages(const Context& context)
    : Context(context),
      button_(addButton(
          getText(kPrivacy), scaleFontSize(18), Rect::around({85, 32.5}, {150, 45}),
          [this] { show(); }, kPrivacyLabelOffset)) {
  // The button starts hidden, until showPolicyButton is called. layer_ is still an empty Handle at
  // this point.
  putAway();
}

Handle PrivacyPages::addButton(const std::string& label, int fontSize, Rect area,
                               engine::Callback action, Point labelOffset) {
  const Handle button = stage.addGroup(area.centre()).setSize(area.size());
  // Positions inside the group count from its centre, so {} centres the picture on the button.
  stage.addPicture("core/button.png", area.size(), {}).moveInto(button);
  stage.addText({label, fontSize}, labelOffset).moveInto(button);
  return button.onTouch([action = std::move(action)](const engine::Touch& touch) {
    // Acts once per touch, when it begins; the later phases are answered with true but do nothing.
    if (touch.phase == engine::Phase::began) action();
    return true;
  });
}

void PrivacyPages::makePages() {
  layer_ = stage.addGroup();
  // This box covers the whole screen and answers true to every touch, and it is added first so
  // that the buttons and pages lie above it.
  stage.addBox(engine::kScreenSize, engine::kScreenCentre, grey(0.1, 0.9))
      .onTouch([](const engine::Touch&) { return true; })
      .moveInto(layer_);
  addButton(getText(kClose), scaleFontSize(32), Rect::around({904, 590}, {200, 60}), [this] {
    hide();
  }).moveInto(layer_);

  for (std::size_t i = 0; i < pages_.size(); ++i) {
    engine::ScrollView& page = pages_[i].emplace(engine, kPageArea);
    const Handle words =
        stage.addText({getText(kPageTexts[i]), 22, Align::left, {kPageTextWidth}}, {});
    words.setAnchor(engine::kTopLeft).moveInto(page.content());
    // Read from the finished text, so each page scrolls as far as its own words need.
    page.setContentHeight(words.size().height);
    page.frame().moveInto(layer_);

    // The centres fall at x = 100, 300 and 500; at a width of 180 that leaves gaps of 20.
    const Rect area = Rect::around({100 + 200 * static_cast<float>(i), 590}, {180, 60});
    addButton(fmt::format("{} {}", getText(kPage), i + 1), scaleFontSize(32), area, [this, i] {
      seePage(i);
    }).moveInto(layer_);
  }
  seePage(0);
}

void PrivacyPages::show() {
  // Later openings skip makePages and with it seePage(0), so the page last looked at is still the
  // one showing.
  if (!layer_) makePages();
  layer_.setVisible(true).toFront();
}

void PrivacyPages::seePage(std::size_t page) const {
  // Needs makePages to have run, because it dereferences every optional in pages_.
  for (std::size_t i = 0; i < pages_.size(); ++i) pages_[i]->frame().setAlpha(i == page ? 1 : 0);
}

void PrivacyPages::putAway() const {
  button_.setVisible(false);
  hide();
}

}  // namespace halden
