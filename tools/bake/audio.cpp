#include "bake/audio.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <span>
#include <utility>

#include <sndfile.h>

namespace bake {
namespace {

constexpr double kMomentSeconds = 0.2;
constexpr double kDeepBassHertz = 100;
// Lossy coding overshoots a little.
constexpr double kHighestPeakDecibels = -2;
constexpr double kSilenceDecibels = -60;
constexpr double kFadeInSeconds = 0.001;
constexpr double kFadeOutSeconds = 0.03;
// From 0, the largest file, to 1.
constexpr double kCompression = 0.3;

using SoundFile = std::unique_ptr<SNDFILE, decltype(&sf_close)>;

double gainOf(double decibels) {
  return std::pow(10, decibels / 20);
}

float peakOf(const Audio& audio) {
  float peak = 0;
  for (const float sample : audio.samples) peak = std::max(peak, std::abs(sample));
  return peak;
}

// The root mean square of the loudest moment, without the deep bass that the ear hardly weighs.
double loudnessOf(const Audio& audio) {
  const double follow = 2 * std::numbers::pi * kDeepBassHertz / Audio::kRate;
  std::vector<double> moment(Audio::samplesIn(kMomentSeconds));
  double bass[Audio::kChannels] = {};
  double energy = 0;
  double highest = 0;
  for (std::size_t at = 0; at < audio.samples.size(); ++at) {
    double& low = bass[at % Audio::kChannels];
    low += (audio.samples[at] - low) * follow;
    const double power = std::pow(audio.samples[at] - low, 2);
    energy += power - std::exchange(moment[at % moment.size()], power);
    highest = std::max(highest, energy);
  }
  return std::sqrt(highest / moment.size());
}

}  // namespace

std::size_t Audio::samplesIn(double seconds) {
  return std::lround(seconds * kRate) * kChannels;
}

void closeLoop(Audio& audio, double seconds) {
  const std::size_t length = Audio::samplesIn(seconds);
  if (length == 0 || audio.samples.size() < length) fail("it is no loop of {} s", seconds);
  for (std::size_t at = length; at < audio.samples.size(); ++at) {
    audio.samples[at % length] += audio.samples[at];
  }
  audio.samples.resize(length);
}

void trimEnds(Audio& audio) {
  auto& samples = audio.samples;
  const double silence = peakOf(audio) * gainOf(kSilenceDecibels);
  while (!samples.empty() && std::abs(samples.back()) <= silence) samples.pop_back();
  samples.resize(samples.size() + samples.size() % Audio::kChannels);

  const float fadeIn = Audio::samplesIn(kFadeInSeconds);
  const float fadeOut = Audio::samplesIn(kFadeOutSeconds);
  for (std::size_t at = 0; at < samples.size(); ++at) {
    samples[at] *= std::min({1.0F, at / fadeIn, (samples.size() - 1 - at) / fadeOut});
  }
}

void setLoudness(Audio& audio, double decibels) {
  const float peak = peakOf(audio);
  if (peak == 0) fail("it is silent");
  const double gain =
      std::min(gainOf(decibels) / loudnessOf(audio), gainOf(kHighestPeakDecibels) / peak);
  for (float& sample : audio.samples) sample *= gain;
}

Audio loadAudio(const Path& file) {
  SF_INFO format{};
  const SoundFile input(sf_open(file.c_str(), SFM_READ, &format), sf_close);
  if (!input) fail("{}", sf_strerror(nullptr));
  if (format.samplerate != Audio::kRate || format.channels != Audio::kChannels) {
    fail("it is not stereo at {} Hz", Audio::kRate);
  }
  Audio audio{std::vector<float>(format.frames * Audio::kChannels)};
  audio.samples.resize(sf_read_float(input.get(), audio.samples.data(), audio.samples.size()));
  if (!std::ranges::all_of(audio.samples, [](float sample) { return std::isfinite(sample); })) {
    fail("some of its samples are not numbers");
  }
  return audio;
}

void storeAudio(const Path& file, const Audio& audio, const Path& extension) {
  if (extension != ".mp3" && extension != ".ogg") fail("the formats are mp3 and ogg");
  SF_INFO format{.samplerate = Audio::kRate,
                 .channels = Audio::kChannels,
                 .format = extension == ".mp3" ? SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III
                                               : SF_FORMAT_OGG | SF_FORMAT_VORBIS};
  const SoundFile output(sf_open(file.c_str(), SFM_WRITE, &format), sf_close);
  if (!output) fail("{}", sf_strerror(nullptr));
  double compression = kCompression;
  sf_command(output.get(), SFC_SET_COMPRESSION_LEVEL, &compression, sizeof compression);

  // The Vorbis encoder takes what it is given onto the stack, so it gets a second at a time.
  for (std::span rest(audio.samples); !rest.empty();) {
    const sf_count_t count = std::min(rest.size(), Audio::samplesIn(1));
    if (sf_write_float(output.get(), rest.data(), count) != count) {
      fail("{}", sf_strerror(output.get()));
    }
    rest = rest.subspan(count);
  }
}

}  // namespace bake
