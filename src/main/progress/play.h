#pragma once

#include "main/ambience/slide_shows.h"
#include "main/hud/hud.h"
#include "main/hud/sounds.h"
#include "main/progress/checklist_panel.h"
#include "main/progress/effects.h"
#include "main/progress/hint_screen.h"
#include "main/progress/inventory_screen.h"
#include "main/progress/painting_tool.h"
#include "main/progress/part_store.h"
#include "main/progress/picture_tool.h"
#include "main/progress/rate_view.h"
#include "main/progress/task_banner.h"

namespace halden {

// What a rule of play acts on: the state, and the screens and effects of this layer. Rules are
// plain functions of it, so that a table can name them. They never refresh; their caller does.
struct Play : Context {
  Play(const Context& context, Hud& headsUp);
  Play(const Play&) = delete;
  Play& operator=(const Play&) = delete;

  bool holds(Item item) const { return game.selectedItem == item; }
  bool isUsed(Item item) const { return !items[item].presentInInventory; }
  void showCompletedItem(Task task) { banner.showCompletedItem(task); }
  // Notes wait while the inventory covers the view or the checklist slides over it.
  bool mayAddNotes() const {
    return !state.flagShowingInventory && !checklistPanel.checklistMoving();
  }

  Hud& hud;
  SlideShows slideShows;
  PictureTool pictureTool;
  ChecklistPanel checklistPanel;
  HintScreen hintScreen;
  TaskBanner banner;
  InventoryScreen inventory;
  PaintingTool paintingTool;
  PartStore partStore;
  RateView rateView;
  Effects effects;
  Slot preRaceTexts;
};

using Action = std::function<void(Play&)>;

void cameraSelectedInInventory(Play& play);

// The cat's speech bubble, unless something else has the screen.
enum class CatSeen { fromAfar, closeBy };
void showMeowBubble(Play& play, CatSeen seen);

}  // namespace halden
