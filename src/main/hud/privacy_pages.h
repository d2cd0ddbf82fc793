#pragma once

#include <array>
#include <optional>

#include "engine/scroll_view.h"
#include "main/hud/context.h"

namespace halden {

// The privacy button of the title screen and the three pages that it opens.
class PrivacyPages : private Context {
 public:
  explicit PrivacyPages(const Context& context);

  void showPolicyButton() const { button_.setVisible(true).toFront(); }
  // For any screen that covers the title: neither button nor pages may take touches unseen.
  void putAway() const;

 private:
  Handle addButton(const std::string& label, int fontSize, Rect area, engine::Callback action,
                   Point labelOffset = {});
  void makePages();
  void show();
  void hide() const { layer_.setVisible(false); }
  void seePage(std::size_t page) const;

  Handle button_;
  Handle layer_;  // made when first opened
  std::array<std::optional<engine::ScrollView>, 3> pages_;
};

}  // namespace halden
