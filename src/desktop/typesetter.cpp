#include "desktop/typesetter.h"

#include <algorithm>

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

TTF_Font* Typesetter::font(int pixelSize, bool bold) {
  // Dragging the window's edge goes through a great many sizes.
  if (fonts_.size() > kMostFonts) fonts_.clear();
  auto& font = fonts_[{pixelSize, bold}];
  if (!font) {
    font.reset(TTF_OpenFont((bold ? boldFontFile_ : fontFile_).c_str(), pixelSize));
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

bool Typesetter::rasterise(const std::string& line, int pixelSize, bool bold, Bitmap& bitmap) {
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
