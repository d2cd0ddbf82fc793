#pragma once

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

#include "desktop/sound_file.h"
#include "engine/platform.h"

namespace desktop {

// Sound through SDL_mixer. Short sounds are decoded whole and kept within a budget; long ones,
// the music and the loops, are decoded as they play. Starting a sound takes a while, so every
// call is passed to a thread that does them in order; only the opening of the file's decoder
// happens at once, so that one that cannot be decoded is refused as a missing one is. Without a
// device it is silent.
class Mixer : public engine::Audio {
 public:
  Mixer(std::filesystem::path resources, engine::Log& log);
  Mixer(const Mixer&) = delete;
  Mixer& operator=(const Mixer&) = delete;
  ~Mixer() override;

  bool play(const std::string& file, Options options) override;
  void setVolume(int channel, float volume) override;
  void stop(int channel) override;
  void fadeOut(int channel, int milliseconds) override;

 private:
  class Device;
  using Command = std::function<void(Device&)>;

  // Keeps ALSA loaded and silent for as long as SDL may use it.
  class QuietAlsa {
   public:
    QuietAlsa();
    QuietAlsa(const QuietAlsa&) = delete;
    QuietAlsa& operator=(const QuietAlsa&) = delete;
    ~QuietAlsa();

   private:
    void* library_;
  };

  void post(Command command);
  void serve(const std::stop_token& stop);

  std::filesystem::path resources_;
  QuietAlsa quietAlsa_;
  std::optional<SoundFormat> format_;
  std::mutex mutex_;
  std::condition_variable_any posted_;
  std::deque<Command> commands_;
  std::jthread thread_;
};

}  // namespace desktop
