#pragma once

#include <span>
#include <string_view>

#include "main/state/text_id.h"

namespace halden {

struct HintEntry {
  int id;
  TextId textid;
  std::string_view img;  // hints/<img>.jpg
};

// Ids 1 to 207 in order. The first four are placeholders that are never shown.
std::span<const HintEntry> hintTable();

}  // namespace halden
