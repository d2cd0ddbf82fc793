#pragma once

#include <string>

#include "bake/files.h"
#include "bake/image.h"

namespace bake {

// Of 100. With colour at full resolution, this leaves no seam where an overlay meets its view.
inline constexpr int kJpegQuality = 90;

// As a JPEG or a PNG, by the name's extension.
std::string encode(const Image& image, const Path& name, int jpegQuality = kJpegQuality);

Image decode(const Path& file);

}  // namespace bake
