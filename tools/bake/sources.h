#pragma once

#include <map>
#include <mutex>
#include <string>

#include "bake/files.h"

namespace bake {

// A folder of SVG or Csound sources that include one another by paths relative to it.
// Each file is read once, so that one bake sees one version of it.
class Sources {
 public:
  explicit Sources(Path folder) : folder_(std::move(folder)) {}

  const Path& folder() const { return folder_; }

  // Of the file and all that it includes.
  std::string fingerprint(const Path& file) const { return read(file).fingerprint; }

  // The file with every include replaced by what it names.
  std::string expanded(const Path& file) const;

 private:
  struct Source {
    // The text is pieces[0], includes[0], pieces[1] and so on.
    std::vector<std::string> pieces;
    std::vector<Path> includes;
    std::string fingerprint;
  };

  const Source& read(const Path& file, int depth = 0) const;

  Path folder_;
  mutable std::recursive_mutex mutex_;
  mutable std::map<Path, Source> sources_;
};

}  // namespace bake
