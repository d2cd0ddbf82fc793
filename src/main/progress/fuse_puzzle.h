#pragma once

#include <optional>

#include "main/progress/play.h"

namespace halden {

// In the order in which they must go in.
enum class Fuse { blue, red, green, purple };

// No fuse: a tap on the rest of the panel.
Action fuseTapped(std::optional<Fuse> fuse);
// A tap on one of the holders.
void fuseTappedOntop(Play& play);
void takeFusesOut(Play& play);

inline constexpr TextId kFusePanelUnsolved = 613;

}  // namespace halden
