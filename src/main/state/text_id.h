/*
 * Ties each text number to the game's text table while the program is being built. The ids are
 * compiled in as a sorted array, TextId's constructor searches that array, and the shared
 * constants below pass through the same check. What is left at run time is a plain number that has
 * already been looked up once.
 */
#pragma once

#include <algorithm>
#include <iterator>

namespace halden {

// The build copies the first column of assets/text/en.tsv here.
inline constexpr int kTextIds[] = {
#include "text_ids.inc"
};

// The number of a text. A number that has no text does not compile.
class TextId {
 public:
  // Not explicit, so that a plain number converts: gameTitle = 8 runs this with 8. Being
  // consteval, it takes no number that is first known at run time.
  consteval TextId(int number) : number_(number) {
    // The search halves a sorted range, so ids out of order can hide a number that is there. A
    // constant expression may not reach a throw, which is how a miss stops the build.
    if (!std::binary_search(std::begin(kTextIds), std::end(kTextIds), number)) {
      throw "assets/text/en.tsv has no text with this id, or is not in order of ids";
    }
  }

  // Unlike the constructor this is constexpr, so it can also be read from a TextId held in a
  // run-time variable.
  constexpr int number() const { return number_; }

 private:
  int number_;
};

// Texts that several parts of the game share.
namespace text {

inline constexpr TextId gameTitle = 8;
inline constexpr TextId ok = 10;
inline constexpr TextId warning = 11;
inline constexpr TextId yes = 12;
inline constexpr TextId no = 13;
inline constexpr TextId shareGame = 23;
inline constexpr TextId rateGame = 25;
inline constexpr TextId cancel = 29;
inline constexpr TextId email = 31;
inline constexpr TextId facebook = 32;
inline constexpr TextId restartGame = 38;
inline constexpr TextId goodNews = 130;
inline constexpr TextId twitter = 131;
inline constexpr TextId takeItInHand = 577;

// What stands in many views.
inline constexpr TextId makersName = 316;
inline constexpr TextId strangersBoots = 360;
inline constexpr TextId gasCylinder = 637;
inline constexpr TextId brickWall = 684;
inline constexpr TextId floor = 685;
inline constexpr TextId bucket = 686;
inline constexpr TextId toolChest = 687;
inline constexpr TextId blockWall = 688;
inline constexpr TextId ceiling = 690;
inline constexpr TextId drain = 691;
inline constexpr TextId compartmentDoor = 692;
inline constexpr TextId lockers = 695;
inline constexpr TextId shelf = 696;
inline constexpr TextId racking = 697;
inline constexpr TextId desk = 700;
inline constexpr TextId boxes = 705;
inline constexpr TextId bodywork = 709;
inline constexpr TextId warningLamp = 710;
inline constexpr TextId runningBoard = 714;
inline constexpr TextId stowedGear = 716;
inline constexpr TextId aerialLadder = 718;
inline constexpr TextId cabRoof = 719;
inline constexpr TextId towerOpening = 725;
inline constexpr TextId towerWall = 726;
inline constexpr TextId towerLedge = 728;
inline constexpr TextId crate = 731;
inline constexpr TextId pumpTrailer = 733;
inline constexpr TextId whiteCabinet = 736;
inline constexpr TextId spareParts = 742;
inline constexpr TextId fishTank = 748;
inline constexpr TextId cabSeat = 759;

}  // namespace text
}  // namespace halden
