#pragma once

#include <sndfile.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "desktop/sdl.h"

namespace desktop {

// What the sound device takes: samples a second, their kind, and how many make one frame.
struct SoundFormat {
  int rate = 0;
  SDL_AudioFormat samples = AUDIO_S16SYS;
  int channels = 0;

  int frameBytes() const { return SDL_AUDIO_BITSIZE(samples) / 8 * channels; }
};

// A sound file, decoded a piece at a time into the device's format, so that a long one need
// never be held whole.
class SoundFile {
 public:
  // Nothing when the file is missing or holds no sound that can be decoded. Opening decodes the
  // sound's first piece, so a file that opens has something to play.
  static std::optional<SoundFile> open(const std::filesystem::path& file,
                                       const SoundFormat& device);

  SoundFile(SoundFile&&) noexcept;
  SoundFile& operator=(SoundFile&&) noexcept;
  ~SoundFile();

  // The whole sound in the device's format, as long as the file says it is.
  std::size_t bytes() const { return bytes_; }

  // Fills what it can of `out` from where the last read ended, and says how many bytes that was:
  // fewer only at the end of the sound. Looped, it goes on from the start with no gap, and the
  // sound's end and start pass through the conversion to the device's rate as one stream.
  std::size_t read(std::span<std::uint8_t> out, bool loop);

 private:
  class Source;
  using File = Owned<SNDFILE, sf_close>;
  using Conversion = Owned<SDL_AudioStream, SDL_FreeAudioStream>;

  SoundFile(std::unique_ptr<Source> source, File file, Conversion conversion, int channels,
            int frameBytes, std::size_t bytes);
  // Straight from the decoder, for a sound already in the device's rate and channels.
  std::size_t readDirect(std::span<std::uint8_t> out, bool loop);
  // False when the sound has nothing more to give.
  bool decodeMore(bool loop);
  // Back to the start for a loop, unless the sound gave nothing since it was there last.
  bool rewind(bool loop);

  // Declared before the decoder, which reads from it until it is closed.
  std::unique_ptr<Source> source_;
  File file_;
  // None when the decoder gives what the device takes.
  Conversion conversion_;
  int frameBytes_;
  std::vector<float> decoded_;
  std::size_t bytes_;
  bool decodedSinceStart_ = false;
  bool flushed_ = false;
};

}  // namespace desktop
