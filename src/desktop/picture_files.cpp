/*
 * Turns JPEG or PNG content held in memory into RGBA bitmaps, and encodes bitmaps back to disk.
 * Decoding starts from the header, which turns down unusable sizes before the bitmap is shaped,
 * and whose isOpaque flag picks the path: set for a JPEG, clear for a PNG. A large JPEG is tried
 * in stripes on several threads, with one pass over the whole as the fallback.
 */
#include "desktop/picture_files.h"

#include <png.h>
#include <turbojpeg.h>

#include <algorithm>
#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "desktop/jpeg_stripes.h"
#include "desktop/sdl.h"
#include "engine/files.h"

namespace desktop {
namespace {

constexpr int kLongestSide = 4096;
constexpr int kBestQuality = 100;
// Threads that share one picture's stripes: more would mostly wait for one another to start.
constexpr std::size_t kMostStripeDecoders = 4;
// A smaller picture decodes sooner than threads start.
constexpr int kFewestPixelsForStripes = 256 * 256;

using Jpeg = Owned<void, tjDestroy>;

// Not copyable, since two copies would free the same libpng state.
struct Png : png_image {
  Png() : png_image{.version = PNG_IMAGE_VERSION} {}
  Png(const Png&) = delete;
  Png& operator=(const Png&) = delete;
  ~Png() { png_image_free(this); }

  bool open(const std::string& content) {
    return png_image_begin_read_from_memory(this, content.data(), content.size()) != 0;
  }
};

const unsigned char* bytesOf(const std::string& content) {
  return reinterpret_cast<const unsigned char*>(content.data());
}

// Tries PNG first and then JPEG, so empty content fails both and gives nothing.
std::optional<PictureInfo> readHeader(const std::string& content) {
  PictureInfo info;
  if (Png png; png.open(content)) {
    info = {static_cast<int>(png.width), static_cast<int>(png.height)};
  } else {
    int sampling = 0;
    int colours = 0;
    info.isOpaque = true;
    if (tjDecompressHeader3(Jpeg(tjInitDecompress()).get(), bytesOf(content), content.size(),
                            &info.width, &info.height, &sampling, &colours) != 0) {
      return std::nullopt;
    }
  }
  // Sides of at most 4096 keep width times height within 16777216, which fits an int, and an RGBA
  // bitmap within 64 MiB.
  const auto fits = [](int side) { return side > 0 && side <= kLongestSide; };
  return fits(info.width) && fits(info.height) ? std::optional(info) : std::nullopt;
}

// Rounds the height up, as TurboJPEG does when it scales: 1085 rows at shrink 8 give 136. The scan
// limit makes a progressive JPEG with an extreme number of scans fail early.
bool decodeJpeg(std::string_view jpeg, int shrink, int height, unsigned char* rows,
                Bitmap& bitmap) {
  return tjDecompress2(Jpeg(tjInitDecompress()).get(),
                       reinterpret_cast<const unsigned char*>(jpeg.data()), jpeg.size(), rows,
                       bitmap.width, bitmap.pitch(), (height + shrink - 1) / shrink, TJPF_RGBA,
                       TJFLAG_LIMITSCANS) == 0;
}

// Each stripe into its own rows of the bitmap, several at once.
bool decodeStripes(const std::vector<JpegStripe>& stripes, int shrink, Bitmap& bitmap) {
  // Each index is claimed by one thread, so no stripe is decoded twice.
  std::atomic<std::size_t> next = 0;
  std::atomic<bool> failed = false;
  const auto decodeSome = [&] {
    for (std::size_t at = next++; at < stripes.size(); at = next++) {
      const JpegStripe& stripe = stripes[at];
      unsigned char* rows =
          bitmap.bytes.data() + static_cast<std::size_t>(stripe.top / shrink) * bitmap.pitch();
      if (!decodeJpeg(stripe.jpeg, shrink, stripe.height, rows, bitmap)) failed = true;
    }
  };
  {
    // Leaving this block joins the helpers, so that `failed` is final when it is read. The calling
    // thread decodes too: four stripes start three helpers.
    std::vector<std::jthread> helpers;
    const std::size_t count = std::min(stripes.size(), kMostStripeDecoders);
    for (std::size_t helper = 1; helper < count; ++helper) helpers.emplace_back(decodeSome);
    decodeSome();
  }
  return !failed;
}

}  // namespace

std::optional<PictureInfo> probePicture(const std::filesystem::path& file) {
  return readHeader(engine::readFile(file).value_or(""));
}

bool decodePicture(const std::filesystem::path& file, int shrink, Bitmap& bitmap) {
  const std::string content = engine::readFile(file).value_or("");
  const auto info = readHeader(content);
  if (!info) return false;

  if (info->isOpaque) {
    bitmap.reshape((info->width + shrink - 1) / shrink, (info->height + shrink - 1) / shrink);
    if (bitmap.width * bitmap.height >= kFewestPixelsForStripes) {
      const std::vector<JpegStripe> stripes = stripesOf(content);
      // With no stripes, or one that fails, the single pass below writes the whole picture again.
      if (!stripes.empty() && decodeStripes(stripes, shrink, bitmap)) return true;
    }
    return decodeJpeg(content, shrink, info->height, bitmap.bytes.data(), bitmap);
  }
  // Opened anew, because readHeader() freed its own. The format is set after opening, which fills
  // in the file's own.
  Png png;
  png.open(content);
  png.format = PNG_FORMAT_RGBA;
  bitmap.reshape(info->width, info->height);
  return png_image_finish_read(&png, nullptr, bitmap.bytes.data(), 0, nullptr) != 0;
}

// The string has room for the worst case, and TJFLAG_NOREALLOC keeps TurboJPEG from replacing
// memory that the string owns. Afterwards `size` is the real length. Alpha is dropped.
bool writeJpeg(const Bitmap& bitmap, const std::filesystem::path& file) {
  unsigned long size = tjBufSize(bitmap.width, bitmap.height, TJSAMP_444);
  std::string content(size, '\0');
  auto* out = reinterpret_cast<unsigned char*>(content.data());
  return tjCompress2(Jpeg(tjInitCompress()).get(), bitmap.bytes.data(), bitmap.width, 0,
                     bitmap.height, TJPF_RGBX, &out, &size, TJSAMP_444, kBestQuality,
                     TJFLAG_NOREALLOC) == 0 &&
         engine::writeFileAtomically(file, {content.data(), size});
}

// The largest size is worked out from the width, height and format, so these are set first.
bool writePng(const Bitmap& bitmap, const std::filesystem::path& file) {
  Png png;
  png.width = bitmap.width;
  png.height = bitmap.height;
  png.format = PNG_FORMAT_RGBA;
  png.flags = PNG_IMAGE_FLAG_FAST;
  std::string content(PNG_IMAGE_PNG_SIZE_MAX(png), '\0');
  png_alloc_size_t size = content.size();
  return png_image_write_to_memory(&png, content.data(), &size, 0, bitmap.bytes.data(), 0,
                                   nullptr) != 0 &&
         engine::writeFileAtomically(file, {content.data(), size});
}

}  // namespace desktop
