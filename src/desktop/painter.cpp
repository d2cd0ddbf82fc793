/*
 * Draws a list of items through an SDL renderer, keeping textures of pictures, lines of text and
 * rounded or stroked boxes under string keys. paint() sets the viewport and the budgets first,
 * gets missing pictures decoded on several threads, then draws the items in order, while
 * spriteOf() makes any texture still lacking. rest() asks the prefetcher for pictures likely to
 * come next, and letGo() cuts the cache down. Decoding into a bitmap may happen on other threads;
 * the textures and the scratch bitmap are touched by the drawing thread alone.
 */
#include "desktop/painter.h"

#include <fmt/core.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <functional>
#include <thread>
#include <unordered_set>

namespace desktop {
namespace {

using engine::Color;
using engine::DrawItem;
using engine::Point;
using engine::Rect;

constexpr int kMostShrink = 8;
// More decoders than this would seldom find work: a frame seldom lacks more pictures.
constexpr std::size_t kMostDecoders = 4;
// The textures may take as much as this many pictures of the surface's size.
constexpr float kScreenfulsKept = 7;
// After a long stillness, as much as this of textures that are neither shown nor foreseen.
constexpr float kScreenfulsKeptWhenStill = 1;
// What the game decodes ahead of a tap: about three views' pictures.
constexpr float kScreenfulsForeseen = 3;
// A picture smaller than this share of a screenful decodes too quickly to be worth foreseeing.
constexpr float kSmallestForeseen = 1.0F / 8;
// The allocator keeps freed memory for later unless told to give it back, which takes a while.
constexpr std::size_t kFreedBeforeReturning = std::size_t{2} << 20;

// The source's factor is one because its colours have been multiplied by alpha already. The second
// half of the mode leaves the target's own alpha as it was.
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
  // Taking one off the target lets a picture that falls a pixel short still be halved. A picture
  // 1024 wide drawn 513 wide passes at shrink 1, since 512 * 2 is 1024, and fails at shrink 2, so
  // the result is 2 if the height agrees.
  int shrink = 1;
  while (shrink < kMostShrink && static_cast<float>(info.width) >= (target.w - 1) * 2 * shrink &&
         static_cast<float>(info.height) >= (target.h - 1) * 2 * shrink) {
    shrink *= 2;
  }
  return shrink;
}

double millisecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
      .count();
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
                         &renderer, premultiplied(SDL_BLENDFACTOR_ONE_MINUS_SRC_COLOR)) == 0),
      prefetcher_(
          [this](const Decoding& decoding, Bitmap& bitmap) { return decode(decoding, bitmap); }) {
  // Undoes the trial above, which may have left the custom mode set; plain boxes are filled with
  // this one.
  SDL_SetRenderDrawBlendMode(&renderer, SDL_BLENDMODE_BLEND);
}

void Painter::paint(const engine::DrawList& list, engine::Size surface) {
  viewport_ = Viewport(surface);
  // Between the sizes that halving gives, pictures are larger than the surface.
  const float oversize = viewport_.scale() > 1 && viewport_.scale() < 2 ? 2 : 1;
  // In bytes, and the unit of the budgets here. A surface of 1000 by 800 counts as 800,000 pixels,
  // or as twice that at a scale of 1.5.
  screenful_ = surface.width * surface.height * Bitmap::kBytesPerPixel * oversize;
  textures_.beginFrame(static_cast<std::size_t>(screenful_ * kScreenfulsKept));
  // Enough for a view's picture, the commonest; anything larger is let go after use.
  scratchKept_ = static_cast<std::size_t>(screenful_);

  const std::vector<Decoding> pictures = picturesOf(list);
  decodeAhead(pictures);
  forecast_.noteFrame(pictures, static_cast<std::size_t>(screenful_ * kSmallestForeseen));
  SDL_RenderSetClipRect(&renderer_, nullptr);
  SDL_SetRenderDrawColor(&renderer_, 0, 0, 0, 255);
  SDL_RenderClear(&renderer_);
  for (const DrawItem& item : list) {
    const SDL_Rect clip = pixelsOf(item.clip);
    SDL_RenderSetClipRect(&renderer_, &clip);
    std::visit([&](const auto& content) { paint(item, content); }, item.content);
  }
}

// The fill function must leave its pixels in scratch_ and runs only when the key has no texture.
// If it fails, nothing is stored and an empty sprite comes back, which copy() skips, so the next
// use of the key tries again.
template <typename Fill>
Sprite Painter::spriteOf(const std::string& key, const Fill& fill) {
  if (const Sprite known = textures_.find(key); known.texture) return known;
  const auto start = std::chrono::steady_clock::now();
  if (!fill()) return {};
  const Sprite sprite = textures_.add(key, scratch_, millisecondsSince(start));
  // A picture larger than a screenful is rare, and its memory would stay resident for good.
  if (scratch_.bytes.size() > scratchKept_) {
    freedBytes_ += scratch_.bytes.size();
    scratch_ = {};
  }
  return sprite;
}

void Painter::returnFreedMemory() {
  freedBytes_ += textures_.takeFreedBytes();
  // Smaller amounts stay in the count for a later call: 1.5 MiB returns here, and another 1 MiB
  // makes 2.5 and goes on. Painting a frame only adds to the count; rest() and letGo() are what
  // call this, which keeps the slow trim out of drawing.
  if (freedBytes_ < kFreedBeforeReturning) return;
  freedBytes_ = 0;
#ifdef __GLIBC__
  malloc_trim(0);
#endif
}

void Painter::prepareAlpha(Bitmap& bitmap) const {
  // The pixels, the mode from blendModeOf() and the colour weight in copy() must all follow this
  // one flag, or translucent edges come out too dark or too bright.
  if (premultiplies_) bitmap.premultiply();
}

std::optional<Decoding> Painter::decodingOf(const DrawItem& item, const engine::Picture& picture) {
  const auto info = pictures_.infoOf(picture.file);
  if (!info) return std::nullopt;
  const int shrink = shrinkFor(*info, targetOf(item));
  // The key names the original file and the full shrink, even when a half-size copy is decoded
  // below, so that lookups do not depend on which file supplied the pixels.
  Decoding decoding{fmt::format("picture {} {}", shrink, picture.file),
                    pictures_.pathOf(picture.file), shrink, *info};
  if (shrink == 1) return decoding;
  if (const auto half = pictures_.halfCopyOf(picture.file)) {
    decoding.file = pictures_.pathOf(*half);
    // The copy has been halved once already: a shrink of 8 leaves 4 to do. Here shrink is at least
    // 2, so the result never falls below 1.
    decoding.shrink = shrink / 2;
    decoding.source = pictures_.infoOf(*half).value_or(*info);
  }
  return decoding;
}

bool Painter::decode(const Decoding& decoding, Bitmap& bitmap) const {
  if (!decodePicture(decoding.file, decoding.shrink, bitmap)) return false;
  // An opaque picture has no alpha to multiply in, and its shrink is left to decodePicture(). The
  // loop below serves pictures with alpha: a shrink of 4 halves twice, at done 1 and 2.
  if (decoding.source.isOpaque) return true;
  prepareAlpha(bitmap);
  for (int done = 1; done < decoding.shrink; done *= 2) bitmap.halve();
  return true;
}

void Painter::rest() {
  std::vector<Decoding> wanted;
  std::size_t bytes = 0;
  for (Decoding& picture : ahead()) {
    if (textures_.contains(picture.key)) continue;
    bytes += picture.bytesToDecode();
    // The first picture to pass the limit ends the list, even if a later one would fit. With
    // pictures of 1.5, 1, 1 and 0.25 screenfuls the sums are 1.5, 2.5 and 3.5, so only the first
    // two are wanted. Those with a texture already cost nothing.
    if (static_cast<float>(bytes) > screenful_ * kScreenfulsForeseen) break;
    wanted.push_back(std::move(picture));
  }
  freedBytes_ += prefetcher_.want(wanted);
  returnFreedMemory();
}

std::vector<Decoding> Painter::ahead() {
  std::vector<Decoding> foreseen;
  std::vector<Decoding> first;
  for (const engine::Foreseen& picture : foreseen_) {
    // A made-up item, so that decodingOf() arrives at the shrink, and so the key, that the real
    // drawing will look up. The centre hardly matters: another position can change the rounded
    // size by a pixel at most.
    const DrawItem item{.content = engine::Picture{picture.file},
                        .centre = engine::kScreenCentre,
                        .size = picture.size};
    auto decoding = decodingOf(item, engine::Picture{picture.file});
    if (!decoding) continue;
    if (static_cast<float>(decoding->bytesToDecode()) < screenful_ * kSmallestForeseen) continue;
    (picture.isFirst ? first : foreseen).push_back(std::move(*decoding));
  }
  return forecast_.next(foreseen, first);
}

void Painter::letGo() {
  std::unordered_set<std::string> foreseen;
  // Marked by key so that trim() can tell them apart; rest() would have to decode them again if
  // they were dropped.
  for (const Decoding& picture : ahead()) foreseen.insert(picture.key);
  textures_.trim([&](const std::string& key) { return foreseen.contains(key); },
                 static_cast<std::size_t>(screenful_ * kScreenfulsKeptWhenStill));
  // Its pixels are in a texture already.
  freedBytes_ += scratch_.bytes.capacity();
  scratch_ = {};
  returnFreedMemory();
}

std::vector<Decoding> Painter::picturesOf(const engine::DrawList& list) {
  std::vector<Decoding> pictures;
  std::unordered_set<std::string> keys;
  for (const DrawItem& item : list) {
    const auto* picture = std::get_if<engine::Picture>(&item.content);
    auto decoding = picture ? decodingOf(item, *picture) : std::nullopt;
    // One entry for each key, in order of first appearance. A file drawn at two sizes with the
    // same shrink is listed once; without this, two threads could decode the same picture.
    if (decoding && keys.insert(decoding->key).second) pictures.push_back(std::move(*decoding));
  }
  return pictures;
}

void Painter::decodeAhead(const std::vector<Decoding>& pictures) {
  std::vector<Decoding> missing;
  for (const Decoding& picture : pictures) {
    if (textures_.find(picture.key).texture) continue;
    if (auto decoded = prefetcher_.take(picture.key)) {
      textures_.add(picture.key, decoded->bitmap, decoded->milliseconds);
      freedBytes_ += decoded->bitmap.bytes.capacity();
      continue;
    }
    missing.push_back(picture);
  }
  // A single missing picture gains nothing from threads; it is decoded through spriteOf() when its
  // item is drawn.
  if (missing.size() < 2) return;

  // The drawing thread decodes too, into its scratch bitmap, whose pages are already its own:
  // fresh ones take a while to come. So it takes the largest picture first.
  std::ranges::sort(missing, std::greater{}, &Decoding::bytesToDecode);
  std::vector<Bitmap> bitmaps(missing.size());
  // In milliseconds; none for a file that would not decode, or one decoded by the drawing thread.
  std::vector<double> costs(missing.size(), -1);
  // Index 0 needs no bitmap, as the drawing thread decodes it into scratch_.
  for (std::size_t at = 1; at < missing.size(); ++at) {
    // Here rather than on the decoders' threads, so that the memory comes back to one heap.
    bitmaps[at].bytes.reserve(missing[at].bytesToDecode());
  }
  std::atomic<std::size_t> next = 0;
  // Claimed before any decoder starts, which guarantees that the drawing thread gets the largest.
  // After that each next++ gives an index to one thread only, so the elements of bitmaps and costs
  // need no lock.
  std::size_t own = next++;
  {
    // Destroying these at the end of the scope joins them, so nobody is still writing when the
    // results are read below.
    std::vector<std::jthread> decoders;
    const std::size_t count =
        std::min({missing.size(), kMostDecoders,
                  std::size_t{std::max(1U, std::thread::hardware_concurrency())}});
    // Starts at 1 because the drawing thread is one of the count: six missing pictures on eight
    // cores give min(6, 4, 8) = 4, which means three new threads. A hardware_concurrency() of 0,
    // meaning unknown, is raised to 1 and starts none.
    for (std::size_t decoder = 1; decoder < count; ++decoder) {
      decoders.emplace_back([&] {
        for (std::size_t at = next++; at < missing.size(); at = next++) {
          const auto start = std::chrono::steady_clock::now();
          if (!decode(missing[at], bitmaps[at])) continue;
          costs[at] = millisecondsSince(start);
        }
      });
    }
    for (; own < missing.size(); own = next++) {
      const Decoding& decoding = missing[own];
      spriteOf(decoding.key, [&] { return decode(decoding, scratch_); });
    }
  }
  // Textures are made here because SDL's renderer belongs to the drawing thread. A cost still at
  // -1 is passed over; a picture that failed to decode gets another try when its item is painted.
  for (std::size_t at = 0; at < missing.size(); ++at) {
    if (costs[at] >= 0) textures_.add(missing[at].key, bitmaps[at], costs[at]);
    freedBytes_ += bitmaps[at].bytes.capacity();
  }
}

void Painter::paint(const DrawItem& item, const engine::Picture& picture) {
  const auto decoding = decodingOf(item, picture);
  if (!decoding) return;
  const Sprite sprite = spriteOf(decoding->key, [&] { return decode(*decoding, scratch_); });
  copy(sprite, targetOf(item), item, item.color, decoding->source.isOpaque);
}

void Painter::paint(const DrawItem& item, const engine::Text& text) {
  const Rect box = Rect::around(item.centre, item.size);
  const float share = shareBefore(text.align);
  const float lineHeight = typesetter_.lineHeight(text);
  const float pixelSize = static_cast<float>(text.fontSize) * viewport_.scale();
  // One line too high, because the loop moves down before anything else, so that skipped lines
  // still take up their height. With the box at 100 and lines of 20, they start at 100, 120 and
  // 140.
  float top = box.top - lineHeight;
  for (const TextLine& line : typesetter_.breakLines(text)) {
    top += lineHeight;
    if (top > item.clip.bottom || top + lineHeight < item.clip.top) continue;
    // The colour is not in the key: rasterise() is not given one, and copy() tints the texture, so
    // the same words in another colour reuse it.
    const Sprite sprite =
        spriteOf(fmt::format("text {:.2f} {} {}", pixelSize, text.bold, line.words), [&] {
          if (!typesetter_.rasterise(line.words, pixelSize, text.bold, scratch_)) return false;
          prepareAlpha(scratch_);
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
  // Sizes are in surface pixels and the position is left out, so equal boxes share a texture
  // wherever they stand. The fill's alpha is left out too and goes to copy() instead, so a fading
  // box does not need a new texture for each step.
  const std::string key =
      fmt::format("box {} {} {} {} {} {} {} {} {} {}", target.w, target.h, scaled.cornerRadius,
                  scaled.strokeWidth, fill.red, fill.green, fill.blue, box.strokeColor.red,
                  box.strokeColor.green, box.strokeColor.blue);
  const Sprite sprite = spriteOf(key, [&] {
    scratch_.reshape(static_cast<int>(target.w), static_cast<int>(target.h));
    paintBox(scratch_, scaled, fill);
    prepareAlpha(scratch_);
    return true;
  });
  copy(sprite, target, item, engine::grey(1, fill.alpha));
}

// Each edge is rounded on its own, so that neighbours meet without a gap.
SDL_Rect Painter::pixelsOf(Rect area) const {
  // Adding a half and flooring sends halves upwards on both sides of zero, so -2.5 becomes -2.
  // Areas from 0 to 10.5 and from 10.5 to 21 become 11 and 10 pixels wide and meet at 11.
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
  // Without the custom modes, every blend but the normal one falls back to SDL's additive mode.
  if (!premultiplies_) return blend == normal ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_ADD;
  if (blend == normal) return premultiplied(SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA);
  // For a source of 0.5 over 0.5, add gives 1, while the last mode gives 0.5 + 0.5 * 0.5 = 0.75
  // and so cannot pass 1.
  return premultiplied(blend == add ? SDL_BLENDFACTOR_ONE : SDL_BLENDFACTOR_ONE_MINUS_SRC_COLOR);
}

void Painter::copy(Sprite sprite, SDL_FRect target, const DrawItem& item, Color color,
                   bool isOpaque) {
  if (!sprite.texture) return;
  // Such a picture replaces whatever lies behind it, so blending can be switched off.
  const bool covers = isOpaque && color.alpha >= 1 && item.blend == engine::Blend::normal;
  // Premultiplied colours must fade along with alpha, since the blend no longer multiplies them:
  // red 1 at alpha 0.5 sets both the red and the alpha modulation to 128. The stock modes multiply
  // by alpha themselves, hence the weight of 1.
  const float weight = premultiplies_ ? color.alpha : 1;
  SDL_SetTextureBlendMode(sprite.texture, covers ? SDL_BLENDMODE_NONE : blendModeOf(item.blend));
  SDL_SetTextureColorMod(sprite.texture, toByte(color.red * weight), toByte(color.green * weight),
                         toByte(color.blue * weight));
  SDL_SetTextureAlphaMod(sprite.texture, toByte(color.alpha));
  const int flip = (item.flipX ? SDL_FLIP_HORIZONTAL : 0) | (item.flipY ? SDL_FLIP_VERTICAL : 0);
  // A null centre makes SDL turn the sprite about the middle of the target, clockwise and in
  // degrees.
  SDL_RenderCopyExF(&renderer_, sprite.texture, nullptr, &target, item.rotation, nullptr,
                    static_cast<SDL_RendererFlip>(flip));
}

}  // namespace desktop
