#include "desktop/sound_file.h"

#include <utility>

namespace desktop {
namespace {

// The frames of one mp3 frame: a fortieth of a second.
constexpr sf_count_t kFramesAPiece = 1152;

}  // namespace

SoundFile::SoundFile(File file, Conversion conversion, int channels, std::size_t bytes)
    : file_(std::move(file)),
      conversion_(std::move(conversion)),
      decoded_(kFramesAPiece * channels),
      bytes_(bytes) {}

std::optional<SoundFile> SoundFile::open(const std::filesystem::path& file,
                                         const SoundFormat& device) {
  SF_INFO info{};
  File opened(sf_open(file.c_str(), SFM_READ, &info));
  if (!opened || info.channels <= 0 || info.samplerate <= 0 || info.frames <= 0) return {};
  // Read as floating point, which the conversion clips where a decoded peak overshoots, rather
  // than letting it wrap round.
  Conversion conversion(SDL_NewAudioStream(AUDIO_F32SYS, info.channels, info.samplerate,
                                           device.samples, device.channels, device.rate));
  if (!conversion) return {};
  const sf_count_t frames = (info.frames * device.rate + info.samplerate - 1) / info.samplerate;
  SoundFile sound(std::move(opened), std::move(conversion), info.channels,
                  static_cast<std::size_t>(frames) * device.frameBytes());
  if (!sound.decodeMore(false)) return {};
  return sound;
}

std::size_t SoundFile::read(std::span<std::uint8_t> out, bool loop) {
  std::size_t written = 0;
  while (written < out.size()) {
    const int got = SDL_AudioStreamGet(conversion_.get(), out.data() + written,
                                       static_cast<int>(out.size() - written));
    if (got < 0) break;
    written += got;
    if (written < out.size() && !decodeMore(loop)) break;
  }
  return written;
}

bool SoundFile::decodeMore(bool loop) {
  const int channels = static_cast<int>(decoded_.size() / kFramesAPiece);
  if (const sf_count_t frames = sf_readf_float(file_.get(), decoded_.data(), kFramesAPiece)) {
    decodedSinceStart_ = true;
    const auto bytes = static_cast<int>(frames * channels * sizeof(float));
    return SDL_AudioStreamPut(conversion_.get(), decoded_.data(), bytes) == 0;
  }
  // A sound that gave nothing since its start would loop for ever without a sample.
  if (loop && decodedSinceStart_ && sf_seek(file_.get(), 0, SEEK_SET) == 0) {
    decodedSinceStart_ = false;
    return decodeMore(loop);
  }
  if (flushed_) return false;
  flushed_ = true;
  return SDL_AudioStreamFlush(conversion_.get()) == 0 &&
         SDL_AudioStreamAvailable(conversion_.get()) > 0;
}

}  // namespace desktop
