#pragma once

#include <string>

#include "engine/engine.h"
#include "main/state/game_state.h"

namespace halden {

class Sounds {
 public:
  Sounds(engine::Engine& engine, const GameState& game);

  // One-shot sounds obey the sound switch. One that cannot be loaded is reported in an alert.
  void makeNoise(const std::string& path);
  void makeClickNoise();
  void makeErrorNoise();
  void makeAudioOnNoise();
  void makeCameraNoise();

  // The rain and hum loops. Once started they run for good, and only their volumes change.
  void playEnvironmentalSounds();
  void muteEnvironmentalSounds();
  void restoreEnvironmentalSounds();

  // The music ignores the sound switch.
  enum class Repeat { once, forever };
  void playMusic(const std::string& path, Repeat repeat, float volume = 1);
  void fadeOutMusic(int milliseconds);
  void stopMusic();

 private:
  struct Loop {
    const char* file;
    int channel;
    bool playing = false;
  };

  bool playOnce(const std::string& path);
  void playOrReport(const std::string& path, const std::string& name);
  void update(Loop& loop);

  engine::Engine& engine_;
  engine::Audio& audio_;
  const GameState& game_;
  Loop rain_;
  Loop hum_;
};

}  // namespace halden
