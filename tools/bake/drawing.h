#pragma once

#include <memory>
#include <string>

#include "bake/files.h"
#include "bake/image.h"

struct _RsvgHandle;

namespace bake {

// Pictures are baked at this many pixels to the point.
inline constexpr float kBakedScale = 2;

// A parsed SVG document. Sizes and places are in points.
class Drawing {
 public:
  // The bitmaps that it names are looked for in the folder.
  explicit Drawing(const std::string& svg, const Path& folder = {});

  // Lays a style sheet over the document's own.
  Drawing& style(const std::string& css);

  engine::Size size() const;

  Image render(float scale) const;

 private:
  std::unique_ptr<_RsvgHandle, void (*)(void*)> handle_;
};

}  // namespace bake
