/*
 * Loads, loops, trims, levels and stores stereo sound, changing the samples in place. Loudness is
 * found by passing each channel through two filters that imitate the ear and sliding a window of
 * 0.2 s over the power that comes out. The left and right samples alternate, so every length has
 * to stay even.
 */
#include "bake/audio.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <numbers>
#include <span>
#include <utility>

#include <sndfile.h>

namespace bake {
namespace {

constexpr double kMomentSeconds = 0.2;
// Lossy coding overshoots a little.
constexpr double kHighestPeakDecibels = -2;
// Measured from the sound's own peak, not from full scale, so a quiet recording is not cut short.
constexpr double kSilenceDecibels = -60;
constexpr double kFadeInSeconds = 0.001;
constexpr double kFadeOutSeconds = 0.03;
// From 0, the largest file, to 1.
constexpr double kCompression = 0.3;

using SoundFile = std::unique_ptr<SNDFILE, decltype(&sf_close)>;

// For amplitudes: -20 dB gives 0.1 and -60 dB gives 0.001.
double gainOf(double decibels) {
  return std::pow(10, decibels / 20);
}

float peakOf(const Audio& audio) {
  float peak = 0;
  for (const float sample : audio.samples) peak = std::max(peak, std::abs(sample));
  return peak;
}

// One second-order section, in the direct form that keeps its two last inputs and outputs.
class Section {
 public:
  // The coefficients must already be divided by that of the current output, which is therefore 1
  // and not passed.
  Section(std::array<double, 3> feedForward, std::array<double, 2> feedBack)
      : forward_(feedForward), back_(feedBack) {}

  // Each call moves the memory on by one sample, so a section serves one channel only and takes
  // its samples in order.
  double operator()(double input) {
    const double output = forward_[0] * input + forward_[1] * in_[0] + forward_[2] * in_[1] -
                          back_[0] * out_[0] - back_[1] * out_[1];
    in_ = {input, in_[0]};
    out_ = {output, out_[0]};
    return output;
  }

 private:
  std::array<double, 3> forward_;
  std::array<double, 2> back_;
  std::array<double, 2> in_{};
  std::array<double, 2> out_{};
};

// The ear hardly weighs the deep bass and is most keen from 2 kHz up, so a hiss seems louder than
// a thud of the same power. This is the weighting of broadcast loudness meters: a gentle cut below
// 40 Hz, and a shelf that lifts all above 1.7 kHz by 4 dB.
struct EarWeighting {
  static Section presence() {
    constexpr double kCorner = 1681.97;
    constexpr double kLift = 3.99984;
    constexpr double kQ = 0.70718;
    // The tangent makes the corner fall on the right frequency at this sample rate.
    const double k = std::tan(std::numbers::pi * kCorner / Audio::kRate);
    const double high = std::pow(10, kLift / 20);
    const double band = std::pow(high, 0.49967);
    const double norm = 1 + k / kQ + k * k;
    // At 0 Hz the coefficients come to 4k² / 4k² = 1, so the bass passes unchanged; at the top
    // they come to high, about 1.585, which is the 4 dB.
    return Section({(high + band * k / kQ + k * k) / norm, 2 * (k * k - high) / norm,
                    (high - band * k / kQ + k * k) / norm},
                   {2 * (k * k - 1) / norm, (1 - k / kQ + k * k) / norm});
  }

  static Section deepBassCut() {
    constexpr double kCorner = 38.1355;
    constexpr double kQ = 0.50033;
    const double k = std::tan(std::numbers::pi * kCorner / Audio::kRate);
    const double norm = 1 + k / kQ + k * k;
    // 1, -2 and 1 add up to 0, so a constant offset is removed entirely.
    return Section({1, -2, 1}, {2 * (k * k - 1) / norm, (1 - k / kQ + k * k) / norm});
  }

  double operator()(double sample) { return cut(lift(sample)); }

  Section lift = presence();
  Section cut = deepBassCut();
};

// The root mean square of the loudest moment, as the ear weighs it.
double loudnessOf(const Audio& audio) {
  // A ring of the last 17,640 powers, 8820 for each channel. It starts with zeros, so a sound
  // shorter than the window counts as if silence filled the rest.
  std::vector<double> moment(Audio::samplesIn(kMomentSeconds));
  std::array<EarWeighting, Audio::kChannels> weightings;
  double energy = 0;
  double highest = 0;
  for (std::size_t at = 0; at < audio.samples.size(); ++at) {
    const double power = std::pow(weightings[at % Audio::kChannels](audio.samples[at]), 2);
    // Adds the newest power and takes off the one it replaces, so the window moves on without
    // being summed again.
    energy += power - std::exchange(moment[at % moment.size()], power);
    highest = std::max(highest, energy);
  }
  return std::sqrt(highest / moment.size());
}

}  // namespace

std::size_t Audio::samplesIn(double seconds) {
  // Rounds to whole pairs before doubling, so a pair is never split.
  return std::lround(seconds * kRate) * kChannels;
}

void closeLoop(Audio& audio, double seconds) {
  const std::size_t length = Audio::samplesIn(seconds);
  if (length == 0 || audio.samples.size() < length) fail("it is no loop of {} s", seconds);
  for (std::size_t at = length; at < audio.samples.size(); ++at) {
    // What rang on past the end comes in at the start, and goes round again if it is longer than
    // the loop. Since length is even, left stays on left.
    audio.samples[at % length] += audio.samples[at];
  }
  audio.samples.resize(length);
}

void trimEnds(Audio& audio) {
  auto& samples = audio.samples;
  const double silence = peakOf(audio) * gainOf(kSilenceDecibels);
  while (!samples.empty() && std::abs(samples.back()) <= silence) samples.pop_back();
  // Samples were dropped singly, so half a pair may be left; a zero completes it.
  samples.resize(samples.size() + samples.size() % Audio::kChannels);

  const float fadeIn = Audio::samplesIn(kFadeInSeconds);
  const float fadeOut = Audio::samplesIn(kFadeOutSeconds);
  for (std::size_t at = 0; at < samples.size(); ++at) {
    // The fades take 88 and 2646 samples, so sample 44 is halved and the first and last become 0.
    // Where the two overlap in a short sound, the lower factor counts.
    samples[at] *= std::min({1.0F, at / fadeIn, (samples.size() - 1 - at) / fadeOut});
  }
}

void setLoudness(Audio& audio, double decibels) {
  const float peak = peakOf(audio);
  if (peak == 0) fail("it is silent");
  // The smaller gain wins. If the loudness asks for 2 but the peak is 0.5, the limit of 0.794
  // allows only 1.59. Silence was refused above because both divisions would be by zero.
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
  // Fewer samples may come than the header promises; the rest is dropped rather than kept as
  // zeros.
  audio.samples.resize(sf_read_float(input.get(), audio.samples.data(), audio.samples.size()));
  // A single NaN would stay in the filters and the running sum of loudnessOf for good.
  if (!std::ranges::all_of(audio.samples, [](float sample) { return std::isfinite(sample); })) {
    fail("some of its samples are not numbers");
  }
  return audio;
}

void storeAudio(const Path& file, const Audio& audio, const Path& extension) {
  // Asked before the file is opened, as opening it for writing would already create it.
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
    // A short write counts as a failure, so no truncated sound passes for a whole one.
    if (sf_write_float(output.get(), rest.data(), count) != count) {
      fail("{}", sf_strerror(output.get()));
    }
    rest = rest.subspan(count);
  }
}

}  // namespace bake
