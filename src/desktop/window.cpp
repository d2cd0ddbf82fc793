/*
 * Opens the display, window and renderer the first time that something needs them, then paints
 * draw lists to the window or to image files. painter() is the gate: it builds video, window,
 * renderer and painter in that order, each needing the one before, and later calls return the same
 * painter. Picture sizes, masks and text measurements work without it, so an offscreen window that
 * draws nothing never starts SDL's video. Pictures foreseen before then wait in foreseen_.
 */
#include "desktop/window.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace desktop {
namespace {

// The threads that decode pictures share this many heaps.
constexpr int kMostHeaps = 4;

engine::Size toSize(int width, int height) {
  return {static_cast<float>(width), static_cast<float>(height)};
}

// With no display SDL falls back to a driver that shows nothing.
bool fellBackToNothing() {
  // Ask only after video has started, since the name is null before that and a string_view cannot
  // be made from null. A driver that was asked for by hint, as Kind::offscreen does, is no
  // fallback.
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  return (driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

// Names the displays that were asked for, since one that is set may still not answer.
std::string displaysTried() {
  std::string tried;
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
    const char* value = std::getenv(name);
    // A variable set to nothing counts as unset. With only DISPLAY=:0 set, the result is "none
    // answers at DISPLAY=:0".
    if (value && *value) tried += std::string(tried.empty() ? "" : ", ") + name + "=" + value;
  }
  return tried.empty() ? "neither DISPLAY nor WAYLAND_DISPLAY is set" : "none answers at " + tried;
}

}  // namespace

Window::Video::Video(Kind kind) {
#ifdef __GLIBC__
  // Pictures are decoded on many short-lived threads, and the allocator would give each a heap of
  // its own that keeps what it frees. The limit holds only if it comes before any thread
  // allocates, and the display's are the first.
  mallopt(M_ARENA_MAX, kMostHeaps);
#endif
  // SDL picks its video driver while it starts, so the hints come before SDL_InitSubSystem. The
  // override priority beats a driver named in the environment, whereas the plain SDL_SetHint calls
  // give way to environment variables.
  if (kind == Kind::offscreen) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  }
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throwSdlError("cannot open a display");
  if (fellBackToNothing()) throw StartError("cannot open a display: " + displaysTried());
}

Window::Window(const std::filesystem::path& resources, Kind kind, engine::Size size)
    : kind_(kind), openingSize_(size), pictures_(resources), typesetter_(resources) {
  // A window on screen is opened here, so that a missing display fails the constructor and not the
  // first frame.
  if (kind == Kind::onScreen) painter();
}

Painter& Window::painter() {
  if (painter_) return *painter_;
  video_.emplace(kind_);
  // Asking for OpenGL at once saves the renderer from closing the window and opening another.
  for (const Uint32 api : {Uint32{SDL_WINDOW_OPENGL}, Uint32{0}}) {
    // The second pass, without OpenGL, runs only if the first could not make a window.
    if (window_) break;
    window_.reset(SDL_CreateWindow("Torquill: Halden Rig", SDL_WINDOWPOS_CENTERED,
                                   SDL_WINDOWPOS_CENTERED, static_cast<int>(openingSize_.width),
                                   static_cast<int>(openingSize_.height),
                                   api | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  }
  if (!window_) throwSdlError("cannot open a window");
  renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_PRESENTVSYNC));
  if (!renderer_) throwSdlError("cannot draw in the window");
  setIcon();
  painter_.emplace(*renderer_, pictures_, typesetter_);
  // Hands over what was foreseen before there was a painter, and leaves the list empty.
  painter_->foresee(std::exchange(foreseen_, {}));
  return *painter_;
}

void Window::foresee(const std::vector<engine::Foreseen>& pictures) {
  if (painter_) return painter_->foresee(pictures);
  // Each early call replaces the list of the one before, so only the latest reaches the painter.
  foreseen_ = pictures;
}

void Window::setIcon() {
  Bitmap icon;
  // A missing or unreadable icon is not an error; the window just goes without.
  if (!decodePicture(pictures_.pathOf("core/icon.png"), 1, icon)) return;
  // The surface borrows the bitmap's bytes, so the bitmap must outlive it. SDL copies the icon,
  // and both can go at the end of this method.
  const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(
      icon.bytes.data(), icon.width, icon.height, 32, icon.pitch(), SDL_PIXELFORMAT_RGBA32));
  SDL_SetWindowIcon(window_.get(), surface.get());
}

std::optional<engine::Size> Window::pictureSize(const std::string& file) {
  const auto info = pictures_.infoOf(file);
  return info ? std::optional(toSize(info->width, info->height)) : std::nullopt;
}

std::optional<engine::Mask> Window::loadMask(const std::string& file) {
  // A pixel to a point is finer than any mask needs, and the half-size copy has that.
  const std::string source = pictures_.halfCopyOf(file).value_or(file);
  Bitmap bitmap;
  if (!decodePicture(pictures_.pathOf(source), 1, bitmap) || bitmap.bytes.empty()) {
    return std::nullopt;
  }
  std::vector<std::uint8_t> levels(bitmap.bytes.size() / Bitmap::kBytesPerPixel);
  for (std::size_t at = 0; at < levels.size(); ++at) {
    const std::uint8_t* pixel = &bitmap.bytes[at * Bitmap::kBytesPerPixel];
    // A level is the mean of the three colours, scaled by alpha. A pixel of 200, 100, 0 with alpha
    // 128 gives 100 * 128 / 255 = 50, so both black and transparent pixels give 0.
    const int grey = (pixel[0] + pixel[1] + pixel[2]) / 3;
    levels[at] = static_cast<std::uint8_t>(grey * pixel[3] / 255);
  }
  return engine::Mask(bitmap.width, bitmap.height, std::move(levels));
}

engine::Size Window::size() const {
  // Being asked for its size does not open the window; until then the answer is the size it will
  // ask for.
  if (!window_) return openingSize_;
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(window_.get(), &width, &height);
  return toSize(width, height);
}

engine::Size Window::pixelSize() {
  painter();
  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
  return toSize(width, height);
}

void Window::present(const engine::DrawList& list) {
  painter().paint(list, pixelSize());
  SDL_RenderPresent(renderer_.get());
  painter_->returnFreedMemory();
}

bool Window::stopWaitingForRefresh() {
  painter();
  return SDL_RenderSetVSync(renderer_.get(), 0) == 0;
}

// The renderer must exist already, as it is used here before painter() is called. Both callers see
// to that by calling pixelSize() first.
std::optional<Bitmap> Window::paintToBitmap(const engine::DrawList& list, engine::Size size) {
  Bitmap bitmap;
  bitmap.reshape(static_cast<int>(std::lround(size.width)),
                 static_cast<int>(std::lround(size.height)));
  const Texture target(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGBA32,
                                         SDL_TEXTUREACCESS_TARGET, bitmap.width, bitmap.height));
  if (!target || SDL_SetRenderTarget(renderer_.get(), target.get()) != 0) return std::nullopt;
  painter().paint(list, size);
  // SDL reads from the current render target, so the pixels are fetched before the target is
  // reset. The reset comes before the result is looked at, so that even after a failed read the
  // next frame goes to the window and not to this texture.
  const int failed = SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_RGBA32,
                                          bitmap.bytes.data(), bitmap.pitch());
  SDL_SetRenderTarget(renderer_.get(), nullptr);
  return failed ? std::nullopt : std::optional(std::move(bitmap));
}

bool Window::capture(const engine::DrawList& list, const std::filesystem::path& jpeg) {
  const float scale = Viewport(pixelSize()).scale();
  // The bitmap has the virtual screen's own proportions, at the scale it has in the window, so the
  // bands beside it are left out.
  const auto bitmap =
      paintToBitmap(list, {engine::kScreen.width() * scale, engine::kScreen.height() * scale});
  return bitmap && writeJpeg(*bitmap, jpeg);
}

bool Window::saveShot(const engine::DrawList& list, const std::filesystem::path& png) {
  const auto bitmap = paintToBitmap(list, pixelSize());
  return bitmap && writePng(*bitmap, png);
}

}  // namespace desktop
