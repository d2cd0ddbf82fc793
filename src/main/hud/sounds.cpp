/*
 * Plays one-shot sounds, two environmental loops and the music. Each loop and the music has a
 * channel of its own, so one can be changed without touching the others. The volume of a loop
 * comes from a table of rules checked against the current view and the flags, and
 * playEnvironmentalSounds brings the loops into line with it after the game state has changed.
 */
#include "main/hud/sounds.h"

#include <algorithm>

namespace halden {
namespace {

constexpr int kRainChannel = 1;
constexpr int kHumChannel = 2;
constexpr int kMusicChannel = 3;

// Stands for all views in a rule, so no real view may have this number.
constexpr ViewId kEveryView = 999;

struct EnvSoundRule {
  int channel;
  ViewId viewID;
  float volume;
  Flag playIfThisFlagTrue;  // null: this station has no such weather, so the rule never holds
};

constexpr EnvSoundRule envSoundRules[] = {
    {kRainChannel, kEveryView, 1, &Flags::isRaining},
    {kRainChannel, kEveryView, 0.6, nullptr},  // light rain
    {kRainChannel, kEveryView, 0.2, &Flags::isBarelyRaining},
    {kRainChannel, kEveryView, 0.08, nullptr},  // dripping
    {kHumChannel, 9, 0.6, nullptr},             // an electrified gate
};

// The null test must come before the flag is read through the member pointer.
bool holds(const EnvSoundRule& rule, const GameState& game) {
  return (rule.viewID == kEveryView || rule.viewID == game.view) && rule.playIfThisFlagTrue &&
         game.flags.*rule.playIfThisFlagTrue;
}

}  // namespace

Sounds::Sounds(engine::Engine& engine, const GameState& game)
    : engine_(engine),
      audio_(engine.platform.audio),
      game_(game),
      rain_{"audio/sfx_rainy_street.mp3", kRainChannel},
      hum_{"audio/sfx_elect.mp3", kHumChannel} {}

// False only when the sound was due and could not be loaded.
bool Sounds::playOnce(const std::string& path) {
  return !game_.state.flagPlayNoises || audio_.play(path, {});
}

// The path is what gets played; the name appears only in the report.
void Sounds::playOrReport(const std::string& path, const std::string& name) {
  if (playOnce(path)) return;
  const std::string problem = "Couldn't load sound = " + name;
  engine_.print("ERROR: makeNoise: " + problem);
  engine_.alerts.show({"ERROR", problem});
}

void Sounds::makeNoise(const std::string& path) {
  playOrReport(path, path);
}

void Sounds::makeClickNoise() {
  playOrReport("core/click_x.mp3", "noise.click_noise");
}

void Sounds::makeErrorNoise() {
  playOrReport("core/error.mp3", "noise.error_noise");
}

void Sounds::makeAudioOnNoise() {
  playOrReport("core/audioon.mp3", "noise.audioon_noise");
}

void Sounds::makeCameraNoise() {
  // A failure here goes only to the log, without the alert that the other one-shot sounds raise.
  if (!playOnce("camera/camera.mp3")) engine_.print("ERROR: Couldn't load sound = camera_noise");
}

void Sounds::update(Loop& loop) {
  // Starts at silence and takes the loudest rule that holds: if isRaining and isBarelyRaining are
  // both set, the rain plays at 1, not 0.2. With no rule holding, it stays 0.
  float volume = 0;
  for (const EnvSoundRule& rule : envSoundRules) {
    if (rule.channel == loop.channel && holds(rule, game_)) volume = std::max(volume, rule.volume);
  }
  audio_.setVolume(loop.channel, volume);
  // Plays only when the volume rises from zero, so repeated updates during the same rain do not
  // start the file again.
  if (volume > 0 && !loop.playing) audio_.play(loop.file, {loop.channel, true});
  loop.playing = volume > 0;
}

void Sounds::playEnvironmentalSounds() {
  if (!game_.state.flagPlayNoises) return;
  update(rain_);
  update(hum_);
}

// Leaves Loop::playing as it was, so a loop that was audible gets its volume back from the next
// update without being started anew.
void Sounds::muteEnvironmentalSounds() {
  audio_.setVolume(kRainChannel, 0);
  audio_.setVolume(kHumChannel, 0);
}

void Sounds::restoreEnvironmentalSounds() {
  // Keeps the loops quiet while the splash screen is up. The sound switch must already be on, or
  // playEnvironmentalSounds returns without doing anything.
  if (!game_.state.flagShowSplashScreen) playEnvironmentalSounds();
}

void Sounds::playMusic(const std::string& path, Repeat repeat, float volume) {
  audio_.play(path, {kMusicChannel, repeat == Repeat::forever});
  audio_.setVolume(kMusicChannel, volume);
}

void Sounds::fadeOutMusic(int milliseconds) {
  audio_.fadeOut(kMusicChannel, milliseconds);
}

void Sounds::stopMusic() {
  audio_.stop(kMusicChannel);
  // Undoes a lower volume set by playMusic, so the channel is left at full volume.
  audio_.setVolume(kMusicChannel, 1);
}

}  // namespace halden
