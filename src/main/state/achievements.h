#pragma once

#include <string_view>

namespace halden {

enum class Achievement {
  DOVcar,
  Cabin,
  Hose,
  Lights,
  Engine,
  Horn,
  Paint,
  Pole,
  Trans,
  Equip,
  Cat
};

// The words are the game service's, which is why they are not in the text table.
struct AchievementInfo {
  Achievement achievement;
  std::string_view name;  // ends Apple's id, and is the key of Google's in the settings
  std::string_view title;
  std::string_view description;
};

inline constexpr AchievementInfo kAchievements[] = {
    {Achievement::Paint, "Paint", "Proper Red", "Paint the truck."},
    {Achievement::Cabin, "Cabin", "Best Seat in the House", "Climb into the cab."},
    {Achievement::DOVcar, "DOVcar", "Staff Parking", "Find out what is parked outside."},
    {Achievement::Pole, "Pole", "The Quick Way Down", "Slide down the fire pole."},
    {Achievement::Hose, "Hose", "Well Connected", "Fasten the hose."},
    {Achievement::Lights, "Lights", "Hard to Miss", "Fasten the light bar."},
    {Achievement::Horn, "Horn", "Pardon Me", "Sound the horn."},
    {Achievement::Trans, "Trans", "In Gear", "Install the transmission."},
    {Achievement::Engine, "Engine", "Heart of Iron", "Bolt the engine in."},
    {Achievement::Equip, "Equip", "All Present and Correct",
     "Stow the boots, the axe and the hat."},
    {Achievement::Cat, "Cat", "Eight Lives Left", "Finish the job, cat and all."},
};

}  // namespace halden
