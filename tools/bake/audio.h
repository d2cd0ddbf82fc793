#pragma once

#include <string>
#include <vector>

#include "bake/files.h"

namespace bake {

// Stereo sound, left and right samples in turn, at full scale 1.
struct Audio {
  static constexpr int kRate = 44100;
  static constexpr int kChannels = 2;

  static std::size_t samplesIn(double seconds);

  std::vector<float> samples;
};

// Cuts the sound to this length, and lays what rang on beyond it over the start.
void closeLoop(Audio& audio, double seconds);

// Drops the silence at the end, and fades both ends just enough not to click.
void trimEnds(Audio& audio);

// Brings the loudest moment, weighted as the ear hears it, to this many dB of full scale, or as
// near as the peaks allow.
void setLoudness(Audio& audio, double decibels);

Audio loadAudio(const Path& file);

// As MP3 or Ogg Vorbis, by the extension. Either decodes to exactly the same length.
void storeAudio(const Path& file, const Audio& audio, const Path& extension);

}  // namespace bake
