/*
 * Draws pictures for a person to look over: one view with numbered boxes on it, or a grid of views
 * shrunk onto one sheet. Both gather their marks as SVG text along the way, and annotate then
 * renders that text in one go and lays it over the finished picture.
 */
#include "bake/review.h"

#include "bake/views.h"

namespace bake {
namespace {

using engine::kScreen;
using engine::Rect;

constexpr int kColumns = 4;
constexpr float kSheetScale = 0.5;
constexpr float kGap = 6;

// The text goes into the markup unescaped, so it must not hold characters such as < or &. The
// callers pass only numbers.
std::string label(float x, float y, std::string_view colour, std::string_view text) {
  return fmt::format(R"(<text x="{}" y="{}" fill="{}">{}</text>)", x, y, colour, text);
}

std::string outline(const Rect& box, std::string_view colour) {
  return fmt::format(R"(<path d="M{} {}H{}V{}H{}z" fill="none" stroke="{}" stroke-width="2"/>)",
                     box.left, box.top, box.right, box.bottom, box.left, colour);
}

// The SVG has the image's own size and is rendered at scale 1, so marks are placed in pixels of
// the image. Labels inherit the black stroke, painted beneath their fill to stand out on any
// background, while outlines set a stroke of their own.
void annotate(Image& image, const std::string& marks) {
  const Drawing drawing(fmt::format(
      R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}" font-family="Cabin"
              font-size="22" font-weight="bold" stroke="black" stroke-width="4"
              paint-order="stroke">{}</svg>)",
      image.width(), image.height(), marks));
  image.draw(drawing.render(1), image.bounds());
}

}  // namespace

Image markedView(const Art& art, const Scene& scene, const Shown& shown) {
  std::string marks;
  for (const auto& [id, resource, box, implied] : scene.overlays) {
    marks += outline(box, "magenta");
    marks += label(box.left + 4, box.bottom - 6, "magenta", std::to_string(id));
  }
  // Tap numbers sit at the top of their boxes and overlay ids at the bottom, so both stay readable
  // where two boxes coincide.
  int row = 0;
  for (const Rect& box : tapRectanglesOf(scene.view)) {
    marks += outline(box, "lime");
    marks += label(box.left + 4, box.top + 20, "lime", std::to_string(++row));
  }
  Image image = drawState(art, scene, shown, 1);
  annotate(image, marks);
  return image;
}

Image contactSheet(const Art& art, const Scenes& scenes, const std::string& area, bool marked) {
  std::vector<const Scene*> chosen;
  for (const Scene& scene : scenes) {
    const Path source = art.folder() / "views" / area / fmt::format("{}.svg", scene.view);
    if (std::filesystem::exists(source)) chosen.push_back(&scene);
  }
  if (chosen.empty()) fail("there are no views in views/{}", area);

  const Rect small = scaled(kScreen, kSheetScale);
  const int count = int(chosen.size());
  // Rounds up, so that a last row that is not full still gets its space: 9 views give (9 + 3) / 4
  // = 3 rows.
  const int rows = (count + kColumns - 1) / kColumns;
  Image sheet(kColumns * (small.width() + kGap), rows * (small.height() + kGap));
  std::string marks;
  for (int index = 0; index < count; ++index) {
    const Scene& scene = *chosen[index];
    const auto [row, column] = std::div(index, kColumns);
    const float left = column * (small.width() + kGap);
    const float top = row * (small.height() + kGap);
    // The view is drawn at full size, marks included, and shrunk as it is laid on the sheet.
    sheet.draw(marked ? markedView(art, scene, {}) : drawState(art, scene, {}, 1),
               {left, top, left + small.width(), top + small.height()});
    marks += label(left + small.width() - 44, top + 22, "white", std::to_string(scene.view));
  }
  annotate(sheet, marks);
  return sheet;
}

}  // namespace bake
