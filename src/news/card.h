#pragma once

#include <string>

#include "engine/engine.h"
#include "news/settings.h"
#include "promotion/package_index.h"

namespace news {

struct CardTouches {
  engine::Callback onBackdrop;
  engine::Callback onPicture;
  engine::Callback onClose;
};

// Slides an article in over the darkened screen, as one group. Empty, with nothing drawn, when the
// picture cannot be loaded.
engine::Handle showCard(engine::Engine& engine, const NewsSettings& settings,
                        const promotion::IndexItem& article, const std::string& picture,
                        const CardTouches& touches);

}  // namespace news
