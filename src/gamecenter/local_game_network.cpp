/*
 * Plays the part of a store's game service on the local machine: it signs the player in without
 * asking, keeps the unlocked achievements in a text file and shows its own banner and screen.
 * init() loads the file and has to come before unlocking, which compares ids by the provider set
 * there.
 */
#include "gamecenter/local_game_network.h"

#include <algorithm>
#include <utility>

#include "engine/files.h"
#include "engine/strings.h"

namespace gamecenter {

LocalGameNetwork::LocalGameNetwork(engine::Engine& engine, std::vector<Achievement> achievements)
    : engine_(engine),
      file_(engine.platform.directories.documents / "achievements.txt"),
      achievements_(std::move(achievements)) {}

void LocalGameNetwork::init(Provider provider, Listener listener) {
  provider_ = provider;
  load();
  if (provider == Provider::apple) login(false, std::move(listener));
}

void LocalGameNetwork::login(bool /*userInitiated*/, Listener listener) {
  // Even with no delay the listener runs in a later step of the timeline, not inside this call, as
  // GameNetwork promises. The task is kept so that logout() can stop a login under way, which
  // would otherwise sign the player in again.
  signingIn_.add(engine_.timeline.after(0, [this, listener = std::move(listener)] {
    signedIn_ = true;
    listener({.name = "login", .phase = "logged in"});
  }));
}

void LocalGameNetwork::logout() {
  signingIn_.cancel();
  signedIn_ = false;
}

void LocalGameNetwork::unlockAchievement(std::string_view id) {
  const auto found =
      std::find_if(achievements_.begin(), achievements_.end(), [&](const Achievement& one) {
        return id == (provider_ == Provider::apple ? one.ids.appleID : one.ids.googleID);
      });
  // The end test must come before `found` is read. An achievement already unlocked brings neither
  // a second banner nor another write.
  if (!signedIn_ || found == achievements_.end() || found->unlocked) return;
  found->unlocked = true;
  save();
  banner_.replace(showUnlockBanner(engine_, *found));
}

void LocalGameNetwork::showAchievements() {
  screen_.replace(showAchievementsScreen(engine_, achievements_));
}

// One Apple id a line, whatever the provider: those are fixed, while Google's are settings.
void LocalGameNetwork::load() {
  const std::string text = engine::readFile(file_).value_or("");
  // These are views into `text`, which therefore has to live through the loop.
  const std::vector<std::string_view> ids = engine::split(text, '\n');
  for (Achievement& achievement : achievements_) {
    // Sets every flag anew, so whatever the file does not list becomes locked.
    achievement.unlocked = std::find(ids.begin(), ids.end(), achievement.ids.appleID) != ids.end();
  }
}

void LocalGameNetwork::save() const {
  std::string text;
  for (const Achievement& achievement : achievements_) {
    if (achievement.unlocked) text += achievement.ids.appleID + '\n';
  }
  // After a failed write the achievement stays unlocked in memory, and the next save writes the
  // whole list again.
  if (!engine::writeFileAtomically(file_, text))
    engine_.print("GC: Could not store the achievements!");
}

}  // namespace gamecenter
