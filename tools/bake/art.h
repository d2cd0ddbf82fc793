#pragma once

#include <map>
#include <string>

#include "bake/drawing.h"
#include "bake/oven.h"
#include "bake/sources.h"

namespace bake {

// The drawings under assets/art, ready to render. Paths are relative to that folder.
class Art {
 public:
  // Bakes the noise tiles, which every drawing may use.
  Art(const Path& folder, const Oven& oven);

  const Path& folder() const { return sources_.folder(); }

  // Changes whenever the drawing would look different.
  std::string fingerprint(const Path& source) const;

  // In a frame, the item's key takes the place of "{item}".
  Drawing open(const Path& source, std::string_view item = {}) const;

  Path sourceOfView(int view) const;

 private:
  Sources sources_;
  Path cache_;
  // From a tile's name in the drawings to its name in the cache.
  std::map<std::string, std::string> tiles_;
  std::multimap<std::string, Path> views_;
};

}  // namespace bake
