/*
 * Checks that a JPEG written by the bake's encode is cut into stripes that cover its height
 * without gaps, and that decodePicture then gives the very bytes that TurboJPEG gives for the
 * picture decoded in one piece. The same picture is compared at full, half and eighth size. JPEGs
 * that offer no stripes are tried as well, and the intact one among them must still decode.
 */
#include <gtest/gtest.h>
#include <turbojpeg.h>

#include <numeric>

#include "bake/image_formats.h"
#include "desktop/jpeg_stripes.h"
#include "desktop/picture_files.h"
#include "engine/files.h"
#include "support/test_machine.h"

namespace bake {
namespace {

// Detail in every block, so that a stripe put in the wrong rows or decoded from the wrong data
// cannot pass for the right one; a size that is no multiple of a block.
Image pattern(int width, int height) {
  Image image(width, height);
  const auto bytes = image.bytes();
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      std::uint8_t* pixel = &bytes[(static_cast<std::size_t>(y) * width + x) * Image::kChannels];
      // The casts keep the low eight bits, so the colours wrap instead of saturating: x = 40, y =
      // 0 gives 280, stored as 24.
      pixel[0] = static_cast<std::uint8_t>(x * 7 + y);
      pixel[1] = static_cast<std::uint8_t>((x ^ y) * 3);
      pixel[2] = static_cast<std::uint8_t>(y * 5 - x);
      pixel[3] = 255;
    }
  }
  return image;
}

std::vector<std::uint8_t> decodedWhole(const std::string& jpeg, int shrink) {
  using Codec = std::unique_ptr<void, decltype(&tjDestroy)>;
  const Codec codec(tjInitDecompress(), tjDestroy);
  int width = 0;
  int height = 0;
  int unused = 0;
  const auto* bytes = reinterpret_cast<const unsigned char*>(jpeg.data());
  tjDecompressHeader3(codec.get(), bytes, jpeg.size(), &width, &height, &unused, &unused);
  // A shrunken side is rounded up, as TurboJPEG scales it: 1001 by 643 becomes 501 by 322 at a
  // half and 126 by 81 at an eighth. TurboJPEG picks its scale from the size asked for.
  width = (width + shrink - 1) / shrink;
  height = (height + shrink - 1) / shrink;
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height * 4);
  EXPECT_EQ(
      tjDecompress2(codec.get(), bytes, jpeg.size(), pixels.data(), width, 0, height, TJPF_RGBA, 0),
      0);
  return pixels;
}

// What the bake writes, the game decodes a stripe a thread, exactly as it would decode it whole.
TEST(JpegStripes, DecodeAsTheWholePictureDoes) {
  const support::TemporaryDirectory folder;
  const std::string jpeg = encode(pattern(1001, 643), "pattern.jpg", 95);
  const auto stripes = desktop::stripesOf(jpeg);
  ASSERT_EQ(stripes.size(), 8U);
  int rows = 0;
  for (const desktop::JpegStripe& stripe : stripes) {
    // Each stripe must start on the row where the one before it ended, so a gap, an overlap or a
    // wrong order fails here.
    EXPECT_EQ(stripe.top, rows);
    rows += stripe.height;
  }
  EXPECT_EQ(rows, 643);

  const auto file = folder.path() / "pattern.jpg";
  engine::writeFileAtomically(file, jpeg);
  for (const int shrink : {1, 2, 8}) {
    SCOPED_TRACE(shrink);
    desktop::Bitmap bitmap;
    ASSERT_TRUE(desktop::decodePicture(file, shrink, bitmap));
    EXPECT_EQ(bitmap.bytes, decodedWhole(jpeg, shrink));
  }
}

TEST(JpegStripes, NoneInAJpegThatCannotBeCut) {
  const std::string striped = encode(pattern(600, 400), "pattern.jpg", 90);
  desktop::Bitmap bitmap;
  bitmap.reshape(600, 400);
  const support::TemporaryDirectory folder;
  desktop::writeJpeg(bitmap, folder.path() / "plain.jpg");
  const std::string plain = engine::readFile(folder.path() / "plain.jpg").value_or("");
  ASSERT_FALSE(plain.empty());
  const struct {
    const char* what;
    std::string jpeg;
  } cases[] = {
      {"no restart markers", plain},
      {"cut short", striped.substr(0, striped.size() / 2)},
      {"no picture at all", "not a picture"},
      {"empty", ""},
  };
  for (const auto& [what, jpeg] : cases) {
    EXPECT_TRUE(desktop::stripesOf(jpeg).empty()) << what;
  }
  desktop::Bitmap decoded;
  // Having no stripes is no failure: the plain JPEG still has to come out at its full width.
  EXPECT_TRUE(desktop::decodePicture(folder.path() / "plain.jpg", 1, decoded));
  EXPECT_EQ(decoded.width, 600);
}

}  // namespace
}  // namespace bake
