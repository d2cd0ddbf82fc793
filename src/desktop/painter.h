#pragma once

#include "desktop/picture_library.h"
#include "desktop/texture_cache.h"
#include "desktop/typesetter.h"
#include "desktop/viewport.h"

namespace desktop {

// Turns a draw list into pixels on the renderer's present target.
class Painter {
 public:
  Painter(SDL_Renderer& renderer, PictureLibrary& pictures, Typesetter& typesetter);

  void paint(const engine::DrawList& list, engine::Size surface);
  void forgetTextures() { textures_.clear(); }
  // Hands the pages of large freed pictures back to the system, once enough of them are free.
  void returnFreedMemory();

 private:
  void paint(const engine::DrawItem& /*item*/, const engine::Group& /*nothing*/) {}
  void paint(const engine::DrawItem& item, const engine::Picture& picture);
  void paint(const engine::DrawItem& item, const engine::Text& text);
  void paint(const engine::DrawItem& item, const engine::Box& box);

  // What a picture is decoded from to be drawn at its size: the file, or its half-size copy.
  struct Decoding {
    std::string key;
    std::filesystem::path file;
    // What is left to do after the copy was chosen.
    int shrink = 1;
    PictureInfo source;

    std::size_t bytesToDecode() const {
      const int scale = source.isOpaque ? shrink : 1;
      return std::size_t{Bitmap::kBytesPerPixel} * ((source.width + scale - 1) / scale) *
             ((source.height + scale - 1) / scale);
    }
  };

  std::optional<Decoding> decodingOf(const engine::DrawItem& item, const engine::Picture& picture);
  // Safe to call from several threads at once.
  bool decode(const Decoding& decoding, Bitmap& bitmap) const;
  // Decodes the pictures that the frame lacks side by side, since a tap that opens a view often
  // brings several. Those decoded on this thread are made textures at once.
  void decodeAhead(const engine::DrawList& list);

  template <typename Fill>
  Sprite spriteOf(const std::string& key, const Fill& fill);
  void prepareAlpha(Bitmap& bitmap) const;
  SDL_Rect pixelsOf(engine::Rect area) const;
  SDL_FRect targetOf(const engine::DrawItem& item) const;
  SDL_BlendMode blendModeOf(engine::Blend blend) const;
  void copy(Sprite sprite, SDL_FRect target, const engine::DrawItem& item, engine::Color color,
            bool isOpaque = false);

  SDL_Renderer& renderer_;
  PictureLibrary& pictures_;
  Typesetter& typesetter_;
  TextureCache textures_;
  bool premultiplies_;
  Viewport viewport_{engine::kScreenSize};
  Bitmap scratch_;
  std::size_t scratchKept_ = 0;
  std::size_t freedBytes_ = 0;
};

}  // namespace desktop
