#pragma once

#include <gmock/gmock.h>

#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "main/shell/app.h"
#include "support/test_machine.h"

namespace halden {

// Where the controls are.
namespace spot {
inline constexpr Point centre{512, 350};
inline constexpr Point mute{60, 580};
inline constexpr Point map{180, 590};
inline constexpr Point checklist{400, 600};
inline constexpr Point back{760, 575};
inline constexpr Point inventory{920, 580};
inline constexpr Point inventoryBack{60, 580};
inline constexpr Point restartGame{427, 550};
inline constexpr Point hintBack{60, 460};
inline constexpr Point nextHint{350, 465};
inline constexpr Point shareGame{420, 590};
}  // namespace spot

Settings defaultSettings();
// Just after the tutorial, with the four tools, and with no note or rate view still to come.
GameState standingIn(ViewId view, std::initializer_list<Item> carried = {});

// A whole game on a machine of its own.
class RunningGame {
 public:
  // Shows the splash, with no save file.
  explicit RunningGame(Settings settings = defaultSettings());
  // Is past the start screens.
  explicit RunningGame(const GameState& saved, Settings settings = defaultSettings());

  // Ends the program without warning and starts it again.
  void relaunch();
  void passStartScreens();

  void tap(Point at) { headless::tap(*engine, at); }
  void wait(Milliseconds time) { headless::wait(*engine, time); }
  void drag(Point from, Point to);
  void answer(int button);
  // Taps, and waits until the slide or panel that this moves has come to rest.
  void tapAndWait(Point at);
  void openInventory();
  // Taps the item's thumbnail in the inventory list.
  void choose(Item item);
  void takeInHand(Item item);

  const GameState& state() const { return app->game(); }
  const Flags& flags() const { return state().flags; }
  GameState saved() const;
  std::string text(int id) const { return app->messages().textNumbered(id); }
  // The message of the front alert, or nothing.
  std::string alert() const;
  std::optional<Point> placeOf(const std::string& picture) const;
  testing::AssertionResult shows(const std::string& picture) const;
  testing::AssertionResult reads(const std::string& words) const;
  testing::AssertionResult reads(int id) const { return reads(text(id)); }
  // Both since the last call.
  std::vector<std::string> sounds();
  std::vector<int> announced();

  support::TestMachine machine;
  std::optional<engine::Engine> engine;
  std::optional<App> app;

 private:
  Settings settings_;
  std::size_t linesRead_ = 0;
};

}  // namespace halden
