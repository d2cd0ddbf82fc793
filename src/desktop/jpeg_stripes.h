#pragma once

// A JPEG whose restart markers fall at the starts of rows of blocks holds stripes that decode
// independently of one another, so that one picture can be decoded by several threads at once.

#include <string>
#include <string_view>
#include <vector>

namespace desktop {

struct JpegStripe {
  // A JPEG of its own: the picture's header, with the stripe's height, and the stripe's data.
  std::string jpeg;
  int top = 0;  // in pixels of the whole picture
  int height = 0;
};

// The stripes, top first; none for a JPEG that cannot be cut so: one with no restart markers, or
// with markers inside a row of blocks, a progressive one, or one whose colours are subsampled and
// so blended across the cut.
std::vector<JpegStripe> stripesOf(std::string_view jpeg);

}  // namespace desktop
