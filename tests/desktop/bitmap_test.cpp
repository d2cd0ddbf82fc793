/*
 * Runs premultiply over a picture with the colour rising along each row and the alpha from row to
 * row, then checks it against integer arithmetic.
 */
#include "desktop/bitmap.h"

#include <gtest/gtest.h>

namespace desktop {
namespace {

// Every colour with every alpha, each channel with a colour of its own.
TEST(BitmapTest, PremultipliesEveryColourByEveryAlphaRounded) {
  Bitmap bitmap;
  bitmap.reshape(256, 256);
  const auto colours = [](int colour) {
    // Each formula takes on all 256 values, so no channel misses one: 10 gives 10, 245 and 80.
    return std::array<int, 3>{colour, 255 - colour, colour ^ 0x5A};
  };
  for (int alpha = 0; alpha < 256; ++alpha) {
    for (int colour = 0; colour < 256; ++colour) {
      std::uint8_t* pixel = &bitmap.bytes[(alpha * 256 + colour) * Bitmap::kBytesPerPixel];
      const auto channels = colours(colour);
      std::copy(channels.begin(), channels.end(), pixel);
      pixel[3] = static_cast<std::uint8_t>(alpha);
    }
  }
  bitmap.premultiply();
  for (int alpha = 0; alpha < 256; ++alpha) {
    for (int colour = 0; colour < 256; ++colour) {
      const std::uint8_t* pixel = &bitmap.bytes[(alpha * 256 + colour) * Bitmap::kBytesPerPixel];
      const auto channels = colours(colour);
      for (int channel = 0; channel < 3; ++channel) {
        // Adding 127 rounds to the nearest: 3 at alpha 128 is 384 / 255, about 1.5, and (384 +
        // 127) / 255 gives 2.
        ASSERT_EQ(pixel[channel], (channels[channel] * alpha + 127) / 255)
            << "colour " << channels[channel] << ", alpha " << alpha;
      }
      ASSERT_EQ(pixel[3], alpha);
    }
  }
}

}  // namespace
}  // namespace desktop
