#pragma once

#include <string>
#include <string_view>

#include "main/state/game_state.h"

namespace halden {

// One line of 199 fields, each a comma and its value.
std::string encodeSave(const GameState& game);

enum class SaveHealth { whole, repaired };

// Whatever the content, it leaves a state that can be played.
SaveHealth decodeSave(std::string_view content, GameState& game);

}  // namespace halden
