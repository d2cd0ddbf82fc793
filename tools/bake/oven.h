#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "bake/files.h"

namespace bake {

// How one resource is made. Either function may fail().
struct Recipe {
  std::string resource;
  // A text that changes whenever the result would.
  std::function<std::string()> ingredients;
  std::function<std::string()> make;
};

using Recipes = std::vector<Recipe>;

// Why each resource could not be made.
using Failures = std::map<std::string, std::string>;

std::string fingerprintOf(std::string_view text);

// Makes resources and keeps them in a cache under the fingerprint of their ingredients, so that
// any number of builds can share the work.
class Oven {
 public:
  Oven(const Path& cache, unsigned threads);

  const Path& cache() const { return cache_; }
  unsigned threads() const { return threads_; }

  // Where the cache keeps the result, whether or not it has been made yet.
  Path placeOf(const Recipe& recipe) const;

  // The same, after making the result if it was not there.
  Path bake(const Recipe& recipe) const;

  Failures bakeAll(const Recipes& recipes) const;

  // Brings the folder up to date, and removes what an earlier call put there in vain.
  Failures fill(const Path& folder, const Recipes& recipes) const;

 private:
  Failures forEach(const Recipes& recipes, const std::function<void(const Recipe&)>& work) const;
  void sweepCache() const;

  Path cache_;
  unsigned threads_;
};

}  // namespace bake
