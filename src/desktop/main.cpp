/*
 * Runs the game: launch() prepares the options, directories and settings, and play() builds the
 * engine and the app on them and stays in the event loop.
 */
#include <ctime>
#include <random>

#include "desktop/curl_network.h"
#include "desktop/desktop_host.h"
#include "desktop/event_loop.h"
#include "desktop/launch.h"
#include "desktop/mixer.h"
#include "main/shell/app.h"

namespace desktop {
namespace {

void play(Launch& launch) {
  // Locals are destroyed in reverse, so the app goes before the engine, and the engine before the
  // window, mixer and network given to it.
  Window window(launch.directories.resources, Window::Kind::onScreen);
  Mixer mixer(launch.directories.resources, launch.log);
  CurlNetwork network({.caFile = launch.settings.caFile});
  DesktopHost host(launch.log);
  engine::Engine engine({launch.log, window, mixer, network, host, launch.directories,
                         launch.settings.system, [] { return std::time(nullptr); },
                         std::random_device{}()});
  halden::App app(engine, launch.settings);
  EventLoop(engine, window).run();
}

}  // namespace
}  // namespace desktop

int main(int argc, char** argv) {
  return desktop::launch(desktop::Program::game, argc, argv, desktop::play);
}
