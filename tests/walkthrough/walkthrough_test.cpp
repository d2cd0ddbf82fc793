/*
 * Runs the real program as a child process and plays it through a socket, one line of command for
 * one line of JSON in reply. Replay owns the process, its data folder and its log. One test plays
 * the whole walkthrough script and compares what is shown and saved with the expectations written
 * in it; the other uses the script's opening to reach the kit and tries its touches and scrolling.
 */
#include <gmock/gmock.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>

#include "main/progress/checklist.h"
#include "main/state/save_format.h"
#include "support/script.h"
#include "support/test_machine.h"

namespace halden {
namespace {

using Json = nlohmann::json;

// The real program, in a process of its own.
class Replay {
 public:
  // Starts on the splash, with the game saved as given.
  explicit Replay(const std::optional<GameState>& saved = {}) {
    // Has to be written before the fork, so that the program finds it when it starts.
    if (saved) engine::writeFileAtomically(data_.path() / "tqltruckgame.txt", encodeSave(*saved));
    const std::string log = data_.path() / "log";
    int ends[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0 || (child_ = fork()) < 0) {
      throw std::runtime_error("cannot start replay");
    }
    if (child_ == 0) {
      // The copies made by dup2 stay open across exec, while the two original ends close by
      // SOCK_CLOEXEC. A child that kept the parent's end would never see its input end.
      dup2(ends[1], STDIN_FILENO);
      dup2(ends[1], STDOUT_FILENO);
      // Errors go to a file, apart from the JSON replies, where endOfLog can find them.
      if (std::freopen(log.c_str(), "w", stderr)) {
        execl(REPLAY, REPLAY, "--data-dir", data_.path().c_str(), nullptr);
      }
      // Reached only if the log or the program could not be opened. _exit leaves without flushing
      // buffers or running exit handlers inherited from the test.
      _exit(EXIT_FAILURE);
    }
    // With this copy left open, read would wait forever after the child's death instead of
    // reporting the end.
    close(ends[1]);
    socket_ = ends[0];
  }

  ~Replay() {
    // The end of its input tells the program to quit, so this must come before the wait. The data
    // folder is removed only after this body, so the log can still be read.
    close(socket_);
    int status = -1;
    waitpid(child_, &status, 0);
    EXPECT_EQ(status, 0) << endOfLog();
  }

  Json ask(const std::string& command) {
    const std::string line = command + "\n";
    // If the child is gone, MSG_NOSIGNAL keeps the signal from killing the test, and the read
    // below reports the end.
    send(socket_, line.data(), line.size(), MSG_NOSIGNAL);
    std::string reply;
    // A reply may arrive in several pieces; the newline marks it as complete.
    while (!reply.ends_with('\n')) {
      char block[4096];
      const ssize_t count = read(socket_, block, sizeof block);
      if (count <= 0) throw std::runtime_error("replay has ended:\n" + endOfLog());
      reply.append(block, count);
    }
    return Json::parse(reply);
  }

  GameState saved() const {
    GameState game;
    EXPECT_EQ(decodeSave(contentOf("tqltruckgame.txt"), game), SaveHealth::whole);
    return game;
  }

 private:
  std::string contentOf(const char* file) const {
    return engine::readFile(data_.path() / file).value_or("");
  }
  std::string endOfLog() const {
    const std::string log = contentOf("log");
    // At most the last 4000 bytes; a shorter log is given whole.
    return log.substr(log.size() - std::min<std::size_t>(log.size(), 4000));
  }

  support::TemporaryDirectory data_;
  pid_t child_ = 0;
  int socket_ = -1;
};

// The first word is the kind and all the others are values of that kind, so "picture a.jpg b.jpg"
// asks for both. Whatever the kind, no alert may be open.
void check(Replay& replay, const std::string& expectation) {
  std::istringstream words(expectation);
  std::string kind;
  words >> kind;
  const Json sight = replay.ask("look");
  EXPECT_EQ(sight["alert"], nullptr);
  EXPECT_THAT(sight.dump(), testing::Not(testing::HasSubstr("[No ")));
  for (std::string value; words >> value;) {
    if (kind == "picture") {
      // The quotes make it match the whole name: 1.jpg is not found in 11.jpg.
      EXPECT_THAT(sight["pictures"].dump(), testing::HasSubstr('"' + value + '"'));
    } else if (kind == "text") {
      // The script gives a key, and the program itself says which text belongs to it.
      EXPECT_THAT(sight["texts"].dump(),
                  testing::HasSubstr(replay.ask("text " + value)["text"].dump()));
    } else if (kind == "done") {
      EXPECT_TRUE(checklistItem(Task{std::stoi(value)}).completedWhen(replay.saved())) << value;
    } else {
      ASSERT_EQ(kind, "count");
      EXPECT_EQ(countCompletedItems(replay.saved()), std::stoi(value));
    }
  }
}

TEST(Walkthrough, WinsByTapsAlone) {
  Replay replay;
  std::string errand;
  for (const std::string& line : support::walkthroughLines()) {
    SCOPED_TRACE(errand + ": " + line);
    // Has to be asked before the plain '#', which would match these lines too.
    if (line.starts_with("#?")) {
      check(replay, line.substr(2));
    } else if (line.starts_with('#')) {
      errand = line;
    } else {
      EXPECT_EQ(replay.ask(line), Json::object());
    }
    // Each step builds on the ones before, so after a failure the rest would only add noise.
    if (HasFailure()) return;
  }
}

// Past the tutorial, in view 35, carrying every item: thirteen rows of the kit.
GameState carryingEverything() {
  GameState game{.view = 35};
  game.flags.tutorStep = tutor::over;
  game.flags.truckPainted = game.flags.tutorMapExplained = game.flags.rateAppWasShown = true;
  for (const ItemInfo& info : kItems) game.items[info.item].found = true;
  return game;
}

// Where the thumbnail is drawn, if it is.
std::optional<float> heightOf(const Json& sight, const ItemInfo& info) {
  const std::string file = "inventory/" + std::string(info.key) + ".png";
  for (const Json& picture : sight["pictures"]) {
    if (picture["file"] == file) return picture["y"].get<float>();
  }
  return std::nullopt;
}

TEST(Kit, ShowsAndTakesTouchesOnlyAboveItsButtonsAndScrollsEveryWay) {
  Replay replay(carryingEverything());
  for (const std::string& line : support::walkthroughLines()) {
    // Plays the script's commands, without its checks, up to this line. The line must stay in the
    // script, or the loop would play all of it.
    if (line == "#? picture 1.jpg") break;
    if (!line.starts_with('#') && !line.empty()) replay.ask(line);
  }
  replay.ask("tap 920 580");
  replay.ask("wait 400");
  Json sight = replay.ask("look");
  ASSERT_TRUE(heightOf(sight, kItems[0]));
  // Two rows show, and the third, under the buttons, not at all.
  for (std::size_t at = 0; at < 12; ++at) {
    // Four items make a row, and the rows lie 240 apart from 120: items 0 to 3 at 120, 4 to 7 at
    // 360.
    EXPECT_EQ(heightOf(sight, kItems[at]),
              at < 8 ? std::optional(at < 4 ? 120.0F : 360.0F) : std::nullopt)
        << kItems[at].key;
  }

  // Below and beside the buttons, where the third row lay, the kit takes no tap, drag or wheel.
  for (const std::string spot : {"300 630", "700 630", "512 625", "8 550", "1016 550"}) {
    SCOPED_TRACE(spot);
    replay.ask("tap " + spot);
    sight = replay.ask("look");
    EXPECT_EQ(sight["alert"], nullptr);
    EXPECT_THAT(sight["pictures"].dump(), testing::Not(testing::HasSubstr("_zoom.jpg")));
    // The drag ends above the buttons, but it must do nothing because it began outside the list.
    replay.ask("down " + spot);
    replay.ask("move 500 100");
    replay.ask("up 500 100");
    replay.ask("wheel " + spot + " -3");
    replay.ask("wait 1000");
    EXPECT_EQ(heightOf(replay.ask("look"), kItems[0]), 120);
  }

  // Above them the list scrolls by wheel, by drag and by flick.
  const ItemInfo& seventhRow = kItems[24];
  replay.ask("wheel 500 300 -20");
  // Item 24 opens the seventh row, at 120 + 6 * 240 = 1560; twenty notches of 60 move it up by
  // 1200.
  EXPECT_EQ(heightOf(replay.ask("look"), seventhRow), 1560 - 1200);
  replay.ask("down 500 400");
  replay.ask("move 500 300");
  // Resting before the release keeps the drag from becoming a flick, so the list stops after
  // exactly 100.
  replay.ask("wait 100");
  replay.ask("up 500 300");
  EXPECT_EQ(heightOf(replay.ask("look"), seventhRow), 260);
  // The finger leaves the ninth row at 690, but the list goes on by itself.
  const ItemInfo& ninthRow = kItems[32];
  replay.ask("down 500 300");
  replay.ask("wait 16");
  replay.ask("move 500 250");
  replay.ask("wait 16");
  replay.ask("up 500 250");
  replay.ask("wait 1000");
  const auto coasted = heightOf(replay.ask("look"), ninthRow);
  ASSERT_TRUE(coasted);
  EXPECT_LT(*coasted, 690 - 100);

  // Where the list comes to rest is not fixed, so the tap goes to the height just seen.
  replay.ask("tap 204.8 " + std::to_string(*coasted));
  EXPECT_THAT(replay.ask("look")["pictures"].dump(),
              testing::HasSubstr("inventory/" + std::string(ninthRow.key) + "_zoom.jpg"));
}

}  // namespace
}  // namespace halden
