#pragma once

#include <SDL_ttf.h>

#include <filesystem>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "desktop/bitmap.h"
#include "desktop/sdl.h"

namespace desktop {

struct TextLine {
  std::string words;
  float width = 0;  // in points
};

// Sets text in the game's one font. Lines break at the same words whatever the window's size.
class Typesetter {
 public:
  explicit Typesetter(const std::filesystem::path& resources);
  Typesetter(const Typesetter&) = delete;
  Typesetter& operator=(const Typesetter&) = delete;
  ~Typesetter();

  std::vector<TextLine> breakLines(const engine::Text& text);
  float lineHeight(const engine::Text& text);
  engine::Size measure(const engine::Text& text);

  // One line in white, at a size in pixels that need not be whole. False when there is nothing
  // to draw.
  bool rasterise(const std::string& line, float pixelSize, bool bold, Bitmap& bitmap);

 private:
  TTF_Font* font(float pixelSize, bool bold);
  float widthOf(const std::string& words, const engine::Text& style);
  void breakParagraph(std::string_view paragraph, const engine::Text& style,
                      std::vector<TextLine>& lines);

  std::string fontFile_;
  std::string boldFontFile_;
  std::map<std::pair<unsigned, bool>, Owned<TTF_Font, TTF_CloseFont>> fonts_;  // by resolution
  std::unordered_map<std::string, int> referenceWidths_;
};

}  // namespace desktop
