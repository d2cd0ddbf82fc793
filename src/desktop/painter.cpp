#include "desktop/painter.h"

#include <fmt/core.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <chrono>
#include <cmath>

namespace desktop {
namespace {

using engine::Color;
using engine::DrawItem;
using engine::Point;
using engine::Rect;

constexpr int kMostShrink = 8;
// The textures may take as much as this many pictures of the surface's size.
constexpr float kScreenfulsKept = 7;
// The allocator keeps freed memory for later unless told to give it back, which takes a while.
constexpr std::size_t kFreedBeforeReturning = std::size_t{16} << 20;
// The scratch bitmap keeps its memory up to a full-screen picture decoded at twice the size.
constexpr std::size_t kScratchKept = std::size_t{2048} * 1280 * Bitmap::kBytesPerPixel;

SDL_BlendMode premultiplied(SDL_BlendFactor destination) {
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, destination, SDL_BLENDOPERATION_ADD,
                                    SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE,
                                    SDL_BLENDOPERATION_ADD);
}

Uint8 toByte(float share) {
  return static_cast<Uint8>(std::lround(std::clamp(share, 0.0F, 1.0F) * 255));
}

// The most that the picture can be halved and still have a pixel for each one drawn.
int shrinkFor(const PictureInfo& info, const SDL_FRect& target) {
  int shrink = 1;
  while (shrink < kMostShrink && static_cast<float>(info.width) >= (target.w - 1) * 2 * shrink &&
         static_cast<float>(info.height) >= (target.h - 1) * 2 * shrink) {
    shrink *= 2;
  }
  return shrink;
}

float shareBefore(engine::Align align) {
  if (align == engine::Align::left) return 0;
  return align == engine::Align::centre ? 0.5F : 1;
}

}  // namespace

Painter::Painter(SDL_Renderer& renderer, PictureLibrary& pictures, Typesetter& typesetter)
    : renderer_(renderer),
      pictures_(pictures),
      typesetter_(typesetter),
      textures_(renderer),
      // The software renderer knows only its stock blend modes.
      premultiplies_(SDL_SetRenderDrawBlendMode(
                         &renderer, premultiplied(SDL_BLENDFACTOR_ONE_MINUS_SRC_COLOR)) == 0) {
  SDL_SetRenderDrawBlendMode(&renderer, SDL_BLENDMODE_BLEND);
}

void Painter::paint(const engine::DrawList& list, engine::Size surface) {
  viewport_ = Viewport(surface);
  const float screenful = surface.width * surface.height * Bitmap::kBytesPerPixel;
  // Between the sizes that halving gives, pictures are larger than the surface.
  const float oversize = viewport_.scale() > 1 && viewport_.scale() < 2 ? 2 : 1;
  textures_.beginFrame(static_cast<std::size_t>(screenful * kScreenfulsKept * oversize));

  SDL_RenderSetClipRect(&renderer_, nullptr);
  SDL_SetRenderDrawColor(&renderer_, 0, 0, 0, 255);
  SDL_RenderClear(&renderer_);
  for (const DrawItem& item : list) {
    const SDL_Rect clip = pixelsOf(item.clip);
    SDL_RenderSetClipRect(&renderer_, &clip);
    std::visit([&](const auto& content) { paint(item, content); }, item.content);
  }
}

template <typename Fill>
Sprite Painter::spriteOf(const std::string& key, const Fill& fill) {
  if (const Sprite known = textures_.find(key); known.texture) return known;
  const auto start = std::chrono::steady_clock::now();
  if (!fill()) return {};
  const std::chrono::duration<double, std::milli> cost = std::chrono::steady_clock::now() - start;
  const Sprite sprite = textures_.add(key, scratch_, cost.count());
  // A picture decoded at full size may be many screenfuls, which would stay resident for good.
  if (scratch_.bytes.size() > kScratchKept) {
    freedBytes_ += scratch_.bytes.size();
    scratch_ = {};
  }
  return sprite;
}

void Painter::returnFreedMemory() {
  freedBytes_ += textures_.takeFreedBytes();
  if (freedBytes_ < kFreedBeforeReturning) return;
  freedBytes_ = 0;
#ifdef __GLIBC__
  malloc_trim(0);
#endif
}

void Painter::prepareAlpha() {
  if (premultiplies_) scratch_.premultiply();
}

void Painter::paint(const DrawItem& item, const engine::Picture& picture) {
  const auto info = pictures_.infoOf(picture.file);
  if (!info) return;
  const SDL_FRect target = targetOf(item);
  const int shrink = shrinkFor(*info, target);
  const Sprite sprite = spriteOf(fmt::format("picture {} {}", shrink, picture.file), [&] {
    if (!decodePicture(pictures_.pathOf(picture.file), shrink, scratch_)) return false;
    if (info->isOpaque) return true;
    prepareAlpha();
    for (int done = 1; done < shrink; done *= 2) scratch_.halve();
    return true;
  });
  copy(sprite, target, item, item.color, info->isOpaque);
}

void Painter::paint(const DrawItem& item, const engine::Text& text) {
  const Rect box = Rect::around(item.centre, item.size);
  const float share = shareBefore(text.align);
  const float lineHeight = typesetter_.lineHeight(text);
  const auto pixelSize = static_cast<int>(std::lround(text.fontSize * viewport_.scale()));
  float top = box.top - lineHeight;
  for (const TextLine& line : typesetter_.breakLines(text)) {
    top += lineHeight;
    if (top > item.clip.bottom || top + lineHeight < item.clip.top) continue;
    const Sprite sprite =
        spriteOf(fmt::format("text {} {} {}", pixelSize, text.bold, line.words), [&] {
          if (!typesetter_.rasterise(line.words, pixelSize, text.bold, scratch_)) return false;
          prepareAlpha();
          return true;
        });
    const auto width = static_cast<float>(sprite.width);
    const Point anchor = viewport_.toSurface({std::lerp(box.left, box.right, share), top});
    copy(sprite,
         {std::round(anchor.x - width * share), std::round(anchor.y), width,
          static_cast<float>(sprite.height)},
         item, item.color);
  }
}

void Painter::paint(const DrawItem& item, const engine::Box& box) {
  const SDL_FRect target = targetOf(item);
  const Color fill = item.color;
  if (box.cornerRadius <= 0 && box.strokeWidth <= 0) {
    SDL_SetRenderDrawColor(&renderer_, toByte(fill.red), toByte(fill.green), toByte(fill.blue),
                           toByte(fill.alpha));
    SDL_RenderFillRectF(&renderer_, &target);
    return;
  }
  const engine::Box scaled{box.cornerRadius * viewport_.scale(),
                           box.strokeWidth * viewport_.scale(), box.strokeColor};
  const std::string key =
      fmt::format("box {} {} {} {} {} {} {} {} {} {}", target.w, target.h, scaled.cornerRadius,
                  scaled.strokeWidth, fill.red, fill.green, fill.blue, box.strokeColor.red,
                  box.strokeColor.green, box.strokeColor.blue);
  const Sprite sprite = spriteOf(key, [&] {
    scratch_.reshape(static_cast<int>(target.w), static_cast<int>(target.h));
    paintBox(scratch_, scaled, fill);
    prepareAlpha();
    return true;
  });
  copy(sprite, target, item, engine::grey(1, fill.alpha));
}

// Each edge is rounded on its own, so that neighbours meet without a gap.
SDL_Rect Painter::pixelsOf(Rect area) const {
  const auto rounded = [&](Point corner) {
    const Point at = viewport_.toSurface(corner);
    return SDL_Point{static_cast<int>(std::floor(at.x + 0.5F)),
                     static_cast<int>(std::floor(at.y + 0.5F))};
  };
  const SDL_Point from = rounded({area.left, area.top});
  const SDL_Point to = rounded({area.right, area.bottom});
  return {from.x, from.y, to.x - from.x, to.y - from.y};
}

SDL_FRect Painter::targetOf(const DrawItem& item) const {
  const SDL_Rect pixels = pixelsOf(Rect::around(item.centre, item.size));
  return {static_cast<float>(pixels.x), static_cast<float>(pixels.y), static_cast<float>(pixels.w),
          static_cast<float>(pixels.h)};
}

SDL_BlendMode Painter::blendModeOf(engine::Blend blend) const {
  using enum engine::Blend;
  if (!premultiplies_) return blend == normal ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_ADD;
  if (blend == normal) return premultiplied(SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA);
  return premultiplied(blend == add ? SDL_BLENDFACTOR_ONE : SDL_BLENDFACTOR_ONE_MINUS_SRC_COLOR);
}

void Painter::copy(Sprite sprite, SDL_FRect target, const DrawItem& item, Color color,
                   bool isOpaque) {
  if (!sprite.texture) return;
  const bool covers = isOpaque && color.alpha >= 1 && item.blend == engine::Blend::normal;
  const float weight = premultiplies_ ? color.alpha : 1;
  SDL_SetTextureBlendMode(sprite.texture, covers ? SDL_BLENDMODE_NONE : blendModeOf(item.blend));
  SDL_SetTextureColorMod(sprite.texture, toByte(color.red * weight), toByte(color.green * weight),
                         toByte(color.blue * weight));
  SDL_SetTextureAlphaMod(sprite.texture, toByte(color.alpha));
  const int flip = (item.flipX ? SDL_FLIP_HORIZONTAL : 0) | (item.flipY ? SDL_FLIP_VERTICAL : 0);
  SDL_RenderCopyExF(&renderer_, sprite.texture, nullptr, &target, item.rotation, nullptr,
                    static_cast<SDL_RendererFlip>(flip));
}

}  // namespace desktop
