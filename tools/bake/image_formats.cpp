#include "bake/image_formats.h"

#include <turbojpeg.h>

namespace bake {
namespace {

// With colour at full resolution, this leaves no seam where an overlay meets its view.
constexpr int kJpegQuality = 90;
constexpr int kJpegSampling = TJSAMP_444;

using Codec = std::unique_ptr<void, decltype(&tjDestroy)>;

std::string encodeJpeg(const Image& image) {
  const Codec codec(tjInitCompress(), tjDestroy);
  unsigned long size = tjBufSize(image.width(), image.height(), kJpegSampling);
  std::string content(size, '\0');
  auto* start = reinterpret_cast<unsigned char*>(content.data());
  if (tjCompress2(codec.get(), image.bytes().data(), image.width(), 0, image.height(), TJPF_BGRA,
                  &start, &size, kJpegSampling, kJpegQuality,
                  TJFLAG_NOREALLOC | TJFLAG_ACCURATEDCT) != 0) {
    fail("{}", tjGetErrorStr2(codec.get()));
  }
  content.resize(size);
  return content;
}

std::string encodePng(const Image& image) {
  const auto append = [](void* content, const unsigned char* data, unsigned size) {
    static_cast<std::string*>(content)->append(reinterpret_cast<const char*>(data), size);
    return CAIRO_STATUS_SUCCESS;
  };
  std::string content;
  const cairo_status_t status =
      cairo_surface_write_to_png_stream(image.surface(), append, &content);
  if (status != CAIRO_STATUS_SUCCESS) fail("{}", cairo_status_to_string(status));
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

std::string encode(const Image& image, const Path& name) {
  if (name.extension() == ".jpg") return encodeJpeg(image);
  if (name.extension() == ".png") return encodePng(image);
  fail("{} is neither .jpg nor .png", name.string());
}

Image decode(const Path& file) {
  if (file.extension() == ".jpg") return decodeJpeg(load(file));
  return Image(cairo_image_surface_create_from_png(file.c_str()));
}

}  // namespace bake
