#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>

#include "desktop/picture_files.h"

namespace desktop {

// Finds the game's pictures, and remembers what each is so that its file is opened once.
class PictureLibrary {
 public:
  explicit PictureLibrary(std::filesystem::path resources) : resources_(std::move(resources)) {}

  std::filesystem::path pathOf(const std::string& file) const { return resources_ / file; }

  std::optional<PictureInfo> infoOf(const std::string& file) {
    if (const auto known = known_.find(file); known != known_.end()) return known->second;
    const auto info = probePicture(pathOf(file));
    if (info) known_.emplace(file, *info);
    return info;
  }

  // The bake keeps a copy of each of its pictures at half the size, under half/, which a small
  // window decodes in a quarter of the time. Pictures from elsewhere have none.
  std::optional<std::string> halfCopyOf(const std::string& file) {
    auto [known, isNew] = halfCopies_.try_emplace(file);
    if (isNew && infoOf("half/" + file)) known->second = "half/" + file;
    return known->second;
  }

 private:
  std::filesystem::path resources_;
  std::unordered_map<std::string, PictureInfo> known_;
  std::unordered_map<std::string, std::optional<std::string>> halfCopies_;
};

}  // namespace desktop
