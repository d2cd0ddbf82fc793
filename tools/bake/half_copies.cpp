#include "bake/half_copies.h"

#include "bake/image_formats.h"

namespace bake {
namespace {

// A JPEG that is decoded, halved and saved again loses more than it did the first time. At this
// quality the copy stays as close to the full picture shrunk as the eye can tell, and decodes in
// half the time that shrinking the full one takes.
constexpr int kCopyQuality = 95;

}  // namespace

std::string halfCopyOf(const std::string& resource) {
  return "half/" + resource;
}

Recipes halfCopyRecipes(const Recipes& recipes, const Oven& oven) {
  Recipes copies;
  for (const Recipe& full : recipes) {
    if (!full.resource.ends_with(".jpg") && !full.resource.ends_with(".png")) continue;
    const std::string resource = halfCopyOf(full.resource);
    copies.push_back({resource,
                      [&oven, full] {
                        return fmt::format("{} {}", oven.placeOf(full).filename().string(),
                                           kCopyQuality);
                      },
                      [&oven, full, resource] {
                        return encode(decode(oven.bake(full)).halved(), resource, kCopyQuality);
                      }});
  }
  return copies;
}

}  // namespace bake
