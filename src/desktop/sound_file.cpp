#include "desktop/sound_file.h"

#include <utility>
#include <vector>

namespace desktop {
namespace {

// What the decoder reads at a time from the disk. It asks for an mp3 frame's few hundred bytes
// at a time, and each ask would otherwise be a call into the system: a tenth of what a still
// game spends on its music.
constexpr std::size_t kReadAhead = 64 << 10;

// The frames of one mp3 frame: a fortieth of a second.
constexpr sf_count_t kFramesAPiece = 1152;

// The music and the loops come at the device's rate, and so skip a conversion that would cost
// the idle game as much again as their decoding.
bool decodesAsTheDeviceTakes(const SF_INFO& info, const SoundFormat& device) {
  return info.samplerate == device.rate && info.channels == device.channels &&
         device.samples == AUDIO_S16SYS;
}

}  // namespace

// The sound's file, read through a buffer of its own.
class SoundFile::Source {
  using OpenFile = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

 public:
  static std::unique_ptr<Source> open(const std::filesystem::path& file) {
    OpenFile opened(std::fopen(file.c_str(), "rb"), std::fclose);
    if (!opened || std::setvbuf(opened.get(), nullptr, _IOFBF, kReadAhead) != 0) return {};
    return std::unique_ptr<Source>(new Source(std::move(opened)));
  }

  // Reading it as libsndfile reads a file of its own.
  SNDFILE* decode(SF_INFO& info) { return sf_open_virtual(&calls_, SFM_READ, &info, this); }

 private:
  explicit Source(OpenFile file) : file_(std::move(file)) {}

  static std::FILE* of(void* source) { return static_cast<Source*>(source)->file_.get(); }

  static sf_count_t length(void* source) {
    std::FILE* file = of(source);
    const long at = std::ftell(file);
    if (at < 0 || std::fseek(file, 0, SEEK_END) != 0) return -1;
    const long end = std::ftell(file);
    return std::fseek(file, at, SEEK_SET) == 0 ? end : -1;
  }

  static sf_count_t seek(sf_count_t offset, int whence, void* source) {
    std::FILE* file = of(source);
    return std::fseek(file, static_cast<long>(offset), whence) == 0 ? std::ftell(file) : -1;
  }

  static sf_count_t read(void* into, sf_count_t bytes, void* source) {
    return static_cast<sf_count_t>(
        std::fread(into, 1, static_cast<std::size_t>(bytes), of(source)));
  }

  static sf_count_t tell(void* source) { return std::ftell(of(source)); }

  OpenFile file_;
  // libsndfile takes them as something it may change.
  SF_VIRTUAL_IO calls_{length, seek, read, nullptr, tell};
};

SoundFile::SoundFile(std::unique_ptr<Source> source, File file, Conversion conversion, int channels,
                     int frameBytes, std::size_t bytes)
    : source_(std::move(source)),
      file_(std::move(file)),
      conversion_(std::move(conversion)),
      frameBytes_(frameBytes),
      decoded_(conversion_ ? kFramesAPiece * channels : 0),
      bytes_(bytes) {}

SoundFile::SoundFile(SoundFile&&) noexcept = default;
SoundFile& SoundFile::operator=(SoundFile&&) noexcept = default;
SoundFile::~SoundFile() = default;

std::optional<SoundFile> SoundFile::open(const std::filesystem::path& file,
                                         const SoundFormat& device) {
  std::unique_ptr<Source> source = Source::open(file);
  if (!source) return {};
  SF_INFO info{};
  File opened(source->decode(info));
  if (!opened || info.channels <= 0 || info.samplerate <= 0 || info.frames <= 0) return {};
  const sf_count_t frames = (info.frames * device.rate + info.samplerate - 1) / info.samplerate;
  const auto bytes = static_cast<std::size_t>(frames) * device.frameBytes();
  if (decodesAsTheDeviceTakes(info, device)) {
    // A decoded peak that overshoots is clipped rather than wrapped round.
    sf_command(opened.get(), SFC_SET_CLIPPING, nullptr, SF_TRUE);
    SoundFile sound(std::move(source), std::move(opened), nullptr, info.channels,
                    device.frameBytes(), bytes);
    // Whether it decodes at all is known from its first frame; the start is found again exactly.
    std::vector<short> first(info.channels);
    if (sf_readf_short(sound.file_.get(), first.data(), 1) != 1) return {};
    if (sf_seek(sound.file_.get(), 0, SEEK_SET) != 0) return {};
    return sound;
  }
  // Read as floating point, which the conversion clips where a decoded peak overshoots, rather
  // than letting it wrap round.
  Conversion conversion(SDL_NewAudioStream(AUDIO_F32SYS, info.channels, info.samplerate,
                                           device.samples, device.channels, device.rate));
  if (!conversion) return {};
  SoundFile sound(std::move(source), std::move(opened), std::move(conversion), info.channels,
                  device.frameBytes(), bytes);
  if (!sound.decodeMore(false)) return {};
  return sound;
}

std::size_t SoundFile::read(std::span<std::uint8_t> out, bool loop) {
  if (!conversion_) return readDirect(out, loop);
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

std::size_t SoundFile::readDirect(std::span<std::uint8_t> out, bool loop) {
  const auto wanted = static_cast<sf_count_t>(out.size() / frameBytes_);
  sf_count_t frames = 0;
  while (frames < wanted) {
    auto* at = reinterpret_cast<short*>(out.data() + frames * frameBytes_);
    if (const sf_count_t got = sf_readf_short(file_.get(), at, wanted - frames); got > 0) {
      decodedSinceStart_ = true;
      frames += got;
    } else if (!rewind(loop)) {
      break;
    }
  }
  return static_cast<std::size_t>(frames * frameBytes_);
}

bool SoundFile::rewind(bool loop) {
  // A sound that gave nothing since its start would loop for ever without a sample.
  if (!loop || !decodedSinceStart_ || sf_seek(file_.get(), 0, SEEK_SET) != 0) return false;
  decodedSinceStart_ = false;
  return true;
}

bool SoundFile::decodeMore(bool loop) {
  const int channels = static_cast<int>(decoded_.size() / kFramesAPiece);
  if (const sf_count_t frames = sf_readf_float(file_.get(), decoded_.data(), kFramesAPiece)) {
    decodedSinceStart_ = true;
    const auto bytes = static_cast<int>(frames * channels * sizeof(float));
    return SDL_AudioStreamPut(conversion_.get(), decoded_.data(), bytes) == 0;
  }
  if (rewind(loop)) return decodeMore(loop);
  if (flushed_) return false;
  flushed_ = true;
  return SDL_AudioStreamFlush(conversion_.get()) == 0 &&
         SDL_AudioStreamAvailable(conversion_.get()) > 0;
}

}  // namespace desktop
