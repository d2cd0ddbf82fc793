#pragma once

#include <filesystem>
#include <optional>

#include "desktop/painter.h"
#include "engine/platform.h"

namespace desktop {

// The game's window. An offscreen one needs no display, and is opened only if something is drawn.
class Window : public engine::Graphics {
 public:
  enum class Kind { onScreen, offscreen };

  // Throws StartError.
  Window(const std::filesystem::path& resources, Kind kind,
         engine::Size size = engine::kScreenSize);

  std::optional<engine::Size> pictureSize(const std::string& file) override;
  std::optional<engine::Mask> loadMask(const std::string& file) override;
  engine::Size measure(const engine::Text& text) override { return typesetter_.measure(text); }
  bool capture(const engine::DrawList& list, const std::filesystem::path& jpeg) override;
  void foresee(const std::vector<engine::Foreseen>& pictures) override;

  void present(const engine::DrawList& list);
  // Hands frames over as soon as they are drawn, for timing the work of one in isolation from
  // the wait for the display's refresh.
  bool stopWaitingForRefresh();
  // The whole window, bands included.
  bool saveShot(const engine::DrawList& list, const std::filesystem::path& png);
  // Called when the game is still, to make ready what the next tap is likely to show.
  void rest() {
    if (painter_) painter_->rest();
  }
  // Called when it has been still for long, to let go of the pictures that it is unlikely to.
  void letGo() {
    if (painter_) painter_->letGo();
  }
  // Until what rest() began is done, as it would be after a player's pause.
  void finishResting() {
    if (painter_) painter_->finishResting();
  }
  // After the graphics driver has lost them.
  void forgetTextures() { painter().forgetTextures(); }

  // In the units of pointer events; on a high-density screen there are more pixels than that.
  engine::Size size() const;

 private:
  struct Video {
    explicit Video(Kind kind);
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
    ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
  };

  Painter& painter();
  void setIcon();
  engine::Size pixelSize();
  std::optional<Bitmap> paintToBitmap(const engine::DrawList& list, engine::Size size);

  Kind kind_;
  engine::Size openingSize_;
  PictureLibrary pictures_;
  Typesetter typesetter_;
  std::optional<Video> video_;
  Owned<SDL_Window, SDL_DestroyWindow> window_;
  Owned<SDL_Renderer, SDL_DestroyRenderer> renderer_;
  std::optional<Painter> painter_;
  // Until there is a painter to hand them to.
  std::vector<engine::Foreseen> foreseen_;
};

}  // namespace desktop
