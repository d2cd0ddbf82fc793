#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "main/state/flags.h"
#include "main/state/items.h"
#include "main/state/views.h"

namespace halden {

enum class SplashStage { splash, titleDue, titleShown };

// The switches of the interface. Only the sound switch is saved.
struct UiState {
  bool flagPlayNoises = true;
  bool flagShowSplashScreen = true;  // splash, title or intro
  bool flagShowingHints = false;
  bool flagShowingInventory = false;
  std::optional<Item> flagShowingInventory_Item;  // the item shown large; none: the list
  bool flagNoMessage = false;                     // the next refresh drops its message
  bool flagHideInterfaces = false;
  bool flagDiscardAllItemTouchEvent = false;
  bool flagMiniGameBeingDisplayedFront = false;
  ViewId flagGameMapExitViewID = 0;
  bool flagTEMPlastSetOfPicturesBeingOffer = false;
  bool flagTEMPlastSetOfPicturesCompleted = false;
};

// What the online services keep in the save file. A reset leaves it alone.
struct ServiceState {
  std::int64_t serverConfigVersion = 0;  // 0: none
  std::string serverConfigContent;
  std::int64_t newsNextIndex = -1;
  std::optional<std::int64_t> newsLastDisplayDate;  // seconds since 1970
};

// All that the game knows. The screen is rebuilt from it after every action.
struct GameState {
  ViewId view = views::start;
  std::optional<ViewId> lastView;                 // drawn by the last full refresh
  std::optional<Item> selectedItem = Item::hand;  // only a save file can make it none
  std::string pendingMessage;
  SplashStage splashStage = SplashStage::splash;
  bool truckLightsOn = false;
  UiState state;
  Items items;
  Flags flags;
  ServiceState stored;

  // A new game, with the sound switch, the drive's credits and the services' state kept.
  void reset() {
    *this = {.state = {.flagPlayNoises = state.flagPlayNoises},
             .flags = {.miniGameCredits = flags.miniGameCredits},
             .stored = stored};
  }
};

}  // namespace halden
