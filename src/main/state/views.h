/*
 * Names the view numbers that code refers to, and tells whether a given number belongs to a view
 * at all.
 */
#pragma once

#include <algorithm>
#include <array>

namespace halden {

using ViewId = int;

// The views that logic depends on; the tables name the rest by number.
namespace views {

inline constexpr ViewId start = 1;
inline constexpr ViewId forecourt = 2;
inline constexpr ViewId preRace = 12;
inline constexpr ViewId truckFront = 15;
inline constexpr ViewId truckDriverSide = 16;
inline constexpr ViewId truckRear = 17;
inline constexpr ViewId truckPassengerSide = 18;
inline constexpr ViewId orderForm = 31;
inline constexpr ViewId orderError = 32;
inline constexpr ViewId driverHub = 38;
inline constexpr ViewId engineDelivery = 46;
inline constexpr ViewId plateDelivery = 47;
inline constexpr ViewId deliveryBox = 48;
inline constexpr ViewId ledUnit = 51;
inline constexpr ViewId passengerHub = 57;
inline constexpr ViewId roadsterBonnet = 116;
inline constexpr ViewId map = 158;
inline constexpr ViewId roadsterSide = 159;
inline constexpr ViewId stabiliserLeg = 168;
inline constexpr ViewId rateApp = 170;
inline constexpr ViewId climbStart = 171;
inline constexpr ViewId cat = 177;
inline constexpr ViewId brakeCloseUp = 178;
inline constexpr ViewId ledCloseUp = 179;
inline constexpr ViewId lastPictures = 180;
// The upper bound that exists() tests, here the same number as lastPictures. A view with a higher
// number counts as missing until this is raised.
inline constexpr ViewId last = 180;

constexpr bool exists(ViewId view) {
  // Numbers within the range that have no view. 12 is in range and not listed, so it exists; 13 is
  // listed and 181 is past the end, so neither of them does.
  constexpr std::array kGaps{3, 4, 13, 117, 129, 130, 131, 132, 134, 150, 173};
  return view >= start && view <= last && std::count(kGaps.begin(), kGaps.end(), view) == 0;
}

}  // namespace views
}  // namespace halden
