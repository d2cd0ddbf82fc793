#pragma once

#include "engine/geometry.h"

// The colours of what the system lays over the game, which match the game's pictures.
namespace engine::palette {

inline constexpr Color kVeil{0.05, 0.03, 0.08, 0.62};
inline constexpr Color kPlum{0.15, 0.10, 0.19};
inline constexpr Color kBrass{0.87, 0.68, 0.33};
inline constexpr Color kLamp{1, 0.86, 0.61};
inline constexpr Color kCream{0.96, 0.93, 0.86};
inline constexpr Color kEnamel{0.70, 0.13, 0.14};

}  // namespace engine::palette
