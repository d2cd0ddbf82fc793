/*
 * Renders SVG text through librsvg. A Drawing parses the text once, may then be given a style
 * sheet, and renders to an image at any scale; errors from the library become failures with a
 * one-line message.
 */
#include "bake/drawing.h"

#include <librsvg/rsvg.h>

#include <cmath>

namespace bake {
namespace {

template <typename Object>
using Owned = std::unique_ptr<Object, void (*)(void*)>;

void failOn(GError* error) {
  if (error == nullptr) return;
  // Copied first, as the message is freed with the error.
  const std::string message = error->message;
  g_error_free(error);
  fail("{}", message.substr(0, message.find('\n')));
}

RsvgHandle* parse(const std::string& svg, const Path& folder) {
  // The stream only borrows the text, which is fine because it is read to its end before parse
  // returns.
  const Owned<GInputStream> stream(
      g_memory_input_stream_new_from_data(svg.data(), svg.size(), nullptr), g_object_unref);
  // This file need not exist: it only gives the folder from which relative links are resolved.
  const Owned<GFile> base(g_file_new_for_path((folder / "drawing.svg").c_str()), g_object_unref);
  GError* error = nullptr;
  RsvgHandle* handle = rsvg_handle_new_from_stream_sync(stream.get(), base.get(),
                                                        RSVG_HANDLE_FLAGS_NONE, nullptr, &error);
  failOn(error);
  return handle;
}

}  // namespace

Drawing::Drawing(const std::string& svg, const Path& folder)
    : handle_(parse(svg, folder), g_object_unref) {}

Drawing& Drawing::style(const std::string& css) {
  GError* error = nullptr;
  rsvg_handle_set_stylesheet(handle_.get(), reinterpret_cast<const guint8*>(css.data()), css.size(),
                             &error);
  failOn(error);
  return *this;
}

engine::Size Drawing::size() const {
  double width = 0;
  double height = 0;
  if (!rsvg_handle_get_intrinsic_size_in_pixels(handle_.get(), &width, &height)) {
    fail("the drawing has no width and height");
  }
  return {float(width), float(height)};
}

Image Drawing::render(float scale) const {
  const auto [width, height] = size();
  // Rounded to whole pixels: a width of 100.4 at scale 2 becomes 201.
  Image image(std::lround(width * scale), std::lround(height * scale));
  const Pen pen = image.pen();
  // The pen does the scaling, so the viewport stays in the drawing's own units.
  cairo_scale(pen.get(), scale, scale);
  const RsvgRectangle viewport{0, 0, width, height};
  GError* error = nullptr;
  rsvg_handle_render_document(handle_.get(), pen.get(), &viewport, &error);
  failOn(error);
  return image;
}

}  // namespace bake
