/*
 * Runs the engine with an offscreen window and recorded audio and host, answering each line of
 * standard input with one line on standard output.
 */
#include <ctime>
#include <iostream>

#include "desktop/curl_network.h"
#include "desktop/launch.h"
#include "main/shell/app.h"
#include "replay/commands.h"

namespace replay {
namespace {

void serve(desktop::Launch& launch) {
  const auto& resources = launch.directories.resources;
  desktop::Window window(resources, desktop::Window::Kind::offscreen, launch.options.window);
  headless::RecordingAudio audio(resources);
  desktop::CurlNetwork network({.caFile = launch.settings.caFile});
  headless::RecordingHost host;
  engine::Engine engine({launch.log, window, audio, network, host, launch.directories,
                         launch.settings.system, nullptr, launch.options.seed});
  // The clock reads the real time once, then advances with the engine's timeline: at 2500 on the
  // timeline it gives start + 2.
  engine.platform.now = [&engine, start = std::time(nullptr)] {
    return start + static_cast<std::int64_t>(engine.timeline.now() / 1000);
  };
  engine.resize(window.size());
  halden::App app(engine, launch.settings);

  Rig rig{engine, window, audio, host, app.messages()};
  // The exit request is tested before reading, so no further line is consumed after it.
  for (std::string line; !host.exitRequested && std::getline(std::cin, line);) {
    // endl flushes, so a program waiting on the pipe gets each reply at once.
    std::cout << answer(rig, line) << std::endl;
  }
}

}  // namespace
}  // namespace replay

int main(int argc, char** argv) {
  return desktop::launch(desktop::Program::replay, argc, argv, replay::serve);
}
