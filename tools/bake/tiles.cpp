/*
 * Turns texture swatches into tiles that repeat without a seam. Each swatch is rendered and then
 * blended with itself shifted by half its size, first sideways and then up and down, so that what
 * meets at the borders was adjacent in the middle.
 */
#include "bake/tiles.h"

#include <cmath>

#include "bake/drawing.h"
#include "bake/image_formats.h"

namespace bake {
namespace {

// 1 at either edge, falling to 0 an eighth of the way in.
float nearnessToEdge(int position, int length) {
  // For a length of 257, position 0 gives 1, position 16 gives 0.875 * 4 - 3 = 0.5, and position
  // 32 gives 0.
  return std::max(0.0F, std::abs(2.0F * position / (length - 1) - 1) * 4 - 3);
}

// Fades two opposite edges into the middle of the swatch, which continues across them.
Image withEdgesJoined(const Image& swatch, bool sideways) {
  const int width = swatch.width();
  const int height = swatch.height();
  Image tile(width, height);
  const auto from = swatch.bytes();
  const auto to = tile.bytes();
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const int here = y * width + x;
      // Half the swatch away, wrapping round: at width 8, x 0 takes from 4 and x 7 from 3, which
      // are neighbours.
      const int opposite =
          sideways ? y * width + (x + width / 2) % width : (y + height / 2) % height * width + x;
      const float share = sideways ? nearnessToEdge(x, width) : nearnessToEdge(y, height);
      for (int channel = 0; channel < Image::kChannels; ++channel) {
        const float own = from[here * Image::kChannels + channel];
        const float other = from[opposite * Image::kChannels + channel];
        to[here * Image::kChannels + channel] = std::lround(std::lerp(own, other, share));
      }
    }
  }
  // The bytes were written directly, so cairo must be told before it uses the surface again.
  cairo_surface_mark_dirty(tile.surface());
  return tile;
}

}  // namespace

Recipes tileRecipes(const Sources& art) {
  const Path folder = "kit/tex";
  Recipes recipes;
  for (const Path& file : filesUnder(art.folder() / folder)) {
    if (file.extension() != ".svg") continue;
    const Path source = folder / file;
    const Path tile = Path(source).replace_extension(".png");
    const auto make = [&art, source, tile] {
      const Image swatch = Drawing(art.expanded(source)).render(1);
      // The second pass keeps the sideways join, as it only mixes rows that already meet at left
      // and right.
      return encode(withEdgesJoined(withEdgesJoined(swatch, true), false), tile);
    };
    recipes.push_back({tile, [&art, source] { return art.fingerprint(source); }, make});
  }
  return recipes;
}

}  // namespace bake
