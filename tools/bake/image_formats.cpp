#include "bake/image_formats.h"

#include <jpeglib.h>
#include <png.h>
#include <turbojpeg.h>

#include <csetjmp>
#include <cstdlib>
#include <memory>
#include <vector>

namespace bake {
namespace {

using Codec = std::unique_ptr<void, decltype(&tjDestroy)>;

// Stripes of a JPEG, parted by restart markers, that the game decodes on several threads at once.
constexpr int kJpegStripes = 8;
// A row of blocks, with every colour in full.
constexpr int kJpegBlockRows = 8;

struct JpegErrors {
  jpeg_error_mgr manager;
  std::jmp_buf escape;
  char message[JMSG_LENGTH_MAX];
};

[[noreturn]] void escapeFromJpeg(j_common_ptr codec) {
  auto* errors = reinterpret_cast<JpegErrors*>(codec->err);
  (*codec->err->format_message)(codec, errors->message);
  std::longjmp(errors->escape, 1);
}

// Every colour in full, since the stripes must not blend across their edges, and the exact
// transform. No objects with destructors may live here, since the codec leaves by longjmp on an
// error; `out` is the codec's to allocate and the caller's to free.
bool compressJpeg(const std::uint8_t* pixels, int width, int height, int quality,
                  unsigned char** out, unsigned long* size, JpegErrors& errors) {
  jpeg_compress_struct codec{};
  codec.err = jpeg_std_error(&errors.manager);
  errors.manager.error_exit = escapeFromJpeg;
  if (setjmp(errors.escape) != 0) {
    jpeg_destroy_compress(&codec);
    return false;
  }
  jpeg_create_compress(&codec);
  jpeg_mem_dest(&codec, out, size);
  codec.image_width = static_cast<JDIMENSION>(width);
  codec.image_height = static_cast<JDIMENSION>(height);
  codec.input_components = 4;
  codec.in_color_space = JCS_EXT_BGRA;
  jpeg_set_defaults(&codec);
  jpeg_set_quality(&codec, quality, TRUE);
  for (int component = 0; component < codec.num_components; ++component) {
    codec.comp_info[component].h_samp_factor = 1;
    codec.comp_info[component].v_samp_factor = 1;
  }
  codec.dct_method = JDCT_ISLOW;
  codec.optimize_coding = TRUE;
  const int blockRows = (height + kJpegBlockRows - 1) / kJpegBlockRows;
  codec.restart_in_rows = (blockRows + kJpegStripes - 1) / kJpegStripes;
  jpeg_start_compress(&codec, TRUE);
  while (codec.next_scanline < codec.image_height) {
    auto* row = const_cast<JSAMPROW>(pixels + std::size_t{codec.next_scanline} * width * 4);
    jpeg_write_scanlines(&codec, &row, 1);
  }
  jpeg_finish_compress(&codec);
  jpeg_destroy_compress(&codec);
  return true;
}

std::string encodeJpeg(const Image& image, int quality) {
  unsigned char* out = nullptr;
  unsigned long size = 0;
  JpegErrors errors{};
  const bool done = compressJpeg(image.bytes().data(), image.width(), image.height(), quality, &out,
                                 &size, errors);
  const std::unique_ptr<unsigned char, decltype(&std::free)> owned(out, std::free);
  if (!done) fail("{}", errors.message);
  return {reinterpret_cast<const char*>(out), size};
}

// Sub and Up alone: with Average and Paeth as well, the files come out no smaller and take twice
// as long to decode.
constexpr int kPngFilters = PNG_FILTER_SUB | PNG_FILTER_UP;
constexpr int kPngCompression = 9;

// Red, green, blue and alpha, the colours no longer multiplied by alpha, rounded as cairo does.
std::vector<std::uint8_t> straightColours(const Image& image) {
  const auto from = image.bytes();
  std::vector<std::uint8_t> to(from.size());
  for (std::size_t at = 0; at < from.size(); at += Image::kChannels) {
    const int alpha = from[at + 3];
    if (alpha == 0) continue;
    for (std::size_t colour = 0; colour < 3; ++colour) {
      to[at + colour] = std::uint8_t((from[at + 2 - colour] * 255 + alpha / 2) / alpha);
    }
    to[at + 3] = std::uint8_t(alpha);
  }
  return to;
}

void appendTo(png_structp png, png_bytep data, png_size_t size) {
  static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<char*>(data), size);
}

// No objects with destructors may live here, since libpng leaves by longjmp on an error.
bool writePng(png_structp png, png_infop info, const std::uint8_t* pixels, int width, int height,
              std::string& content) {
  if (setjmp(png_jmpbuf(png)) != 0) return false;
  png_set_write_fn(png, &content, appendTo, [](png_structp) {});
  png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_set_filter(png, PNG_FILTER_TYPE_BASE, kPngFilters);
  png_set_compression_level(png, kPngCompression);
  png_write_info(png, info);
  for (int row = 0; row < height; ++row) {
    png_write_row(png, pixels + std::size_t(row) * width * Image::kChannels);
  }
  png_write_end(png, nullptr);
  return true;
}

std::string encodePng(const Image& image) {
  const std::vector<std::uint8_t> pixels = straightColours(image);
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  std::string content;
  const bool written =
      info && writePng(png, info, pixels.data(), image.width(), image.height(), content);
  png_destroy_write_struct(&png, &info);
  if (!written) fail("libpng could not write the picture");
  return content;
}

Image decodeJpeg(const std::string& content) {
  const Codec codec(tjInitDecompress(), tjDestroy);
  const auto* start = reinterpret_cast<const unsigned char*>(content.data());
  int width = 0;
  int height = 0;
  int unused = 0;
  tjDecompressHeader3(codec.get(), start, content.size(), &width, &height, &unused, &unused);
  Image image(width, height);
  if (tjDecompress2(codec.get(), start, content.size(), image.bytes().data(), width, 0, height,
                    TJPF_BGRA, 0) != 0) {
    fail("{}", tjGetErrorStr2(codec.get()));
  }
  cairo_surface_mark_dirty(image.surface());
  return image;
}

}  // namespace

std::string encode(const Image& image, const Path& name, int jpegQuality) {
  if (name.extension() == ".jpg") return encodeJpeg(image, jpegQuality);
  if (name.extension() == ".png") return encodePng(image);
  fail("{} is neither .jpg nor .png", name.string());
}

Image decode(const Path& file) {
  if (file.extension() == ".jpg") return decodeJpeg(load(file));
  return Image(cairo_image_surface_create_from_png(file.c_str()));
}

}  // namespace bake
