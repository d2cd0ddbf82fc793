#include "desktop/mixer.h"

#include <SDL_mixer.h>
#include <dlfcn.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace desktop {
namespace {

constexpr int kChannelCount = 32;
constexpr int kSampleRate = 44100;
// A twentieth of a second: soon enough after a tap, and the device's thread wakes half as often
// as it would for half of it, which is most of what the still game spends on sound.
constexpr int kBufferFrames = 2048;
// Decoded sounds that are not playing are kept up to this size in all.
constexpr std::size_t kBudget = 3 << 20;
// Six seconds of sound. Anything longer, such as the music and the loops, is decoded as it plays.
constexpr std::size_t kLongestDecodedWhole = 1 << 20;
// What a streamed channel plays over and over, a fortieth of a second, so that a stream that is
// played once ends no later than that after its sound.
constexpr int kCarrierFrames = 1024;

// ALSA's own complaints, such as a missing card, would otherwise reach standard error as lines
// of their own beside the one that the game logs.
void ignoreAlsa(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/,
                const char* /*format*/, ...) {}

std::optional<SoundFormat> openDevice(engine::Log& log) {
  if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferFrames) != 0) {
    log.print(std::string("BOOTUP: No audio device, so the game runs silent: ") + SDL_GetError());
    return {};
  }
  // SDL_mixer counts from 0, and that channel stays unused.
  Mix_AllocateChannels(kChannelCount + 1);
  SoundFormat format;
  Uint16 samples = 0;
  Mix_QuerySpec(&format.rate, &samples, &format.channels);
  format.samples = samples;
  return format;
}

using Chunk = Owned<Mix_Chunk, Mix_FreeChunk>;

// Samples in the device's format, and the chunk that plays them from where they lie.
struct Samples {
  explicit Samples(std::vector<std::uint8_t> bytes)
      : bytes(std::move(bytes)),
        chunk(this->bytes.empty() ? nullptr
                                  : Mix_QuickLoad_RAW(this->bytes.data(),
                                                      static_cast<Uint32>(this->bytes.size()))) {}
  Samples(const Samples&) = delete;
  Samples& operator=(const Samples&) = delete;
  ~Samples() = default;

  // Declared first, so that the chunk is let go before what it points into.
  std::vector<std::uint8_t> bytes;
  Chunk chunk;
};

std::vector<std::uint8_t> decodeWhole(SoundFile& sound) {
  std::vector<std::uint8_t> bytes(sound.bytes());
  bytes.resize(sound.read(bytes, false));
  return bytes;
}

// A long sound on one channel. The channel plays a short silence over and over, and the
// channel's effect writes the sound over it as it goes, so that the channel's volume, fade-out
// and stop act on the sound as on any other. SDL_mixer gives the stream back through `end` when
// the channel stops or its effects are taken off.
struct Stream {
  SoundFile sound;
  bool loop;

  static void fill(int /*channel*/, void* samples, int bytes, void* stream) {
    auto& self = *static_cast<Stream*>(stream);
    const std::span out(static_cast<std::uint8_t*>(samples), static_cast<std::size_t>(bytes));
    // Past its end, silence: zero in the signed samples that the device was opened with.
    std::fill(out.begin() + static_cast<std::ptrdiff_t>(self.sound.read(out, self.loop)), out.end(),
              0);
  }

  static void end(int /*channel*/, void* stream) {
    const std::unique_ptr<Stream> ended(static_cast<Stream*>(stream));
  }
};

// As SDL_mixer would choose: the first free channel past those that play only what names them.
std::optional<int> freeChannel() {
  for (int channel = engine::Audio::kReservedChannels + 1; channel <= kChannelCount; ++channel) {
    if (!Mix_Playing(channel)) return channel;
  }
  return {};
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

// What plays. Only the mixer's thread touches it, and the device's own thread only the streams.
class Mixer::Device {
 public:
  explicit Device(const SoundFormat& format)
      : silence_(std::vector<std::uint8_t>(std::size_t{kCarrierFrames} * format.frameBytes())) {}
  Device(const Device&) = delete;
  Device& operator=(const Device&) = delete;

  ~Device() {
    for (int channel = 1; channel <= kChannelCount; ++channel) clear(channel);
  }

  void play(const std::filesystem::path& file, SoundFile& sound, Options options) {
    const std::optional<int> channel =
        options.channel == kAnyChannel ? freeChannel() : options.channel;
    if (!channel) return;
    clear(*channel);
    if (sound.bytes() > kLongestDecodedWhole) {
      stream(*channel, std::move(sound), options.loop);
    } else {
      playWhole(*channel, file, sound, options.loop);
    }
    trim();
  }

 private:
  // Stops the channel and takes a stream's effect off it, so that nothing plays over what comes
  // next there.
  static void clear(int channel) {
    Mix_HaltChannel(channel);
    Mix_UnregisterAllEffects(channel);
  }

  void playWhole(int channel, const std::filesystem::path& file, SoundFile& sound, bool loop) {
    auto known = decoded_.find(file);
    if (known == decoded_.end()) {
      known = decoded_.try_emplace(file, decodeWhole(sound)).first;
    }
    if (known->second.chunk) Mix_PlayChannel(channel, known->second.chunk.get(), loop ? -1 : 0);
  }

  void stream(int channel, SoundFile sound, bool loop) {
    const std::size_t carrier = silence_.bytes.size();
    const std::size_t passes = (sound.bytes() + carrier - 1) / carrier;
    auto stream = std::make_unique<Stream>(Stream{std::move(sound), loop});
    if (!Mix_RegisterEffect(channel, Stream::fill, Stream::end, stream.get())) return;
    static_cast<void>(stream.release());
    const int loops = loop ? -1 : static_cast<int>(std::min<std::size_t>(passes, INT_MAX) - 1);
    if (Mix_PlayChannel(channel, silence_.chunk.get(), loops) < 0) clear(channel);
  }

  static bool isPlaying(const Mix_Chunk* chunk) {
    for (int channel = 1; channel <= kChannelCount; ++channel) {
      if (Mix_Playing(channel) && Mix_GetChunk(channel) == chunk) return true;
    }
    return false;
  }

  void trim() {
    std::size_t kept = 0;
    std::erase_if(decoded_, [&](const auto& entry) {
      const Mix_Chunk* chunk = entry.second.chunk.get();
      if (!chunk || isPlaying(chunk)) return !chunk;
      if (kept + chunk->alen > kBudget) return true;
      kept += chunk->alen;
      return false;
    });
  }

  Samples silence_;
  std::map<std::filesystem::path, Samples> decoded_;
};

Mixer::Mixer(std::filesystem::path resources, engine::Log& log)
    : resources_(std::move(resources)), format_(openDevice(log)) {
  if (format_) thread_ = std::jthread([this](const std::stop_token& stop) { serve(stop); });
}

Mixer::~Mixer() {
  thread_ = {};
  if (format_) Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Mixer::serve(const std::stop_token& stop) {
  Device device(*format_);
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
  if (!format_) return;
  const std::lock_guard lock(mutex_);
  commands_.push_back(std::move(command));
  posted_.notify_one();
}

bool Mixer::play(const std::string& file, Options options) {
  if (!format_) return true;
  std::optional<SoundFile> opened = SoundFile::open(resources_ / file, *format_);
  if (!opened) return false;
  post([=, this, sound = std::make_shared<SoundFile>(std::move(*opened))](Device& device) {
    device.play(resources_ / file, *sound, options);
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
