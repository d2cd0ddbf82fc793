#pragma once

#include <string>

#include "bake/files.h"
#include "bake/image.h"

namespace bake {

// As a JPEG or a PNG, by the name's extension.
std::string encode(const Image& image, const Path& name);

Image decode(const Path& file);

}  // namespace bake
