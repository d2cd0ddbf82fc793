#pragma once

#include <filesystem>
#include <vector>

#include "main/hud/context.h"

namespace halden {

// Lets the player choose how to recommend the game.
void shareApp(const Context& context);

// Asks where the pictures of a photo series should go. `onAnswered` follows any button.
void askUserWhereToSaveImages(const Context& context,
                              const std::vector<std::filesystem::path>& pictures,
                              const engine::Callback& onAnswered);

inline constexpr TextId kPictureTitle = 155;
inline constexpr TextId kTruckPictures = 157;

}  // namespace halden
