#pragma once

#include "desktop/decoding.h"
#include "desktop/forecast.h"
#include "desktop/picture_library.h"
#include "desktop/prefetcher.h"
#include "desktop/texture_cache.h"
#include "desktop/typesetter.h"
#include "desktop/viewport.h"
#include "engine/platform.h"

namespace desktop {

// Turns a draw list into pixels on the renderer's present target.
class Painter {
 public:
  Painter(SDL_Renderer& renderer, PictureLibrary& pictures, Typesetter& typesetter);

  void paint(const engine::DrawList& list, engine::Size surface);
  void forgetTextures() { textures_.clear(); }
  // What the game says that the next tap may show, foreseen after what followed the screen before.
  void foresee(const std::vector<engine::Foreseen>& pictures) { foreseen_ = pictures; }
  // While the game is still: decodes on other threads what the next tap is likely to show.
  void rest();
  // When the game has been still for long: lets go of the textures that are neither shown nor
  // foreseen, which taps in quick succession would have to make again.
  void letGo();
  // Until what rest() began is done.
  void finishResting() { prefetcher_.finish(); }
  // Hands the pages of large freed pictures back to the system, once enough of them are free.
  void returnFreedMemory();

 private:
  void paint(const engine::DrawItem& /*item*/, const engine::Group& /*nothing*/) {}
  void paint(const engine::DrawItem& item, const engine::Picture& picture);
  void paint(const engine::DrawItem& item, const engine::Text& text);
  void paint(const engine::DrawItem& item, const engine::Box& box);

  std::optional<Decoding> decodingOf(const engine::DrawItem& item, const engine::Picture& picture);
  // What the forecast foresees, with what the game does, as they would be drawn at this size.
  std::vector<Decoding> ahead();
  // Safe to call from several threads at once.
  bool decode(const Decoding& decoding, Bitmap& bitmap) const;
  // The frame's pictures, each once, bottom first.
  std::vector<Decoding> picturesOf(const engine::DrawList& list);
  // Decodes the pictures that the frame lacks side by side, since a tap that opens a view often
  // brings several, unless they were decoded while the game was still. Those decoded on this
  // thread are made textures at once.
  void decodeAhead(const std::vector<Decoding>& pictures);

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
  Forecast forecast_;
  std::vector<engine::Foreseen> foreseen_;
  bool premultiplies_;
  Viewport viewport_{engine::kScreenSize};
  float screenful_ = 0;  // the bytes of a picture of the surface's size
  Bitmap scratch_;
  std::size_t scratchKept_ = 0;
  std::size_t freedBytes_ = 0;
  // Last, so that its threads end before what they use goes.
  Prefetcher prefetcher_;
};

}  // namespace desktop
