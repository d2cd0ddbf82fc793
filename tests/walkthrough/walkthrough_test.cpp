#include <gmock/gmock.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <nlohmann/json.hpp>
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
  Replay() {
    const std::string log = data_.path() / "log";
    int ends[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0 || (child_ = fork()) < 0) {
      throw std::runtime_error("cannot start replay");
    }
    if (child_ == 0) {
      dup2(ends[1], STDIN_FILENO);
      dup2(ends[1], STDOUT_FILENO);
      if (std::freopen(log.c_str(), "w", stderr)) {
        execl(REPLAY, REPLAY, "--data-dir", data_.path().c_str(), nullptr);
      }
      _exit(EXIT_FAILURE);
    }
    close(ends[1]);
    socket_ = ends[0];
  }

  ~Replay() {
    close(socket_);
    int status = -1;
    waitpid(child_, &status, 0);
    EXPECT_EQ(status, 0) << endOfLog();
  }

  Json ask(const std::string& command) {
    const std::string line = command + "\n";
    send(socket_, line.data(), line.size(), MSG_NOSIGNAL);
    std::string reply;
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
    return log.substr(log.size() - std::min<std::size_t>(log.size(), 4000));
  }

  support::TemporaryDirectory data_;
  pid_t child_ = 0;
  int socket_ = -1;
};

void check(Replay& replay, const std::string& expectation) {
  std::istringstream words(expectation);
  std::string kind;
  words >> kind;
  const Json sight = replay.ask("look");
  EXPECT_EQ(sight["alert"], nullptr);
  EXPECT_THAT(sight.dump(), testing::Not(testing::HasSubstr("[No ")));
  for (std::string value; words >> value;) {
    if (kind == "picture") {
      EXPECT_THAT(sight["pictures"].dump(), testing::HasSubstr('"' + value + '"'));
    } else if (kind == "text") {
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
    if (line.starts_with("#?")) {
      check(replay, line.substr(2));
    } else if (line.starts_with('#')) {
      errand = line;
    } else {
      EXPECT_EQ(replay.ask(line), Json::object());
    }
    if (HasFailure()) return;
  }
}

}  // namespace
}  // namespace halden
