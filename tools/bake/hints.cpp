/*
 * Turns the rows of hints.tsv into recipes for the hint pictures. A row names a view, its
 * overlays, the part to close in on, and optionally a place to ring and an item to show. The
 * recipe's two functions parse the row when the oven calls them, so a cell that makes no sense
 * fails that picture and not the whole table. They hold references to the art, scenes and oven,
 * which must outlive the recipes.
 */
#include "bake/hints.h"

#include <algorithm>
#include <cmath>

#include <fmt/ranges.h>

#include "bake/image_formats.h"
#include "bake/views.h"
#include "main/progress/hint_table.h"

namespace bake {
namespace {

using engine::Point;
using engine::Rect;

// The first entries of the hint table are never shown.
constexpr std::size_t kPlaceholders = 4;

// In points of the hint picture.
constexpr Rect kPicture{0, 0, 450, 280};
constexpr float kSmallestRing = 26;
constexpr float kLargestRing = 90;
constexpr float kPlaqueSize = 124;

// The radius of the ring in its own drawing.
constexpr float kDrawnRing = 50;
constexpr const char* kRingSource = "frames/hint-ring.svg";
constexpr const char* kPlaqueSource = "frames/hint-item.svg";

// A parsed row. It refers to the scene and points into its overlays, so it must not outlive the
// scenes. Both rectangles are in points of the view, and an empty item means no plaque.
struct Hint {
  const Scene& scene;
  std::vector<const Overlay*> overlays;
  Rect closeIn;
  std::optional<Rect> spot;
  std::string item;
};

// The cell's order differs from that of Rect, hence the crossed indices: "10 50 20 40" becomes
// left 10, top 20, right 50, bottom 40. A "-" gives no rectangle.
std::optional<Rect> rectangleIn(const std::string& cell) {
  const auto edges = numbersIn(cell);
  if (edges.empty()) return std::nullopt;
  if (edges.size() != 4 || edges[0] >= edges[1] || edges[2] >= edges[3]) {
    fail("\"{}\" is not left, right, top and bottom", cell);
  }
  return Rect{float(edges[0]), float(edges[2]), float(edges[1]), float(edges[3])};
}

// Grown to the picture's shape and moved back onto the view.
Rect framed(const Rect& part) {
  // The larger ratio wins so that the whole part fits: 225 by 70 needs 0.5 and 0.25, and grows to
  // 225 by 140. The cap below keeps the shape no wider than the view.
  const float needed = std::max(part.width() / kPicture.width(), part.height() / kPicture.height());
  const Rect shape = scaled(kPicture, std::min(needed, engine::kScreen.width() / kPicture.width()));
  // Keeps half the length free on both sides of the centre. With a length of 200 and a limit of
  // 1000, a centre at 50 moves to 100 and one at 980 moves to 900.
  const auto inside = [](float centre, float length, float limit) {
    return std::max(length / 2, std::min(centre, limit - length / 2));
  };
  return Rect::around({inside(part.centre().x, shape.width(), engine::kScreen.width()),
                       inside(part.centre().y, shape.height(), engine::kScreen.height())},
                      shape.size());
}

// Joins what the named overlays imply, then requires the result to be one of the scene's states;
// "-" asks for the empty state. The overlays come back in the scene's order, whatever the cell's,
// and drawPlace draws them in that order.
std::vector<const Overlay*> overlaysIn(const std::string& cell, const Scene& scene) {
  Shown shown;
  for (const double id : numbersIn(cell)) {
    const auto named = std::ranges::find(scene.overlays, id, &Overlay::id);
    if (named == scene.overlays.end()) fail("view {} has no overlay {}", scene.view, id);
    shown.insert(named->implied.begin(), named->implied.end());
  }
  if (!scene.states.contains(shown)) fail("play never shows overlays {} alone", shown);
  std::vector<const Overlay*> overlays;
  for (const Overlay& overlay : scene.overlays) {
    if (shown.contains(overlay.id)) overlays.push_back(&overlay);
  }
  return overlays;
}

// loadTable has made sure of six cells. Without a part to close in on, the whole screen is framed.
Hint parse(const Row& row, const Scenes& scenes) {
  const auto view = numbersIn(row[1]);
  if (view.size() != 1) fail("it needs one view");
  const Scene& scene = sceneOf(scenes, int(view.front()));
  Hint hint{scene, overlaysIn(row[2], scene), framed(rectangleIn(row[3]).value_or(engine::kScreen)),
            rectangleIn(row[4]), row[5] == "-" ? "" : row[5]};
  // Just the centre has to be in sight; the edge of the ring may be cut off.
  if (hint.spot && !hint.closeIn.contains(hint.spot->centre())) fail("its ring is out of sight");
  return hint;
}

// Has to cover each source that compose draws from, or a stale picture would be taken from the
// cache. The row itself is added by hintRecipe. The sizes at the top of this file are in neither,
// so changing them calls for a new kEdition in the oven.
std::string ingredientsOf(const Hint& hint, const Art& art) {
  std::string all = viewRecipe(art, hint.scene).ingredients();
  for (const Overlay* overlay : hint.overlays) {
    all += overlayRecipe(art, hint.scene, *overlay).ingredients();
  }
  if (hint.spot) all += art.fingerprint(kRingSource);
  if (!hint.item.empty()) all += art.fingerprint(kPlaqueSource);
  return all;
}

// Baked pictures are in pixels and overlay boxes in points, hence the scaling. The oven bakes a
// view or overlay here if its cache does not hold it yet.
Image drawPlace(const Hint& hint, const Art& art, const Oven& oven) {
  Image view = decode(oven.bake(viewRecipe(art, hint.scene)));
  for (const Overlay* overlay : hint.overlays) {
    view.draw(decode(oven.bake(overlayRecipe(art, hint.scene, *overlay))),
              scaled(overlay->box, kBakedScale));
  }
  return view;
}

// From points of the view to points of the picture.
Rect inPicture(const Rect& part, const Rect& closeIn) {
  // A centre at 200, 100 in a part that starts at 100, 50 and is 225 wide moves to 100, 50 and is
  // then doubled to 200, 100. One factor does for both axes because framed gave the part the
  // picture's shape.
  const Point centre = part.centre() - Point{closeIn.left, closeIn.top};
  return scaled(Rect::around(centre, part.size()), kPicture.width() / closeIn.width());
}

void stamp(Image& picture, const Drawing& drawing, Point centre, float scale) {
  const Image mark = drawing.render(scale * kBakedScale);
  // On whole pixels the mark is copied one to one instead of being resampled. One 51 pixels wide,
  // centred at 100 points, starts at 174.5, rounded to 175.
  const float left = std::round(centre.x * kBakedScale - mark.width() / 2.0F);
  const float top = std::round(centre.y * kBakedScale - mark.height() / 2.0F);
  picture.draw(mark, {left, top, left + mark.width(), top + mark.height()});
}

Image compose(const Hint& hint, const Art& art, const Oven& oven) {
  Image picture(kPicture.width() * kBakedScale, kPicture.height() * kBakedScale);
  // The whole view is drawn, enlarged so that the chosen part fills the picture; the rest falls
  // outside the surface.
  picture.draw(drawPlace(hint, art, oven),
               scaled(inPicture(engine::kScreen, hint.closeIn), kBakedScale));

  const Rect spot = inPicture(hint.spot.value_or(hint.closeIn), hint.closeIn);
  if (hint.spot) {
    // A little less than half the diagonal, so the ring cuts the corners of the spot. A spot of 60
    // by 80 gets a radius of 42 and the drawing a scale of 0.84; one of 30 by 40 would get 21 and
    // is raised to 26.
    const float radius = std::hypot(spot.width(), spot.height()) * 0.42F;
    stamp(picture, art.open(kRingSource), spot.centre(),
          std::clamp(radius, kSmallestRing, kLargestRing) / kDrawnRing);
  }
  if (!hint.item.empty()) {
    // In the lower corner that is further from the ring.
    const bool onLeft = spot.centre().x > kPicture.centre().x;
    // With the ring at x 300, right of the middle at 225, the plaque's centre is at 62, 218.
    const Point centre{onLeft ? kPlaqueSize / 2 : kPicture.right - kPlaqueSize / 2,
                       kPicture.bottom - kPlaqueSize / 2};
    const Drawing plaque = art.open(kPlaqueSource, hint.item);
    stamp(picture, plaque, centre, kPlaqueSize / plaque.size().width);
  }
  return picture;
}

// The row is copied into both functions, since the table is gone by the time they run. Its text is
// among the ingredients, so editing any cell gives the picture a new name in the cache.
Recipe hintRecipe(const Row& row, const Art& art, const Scenes& scenes, const Oven& oven) {
  const std::string resource = fmt::format("hints/{}.jpg", row[0]);
  return {resource,
          [&, row] { return fmt::format("{} {}", row, ingredientsOf(parse(row, scenes), art)); },
          [&, row, resource] { return encode(compose(parse(row, scenes), art, oven), resource); }};
}

// Throws as soon as the oven asks for the ingredients, which it does before making anything. The
// gap is thus reported as a failure of this picture while the others are baked.
Recipe missingHint(std::string_view name) {
  return {fmt::format("hints/{}.jpg", name), []() -> std::string { fail("hints.tsv has no row"); }};
}

}  // namespace

Recipes hintRecipes(const Art& art, const Scenes& scenes, const Oven& oven) {
  std::set<std::string_view> wanted;
  for (const halden::HintEntry& hint : halden::hintTable().subspan(kPlaceholders)) {
    wanted.insert(hint.img);
  }
  Recipes recipes;
  for (const Row& row : loadTable(art.folder() / "hints.tsv", 6)) {
    // Names are struck off as rows claim them, so a second row for the same picture finds nothing
    // to erase. What is left at the end has no row.
    if (wanted.erase(row[0]) == 0) fail("hints.tsv: {} is no hint's picture, or repeated", row[0]);
    recipes.push_back(hintRecipe(row, art, scenes, oven));
  }
  for (const std::string_view name : wanted) recipes.push_back(missingHint(name));
  return recipes;
}

}  // namespace bake
