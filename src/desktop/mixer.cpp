#include "desktop/mixer.h"

#include <SDL_mixer.h>
#include <dlfcn.h>

#include <cmath>
#include <map>
#include <utility>

#include "desktop/sdl.h"

namespace desktop {
namespace {

constexpr int kChannelCount = 32;
constexpr int kSampleRate = 44100;
constexpr int kBufferFrames = 1024;
// Decoded sounds that are not playing are kept up to this size in all.
constexpr std::size_t kBudget = 3 << 20;

// ALSA's own complaints, such as a missing card, would otherwise reach standard error as lines
// of their own beside the one that the game logs.
void ignoreAlsa(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/,
                const char* /*format*/, ...) {}

bool openDevice(engine::Log& log) {
  if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferFrames) != 0) {
    log.print(std::string("BOOTUP: No audio device, so the game runs silent: ") + SDL_GetError());
    return false;
  }
  // SDL_mixer counts from 0, and that channel stays unused.
  Mix_AllocateChannels(kChannelCount + 1);
  Mix_ReserveChannels(engine::Audio::kReservedChannels + 1);
  return true;
}

}  // namespace

Mixer::QuietAlsa::QuietAlsa() : library_(dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL)) {
  using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
  if (!library_) return;
  if (void* setHandler = dlsym(library_, "snd_lib_error_set_handler")) {
    reinterpret_cast<int (*)(Handler)>(setHandler)(ignoreAlsa);
  }
}

Mixer::QuietAlsa::~QuietAlsa() {
  if (library_) dlclose(library_);
}

// The decoded sounds. Only the mixer's thread touches them.
class Mixer::Device {
 public:
  bool play(const std::filesystem::path& file, Options options) {
    Chunk& chunk = chunks_[file];
    if (!chunk) chunk.reset(Mix_LoadWAV(file.c_str()));
    if (!chunk) return false;
    Mix_PlayChannel(options.channel == kAnyChannel ? -1 : options.channel, chunk.get(),
                    options.loop ? -1 : 0);
    trim();
    return true;
  }

 private:
  using Chunk = Owned<Mix_Chunk, Mix_FreeChunk>;

  static bool isPlaying(const Chunk& chunk) {
    for (int channel = 1; channel <= kChannelCount; ++channel) {
      if (Mix_Playing(channel) && Mix_GetChunk(channel) == chunk.get()) return true;
    }
    return false;
  }

  void trim() {
    std::size_t kept = 0;
    std::erase_if(chunks_, [&](const auto& entry) {
      const Chunk& chunk = entry.second;
      if (!chunk || isPlaying(chunk)) return !chunk;
      if (kept + chunk->alen > kBudget) return true;
      kept += chunk->alen;
      return false;
    });
  }

  std::map<std::filesystem::path, Chunk> chunks_;
};

Mixer::Mixer(std::filesystem::path resources, engine::Log& log)
    : resources_(std::move(resources)), hasDevice_(openDevice(log)) {
  if (hasDevice_) thread_ = std::jthread([this](const std::stop_token& stop) { serve(stop); });
}

Mixer::~Mixer() {
  thread_ = {};
  if (hasDevice_) Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Mixer::serve(const std::stop_token& stop) {
  Device device;
  std::unique_lock lock(mutex_);
  while (posted_.wait(lock, stop, [&] { return !commands_.empty(); }) && !stop.stop_requested()) {
    const Command command = std::move(commands_.front());
    commands_.pop_front();
    lock.unlock();
    command(device);
    lock.lock();
  }
}

void Mixer::post(Command command) {
  if (!hasDevice_) return;
  const std::lock_guard lock(mutex_);
  commands_.push_back(std::move(command));
  posted_.notify_one();
}

bool Mixer::play(const std::string& file, Options options) {
  if (!hasDevice_) return true;
  std::error_code ignored;
  if (!std::filesystem::is_regular_file(resources_ / file, ignored)) return false;
  if (const std::lock_guard lock(mutex_); undecodable_.contains(file)) return false;

  post([=, this](Device& device) {
    if (device.play(resources_ / file, options)) return;
    const std::lock_guard lock(mutex_);
    undecodable_.insert(file);
  });
  return true;
}

void Mixer::setVolume(int channel, float volume) {
  post([=](Device&) {
    Mix_Volume(channel, static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)));
  });
}

void Mixer::stop(int channel) {
  post([=](Device&) { Mix_HaltChannel(channel); });
}

void Mixer::fadeOut(int channel, int milliseconds) {
  post([=](Device&) { Mix_FadeOutChannel(channel, milliseconds); });
}

}  // namespace desktop
