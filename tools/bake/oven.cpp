#include "bake/oven.h"

#include <chrono>
#include <mutex>

#include "bake/parallel.h"

namespace bake {
namespace {

namespace fs = std::filesystem;

// Raise this when a change to the tool changes what the same sources bake to.
constexpr int kEdition = 4;

constexpr auto kShelfLife = std::chrono::days(14);

// For each resource in a folder, the name in the cache of what it is a copy of.
using Ledger = std::map<std::string, std::string>;
constexpr const char* kLedgerFile = ".baked";

Ledger loadLedger(const Path& folder) {
  Ledger ledger;
  if (!fs::exists(folder / kLedgerFile)) return ledger;
  for (const Row& row : loadTable(folder / kLedgerFile, 2)) ledger[row[0]] = row[1];
  return ledger;
}

void storeLedger(const Path& folder, const Ledger& ledger) {
  std::string text;
  for (const auto& [resource, original] : ledger) {
    text += fmt::format("{}\t{}\n", resource, original);
  }
  store(folder / kLedgerFile, text);
}

}  // namespace

std::string fingerprintOf(std::string_view text) {
  return fmt::format("{:016x}", std::hash<std::string_view>{}(text));
}

Oven::Oven(const Path& cache, unsigned threads) : cache_(fs::absolute(cache)), threads_(threads) {
  fs::create_directories(cache_);
}

Path Oven::placeOf(const Recipe& recipe) const {
  const std::string all = fmt::format("{} {} {}", kEdition, recipe.resource, recipe.ingredients());
  return cache_ / (fingerprintOf(all) + Path(recipe.resource).extension().string());
}

Path Oven::bake(const Recipe& recipe) const {
  Path place = placeOf(recipe);
  if (!fs::exists(place)) store(place, recipe.make());
  return place;
}

Failures Oven::bakeAll(const Recipes& recipes) const {
  return forEach(recipes, [this](const Recipe& recipe) { bake(recipe); });
}

Failures Oven::fill(const Path& folder, const Recipes& recipes) const {
  const Ledger before = loadLedger(folder);
  Ledger after;
  for (const Recipe& recipe : recipes) {
    if (!after.emplace(recipe.resource, "-").second) fail("{} has two sources", recipe.resource);
  }
  // Until the new ledger is written, the old one may be wrong about any file.
  fs::remove(folder / kLedgerFile);

  Failures failures = forEach(recipes, [&](const Recipe& recipe) {
    const std::string original = placeOf(recipe).filename();
    const auto known = before.find(recipe.resource);
    const Path file = folder / recipe.resource;
    if (known == before.end() || known->second != original || !fs::exists(file)) {
      store(file, load(bake(recipe)));
    }
    after.at(recipe.resource) = original;
  });

  for (const auto& [resource, original] : before) {
    if (!after.contains(resource)) fs::remove(folder / resource);
  }
  storeLedger(folder, after);
  if (after != before) sweepCache();
  return failures;
}

Failures Oven::forEach(const Recipes& recipes,
                       const std::function<void(const Recipe&)>& work) const {
  Failures failures;
  std::mutex mutex;
  inParallel(recipes, threads_, [&](const Recipe& recipe) {
    try {
      work(recipe);
    } catch (const std::exception& error) {
      const std::lock_guard lock(mutex);
      failures[recipe.resource] = error.what();
    }
  });
  return failures;
}

void Oven::sweepCache() const {
  const auto oldest = fs::file_time_type::clock::now() - kShelfLife;
  for (const auto& entry : fs::directory_iterator(cache_)) {
    // The folder is the user's choice, so only what is named like a fingerprint may go.
    const std::string name = entry.path().filename();
    if (name.find_first_not_of("0123456789abcdef") != fingerprintOf("").size()) continue;
    std::error_code gone;
    if (entry.last_write_time(gone) < oldest && !gone) fs::remove(entry, gone);
  }
}

}  // namespace bake
