#pragma once

// JPEG and PNG files, told apart by their content.

#include <filesystem>
#include <optional>

#include "desktop/bitmap.h"

namespace desktop {

struct PictureInfo {
  int width = 0;
  int height = 0;
  bool isOpaque = false;
};

// Nothing for a file that is no picture, or one too large to be meant for this screen.
std::optional<PictureInfo> probePicture(const std::filesystem::path& file);

// A JPEG is shrunk by `shrink` (1, 2, 4 or 8) as it is decoded, which is most of the saving.
// A PNG comes at full size.
bool decodePicture(const std::filesystem::path& file, int shrink, Bitmap& bitmap);

bool writeJpeg(const Bitmap& bitmap, const std::filesystem::path& file);
bool writePng(const Bitmap& bitmap, const std::filesystem::path& file);

}  // namespace desktop
