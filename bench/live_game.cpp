/*
 * Runs the whole game for the benchmarks, feeding it replay commands and presenting its frames in
 * a window. The constructor writes the save before it builds the app, then plays past the splash;
 * after that run() moves the game on without drawing, while nextFrame() advances one frame and
 * shows it.
 */
#include "live_game.h"

#include <unistd.h>

#include <ctime>
#include <fstream>

namespace bench {

LiveGame::LiveGame(const std::optional<halden::GameState>& saved)
    : launch_({.dataDir = documents_.path()}),
      window_(launch_.directories.resources, desktop::Window::Kind::onScreen),
      mixer_(launch_.directories.resources, log_),
      engine_({log_, window_, mixer_, network_, host_, launch_.directories, launch_.settings.system,
               [] { return std::time(nullptr); }}) {
  if (saved) halden::SaveFile(documents_.path(), log_).save(*saved);
  app_.emplace(engine_, launch_.settings);
  while (saved && game().state.flagShowSplashScreen) {
    run("wait 1100");
    run("tap 512 320");
  }
  draw();
}

void LiveGame::run(const std::string& replayCommand) {
  headless::RecordingAudio unheard;
  replay::Rig rig{engine_, window_, unheard, host_, app_->messages()};
  replay::answer(rig, replayCommand);
  // Emptied after each command, so that what the host records does not pile up over a long run.
  host_ = {};
}

void LiveGame::nextFrame() {
  engine_.advance(headless::kFrame);
  draw();
}

halden::GameState inView(halden::ViewId view) {
  halden::GameState game{.view = view};
  game.flags.tutorStep = halden::tutor::over;
  game.flags.truckPainted = true;
  game.flags.tutorMapExplained = true;
  return game;
}

double residentMiB() {
  double pages = 0;
  double resident = 0;
  std::ifstream("/proc/self/statm") >> pages >> resident;
  // The second number in statm counts resident pages: 25600 pages of 4096 bytes give 100 MiB.
  return resident * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

}  // namespace bench
