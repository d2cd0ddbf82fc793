#include "desktop/typesetter.h"

#include <algorithm>
#include <cmath>

#include "engine/strings.h"

namespace desktop {
namespace {

// Everything is measured at this size and scaled, so that rounding to pixels moves no word.
constexpr int kReferenceSize = 200;
constexpr std::size_t kMostFonts = 32;
constexpr std::size_t kMostWidths = 8192;
constexpr int kWidestLine = 8192;

float scaleOf(const engine::Text& text) {
  return static_cast<float>(text.fontSize) / kReferenceSize;
}

}  // namespace

Typesetter::Typesetter(const std::filesystem::path& resources)
    : fontFile_(resources / "fonts/game.otf"), boldFontFile_(resources / "fonts/game-bold.otf") {
  if (TTF_Init() != 0 || !font(kReferenceSize, false)) throwSdlError("cannot load " + fontFile_);
  if (!font(kReferenceSize, true)) throwSdlError("cannot load " + boldFontFile_);
}

Typesetter::~Typesetter() {
  fonts_.clear();
  TTF_Quit();
}

// A font of one point at 72 dots an inch is a pixel high, so the dots an inch give the size in
// 72ths of a pixel. A size rounded to whole pixels would make a line at 10.5 pixels five percent
// wider than it was measured, and spill out of its box; rounded down to a 72th, it never is wider.
TTF_Font* Typesetter::font(float pixelSize, bool bold) {
  constexpr float kDotsForAPixel = 72;
  const auto dots = static_cast<unsigned>(std::max(1.0F, std::floor(pixelSize * kDotsForAPixel)));
  // Dragging the window's edge goes through a great many sizes.
  if (fonts_.size() > kMostFonts) fonts_.clear();
  auto& font = fonts_[{dots, bold}];
  if (!font) {
    font.reset(TTF_OpenFontDPI((bold ? boldFontFile_ : fontFile_).c_str(), 1, dots, dots));
    if (font) TTF_SetFontHinting(font.get(), TTF_HINTING_LIGHT_SUBPIXEL);
  }
  return font.get();
}

float Typesetter::widthOf(const std::string& words, const engine::Text& style) {
  if (referenceWidths_.size() > kMostWidths) referenceWidths_.clear();
  const auto [known, isNew] = referenceWidths_.try_emplace((style.bold ? "b" : "r") + words, 0);
  if (isNew) TTF_SizeUTF8(font(kReferenceSize, style.bold), words.c_str(), &known->second, nullptr);
  return static_cast<float>(known->second) * scaleOf(style);
}

void Typesetter::breakParagraph(std::string_view paragraph, const engine::Text& style,
                                std::vector<TextLine>& lines) {
  const float space = widthOf(" ", style);
  lines.emplace_back();
  for (const std::string_view piece : engine::split(paragraph, ' ')) {
    const std::string word(piece);
    const float width = widthOf(word, style);
    TextLine& line = lines.back();
    if (line.words.empty()) {
      line = {word, width};
    } else if (style.box.width > 0 && line.width + space + width > style.box.width) {
      lines.push_back({word, width});
    } else {
      line.words.append(" ").append(word);
      line.width += space + width;
    }
  }
}

std::vector<TextLine> Typesetter::breakLines(const engine::Text& text) {
  std::vector<TextLine> lines;
  const std::string_view words = text.words;
  for (std::size_t start = 0; start <= words.size();) {
    const std::size_t end = std::min(words.find('\n', start), words.size());
    breakParagraph(words.substr(start, end - start), text, lines);
    start = end + 1;
  }
  return lines;
}

float Typesetter::lineHeight(const engine::Text& text) {
  return static_cast<float>(TTF_FontHeight(font(kReferenceSize, false))) * scaleOf(text);
}

engine::Size Typesetter::measure(const engine::Text& text) {
  engine::Size size;
  for (const TextLine& line : breakLines(text)) {
    size = {std::max(size.width, line.width), size.height + lineHeight(text)};
  }
  return size;
}

bool Typesetter::rasterise(const std::string& line, float pixelSize, bool bold, Bitmap& bitmap) {
  TTF_Font* face = font(pixelSize, bold);
  int width = 0;
  if (!face || TTF_SizeUTF8(face, line.c_str(), &width, nullptr) != 0 || width > kWidestLine) {
    return false;
  }
  const Surface surface(TTF_RenderUTF8_Blended(face, line.c_str(), {255, 255, 255, 255}));
  if (!surface) return false;
  bitmap.reshape(surface->w, surface->h);
  return SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels,
                           surface->pitch, SDL_PIXELFORMAT_RGBA32, bitmap.bytes.data(),
                           bitmap.pitch()) == 0;
}

}  // namespace desktop
