#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

#include "desktop/bitmap.h"
#include "desktop/picture_files.h"

namespace desktop {

// What a picture is decoded from to be drawn at its size: the file, or its half-size copy.
struct Decoding {
  std::string key;
  std::filesystem::path file;
  // What is left to do after the copy was chosen.
  int shrink = 1;
  PictureInfo source;

  std::size_t bytesToDecode() const {
    const int scale = source.isOpaque ? shrink : 1;
    return std::size_t{Bitmap::kBytesPerPixel} * ((source.width + scale - 1) / scale) *
           ((source.height + scale - 1) / scale);
  }
};

}  // namespace desktop
