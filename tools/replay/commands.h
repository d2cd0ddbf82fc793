#pragma once

#include <string>

#include "desktop/window.h"
#include "engine/engine.h"
#include "headless/recorders.h"
#include "main/state/messages.h"

namespace replay {

struct Rig {
  engine::Engine& engine;
  desktop::Window& window;
  headless::RecordingAudio& audio;
  headless::RecordingHost& host;
  const halden::Messages& messages;
};

// Carries out one command (docs/replay.md) and gives its answer, one line of JSON.
std::string answer(Rig& rig, const std::string& line);

}  // namespace replay
