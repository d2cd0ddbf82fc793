#include <SDL_mixer.h>
#include <gmock/gmock.h>

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <numbers>
#include <optional>
#include <thread>

#include "desktop/mixer.h"
#include "desktop/sound_file.h"
#include "engine/files.h"
#include "main/hud/sounds.h"
#include "support/test_machine.h"

namespace desktop {
namespace {

namespace fs = std::filesystem;
using engine::Audio;

constexpr int kRate = 44100;
constexpr SoundFormat kDeviceFormat{kRate, AUDIO_S16SYS, 2};

// A tone that starts at once and whose cycles do not fit its length, so that a gap, a repeat or
// a missing piece where a loop closes changes what is heard.
void writeTone(const fs::path& file, double seconds, int rate = kRate, int channels = 2) {
  SF_INFO format{.samplerate = rate,
                 .channels = channels,
                 .format = SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III};
  const Owned<SNDFILE, sf_close> out(sf_open(file.c_str(), SFM_WRITE, &format));
  ASSERT_TRUE(out) << sf_strerror(nullptr);
  const auto frames = static_cast<std::size_t>(seconds * rate);
  std::vector<float> samples(channels * frames);
  for (std::size_t frame = 0; frame < frames; ++frame) {
    const double phase = 2 * std::numbers::pi * 441.3 * static_cast<double>(frame) / rate;
    samples[channels * frame] = static_cast<float>(0.4 * std::sin(phase + 1));
    if (channels > 1)
      samples[channels * frame + 1] = static_cast<float>(0.3 * std::cos(phase * 1.5));
  }
  ASSERT_EQ(sf_writef_float(out.get(), samples.data(), frames), frames);
}

template <typename Bytes>
std::vector<std::int16_t> samplesOf(const Bytes& bytes) {
  std::vector<std::int16_t> samples(bytes.size() / 2);
  std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
  return samples;
}

bool silent(std::span<const std::int16_t> samples) {
  return std::all_of(samples.begin(), samples.end(),
                     [](std::int16_t sample) { return sample == 0; });
}

// The mixer on SDL's disk driver, which writes what would be heard into a file, and here many
// times faster than it would be heard.
struct MixerTest : testing::Test {
  MixerTest() {
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", heardFile.c_str(), 1);
    setenv("SDL_DISKAUDIODELAY", "1", 1);
    fs::create_directories(resources.path() / "audio");
  }
  ~MixerTest() override {
    mixer.reset();
    for (const char* name : {"SDL_AUDIODRIVER", "SDL_DISKAUDIOFILE", "SDL_DISKAUDIODELAY"}) {
      unsetenv(name);
    }
  }
  MixerTest(const MixerTest&) = delete;
  MixerTest& operator=(const MixerTest&) = delete;

  std::string tone(const std::string& name, double seconds, int rate = kRate, int channels = 2) {
    writeTone(resources.path() / name, seconds, rate, channels);
    return name;
  }

  // As the device takes it, from the same decoder.
  std::vector<std::int16_t> decoded(const std::string& name) {
    std::optional<SoundFile> sound = SoundFile::open(resources.path() / name, kDeviceFormat);
    if (!sound) return {};
    std::vector<std::uint8_t> bytes(sound->bytes() + 4096);
    bytes.resize(sound->read(bytes, false));
    return samplesOf(bytes);
  }

  void start() { mixer.emplace(resources.path(), log); }

  static void waitUntil(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!done() && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  }

  // Lets the device write this many samples more than it has.
  void await(std::size_t samples) {
    std::error_code ignored;
    const std::uintmax_t wanted = fs::file_size(heardFile, ignored) + 2 * samples;
    waitUntil([&] { return fs::file_size(heardFile, ignored) >= wanted; });
  }

  // The mixer's thread starts a sound in its own time.
  static void awaitStart(int channel) {
    waitUntil([&] { return Mix_Playing(channel) > 0; });
  }

  // Stops the device after this many samples more, and gives all that it wrote.
  std::vector<std::int16_t> heard(std::size_t samples) {
    await(samples);
    mixer.reset();
    return samplesOf(engine::readFile(heardFile).value_or(""));
  }

  support::TemporaryDirectory resources;
  support::TemporaryDirectory folder;
  fs::path heardFile = folder.path() / "heard.raw";
  support::MemoryLog log;
  std::optional<Mixer> mixer;
};

// Where the sound starts in what was heard: before it there is only silence.
std::size_t startOf(const std::vector<std::int16_t>& heard,
                    const std::vector<std::int16_t>& sound) {
  const auto found = std::search(heard.begin(), heard.end(), sound.begin(), sound.begin() + 512);
  return static_cast<std::size_t>(found - heard.begin());
}

TEST_F(MixerTest, RefusesAtOnceWhatCannotBeDecoded) {
  engine::writeFileAtomically(resources.path() / "audio/garbage.mp3",
                              std::string(3000, '\x5a') + "not a sound at all");
  engine::writeFileAtomically(resources.path() / "audio/empty.mp3", "");
  const std::string tone = this->tone("audio/tone.mp3", 0.5);
  start();
  const struct {
    std::string file;
    bool plays;
  } cases[] = {
      {tone, true},
      {"audio/garbage.mp3", false},
      {"audio/empty.mp3", false},
      {"audio/missing.mp3", false},
      {"audio", false},
  };
  for (const auto& [file, plays] : cases) {
    EXPECT_EQ(mixer->play(file, {}), plays) << file << ", the first time";
    EXPECT_EQ(mixer->play(file, {Audio::kReservedChannels + 1, true}), plays) << file;
  }
}

// Played once, a short sound is decoded whole and a long one as it plays; either way all of it
// is heard, and then the channel is free again.
// Short and long, and one that is neither at the device's rate nor in its channels.
TEST_F(MixerTest, PlaysASoundOnceWhetherDecodedWholeOrAsItPlays) {
  const struct {
    double seconds;
    int rate;
    int channels;
  } sounds[] = {{1, kRate, 2}, {7, kRate, 2}, {7, 22050, 1}};
  for (const auto& [seconds, rate, channels] : sounds) {
    SCOPED_TRACE(fmt::format("{} s at {} Hz, {} channels", seconds, rate, channels));
    const std::string file = tone(fmt::format("audio/tone{}-{}-{}.mp3", seconds, rate, channels),
                                  seconds, rate, channels);
    const std::vector<std::int16_t> sound = decoded(file);
    // The rate conversion may hold back its last fortieth of a second.
    ASSERT_NEAR(static_cast<double>(sound.size()), seconds * kRate * 2,
                rate == kRate ? 0 : 2 * kRate / 40);

    start();
    ASSERT_TRUE(mixer->play(file, {}));
    awaitStart(-1);
    waitUntil([] { return Mix_Playing(-1) == 0; });
    EXPECT_EQ(Mix_Playing(-1), 0);
    const std::vector<std::int16_t> all = heard(kRate);
    const std::size_t from = startOf(all, sound);
    ASSERT_LT(from + sound.size(), all.size());
    EXPECT_TRUE(std::equal(sound.begin(), sound.end(), all.begin() + from));
    EXPECT_TRUE(silent(std::span(all).subspan(from + sound.size())));
  }
}

TEST_F(MixerTest, LoopsALongSoundWithNothingBetweenItsEndAndItsStart) {
  const std::string file = tone("audio/loop.mp3", 7);
  const std::vector<std::int16_t> sound = decoded(file);
  const std::size_t length = 2 * sound.size() + sound.size() / 2;
  start();
  ASSERT_TRUE(mixer->play(file, {1, true}));
  awaitStart(1);
  const std::vector<std::int16_t> all = heard(length + kRate);
  const std::size_t from = startOf(all, sound);
  ASSERT_LT(from + length, all.size());
  for (std::size_t at = 0; at < length; ++at) {
    ASSERT_EQ(all[from + at], sound[at % sound.size()]) << "sample " << at;
  }
}

TEST_F(MixerTest, TheChannelsVolumeAndStopActOnALongSound) {
  const std::string file = tone("audio/loop.mp3", 7);
  const std::vector<std::int16_t> sound = decoded(file);
  start();
  mixer->setVolume(3, 0.5);
  ASSERT_TRUE(mixer->play(file, {3, true}));
  awaitStart(3);
  await(2 * kRate);
  mixer->stop(3);
  waitUntil([] { return Mix_Playing(3) == 0; });
  const std::vector<std::int16_t> all = heard(2 * kRate);
  std::vector<std::int16_t> half(sound.size());
  std::transform(sound.begin(), sound.end(), half.begin(),
                 [](std::int16_t sample) { return static_cast<std::int16_t>(sample / 2); });
  const std::size_t from = startOf(all, half);
  ASSERT_LT(from + 2 * kRate, all.size());
  EXPECT_TRUE(std::equal(half.begin(), half.begin() + 2 * kRate, all.begin() + from));
  EXPECT_TRUE(silent(std::span(all).last(kRate)));
}

// The game's own report of a sound it cannot play, with this mixer behind it.
TEST_F(MixerTest, AnUndecodableSoundIsReportedOnItsFirstPlay) {
  engine::writeFileAtomically(resources.path() / "audio/door.mp3", std::string(2000, 'x'));
  start();
  support::TestMachine machine;
  engine::Platform platform = machine.platform();
  engine::Engine engine({platform.log, platform.graphics, *mixer, platform.network, platform.host,
                         platform.directories, platform.system, platform.now});
  const halden::GameState game;
  halden::Sounds sounds(engine, game);

  sounds.makeNoise("audio/door.mp3");
  ASSERT_NE(engine.alerts.front(), nullptr);
  EXPECT_EQ(engine.alerts.front()->title, "ERROR");
  EXPECT_EQ(engine.alerts.front()->message, "Couldn't load sound = audio/door.mp3");
  EXPECT_TRUE(machine.log.contains("ERROR: makeNoise: Couldn't load sound = audio/door.mp3"));
}

}  // namespace
}  // namespace desktop
