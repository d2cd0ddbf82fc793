#pragma once

#include "main/hud/context.h"

namespace halden {

// The view that asks for a rating, once a game.
class RateView : private Context {
 public:
  explicit RateView(const Context& context);

  void goToRateAppView();
  void displayRateAppTextStrings();
  void returnToGameFromRateAppView();

 private:
  struct RateAppQuestion {
    TextId question;
    TextId button;
  };

  RateAppQuestion question_;
  Slot texts_;
};

}  // namespace halden
