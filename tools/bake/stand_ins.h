#pragma once

#include "bake/drawing.h"
#include "bake/image_formats.h"
#include "bake/oven.h"

namespace bake {

// While the pictures are being drawn: puts a plain card in the place of each that failed, unless
// an earlier bake left one there, lists them, and returns the other failures.
inline Failures standIn(const Path& resources, const Failures& failures) {
  Failures others;
  std::string list;
  for (const auto& [resource, reason] : failures) {
    if (!resource.ends_with(".jpg") && !resource.ends_with(".png")) {
      others[resource] = reason;
      continue;
    }
    list += fmt::format("{}: {}\n", resource, reason);
    if (std::filesystem::exists(resources / resource)) continue;
    const Drawing card(fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="512" height="320">
             <rect width="512" height="320" fill="#527d78" stroke="#22131c" stroke-width="4"/>
             <text x="256" y="170" font-size="30" text-anchor="middle" fill="#fff">{}</text>
           </svg>)",
        resource));
    store(resources / resource, encode(card.render(1), resource));
  }
  const Path file = resources / "stand-ins.txt";
  store(file, list);
  fmt::print("{} stand-ins, listed in {}\n", failures.size() - others.size(), file.string());
  return others;
}

}  // namespace bake
