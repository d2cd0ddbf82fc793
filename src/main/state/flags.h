#pragma once

#include <string>

#include "main/state/views.h"

namespace halden {

// Steps of the opening tutorial. Steps 0 to 3 are its first four notes.
namespace tutor {
inline constexpr int openChecklist = 4;
inline constexpr int mayWalkOn = 6;
inline constexpr int hintSeen = 7;
inline constexpr int painted = 199;
inline constexpr int over = 200;
}  // namespace tutor

// Steps of the tutorial at the parts-store computer.
namespace computerTutor {
inline constexpr int firstNoteSeen = 1;
inline constexpr int wrongNumber = 2;
inline constexpr int ordered = 3;
inline constexpr int done = 200;
}  // namespace computerTutor

// The player's progress. The spellings are those of long standing; save_format.cpp has the order.
struct Flags {
  // Tutorials and what is shown once.
  int tutorStep = 0;
  int computerTutorStep = 0;
  bool tutorMapExplained = false;
  bool seenIntro = false;
  bool dovGameShowcased = false;
  bool rateAppWasShown = false;
  ViewId rateAppReturnView = views::forecourt;

  // Weather.
  bool isRaining = true;  // in the view on screen
  bool isBarelyRaining = true;

  // Places visited.
  bool foundLocationDelivery = false;
  bool foundLocationStorage = false;
  bool foundLocationCabin = false;
  bool foundLocationParking = false;
  bool climbedTrainingTower = false;

  // Spots from which one of a set of like things has been taken.
  bool foundStorageRoomTire = false;
  bool foundOtherTire = false;
  bool foundWhiteCabStab = false;
  bool foundBlueToolStab = false;
  bool foundBootNut = false;
  bool foundFishNut = false;
  bool foundBucketNut = false;
  bool foundOxySR = false;
  bool foundOxyOS = false;
  bool foundOxyGD = false;
  bool foundOxyTA = false;

  // Ordering: the four wheels, and what has been ordered.
  int partNumber1 = 0;
  int partNumber2 = 0;
  int partNumber3 = 0;
  int partNumber4 = 0;
  bool deliveryOfGoggles = false;
  bool deliveryOfBrake = false;
  bool deliveryOfEngine = false;
  bool deliveryOfSirens = false;
  bool deliveryOfPnP = false;  // plate and registration
  bool isItemInDeliveryBox = false;
  bool pickupOfGoggles = false;

  // Work done on the truck.
  bool truckPainted = false;
  bool truckTransInstalled = false;
  bool securedSteering = false;
  bool securedBrakes = false;
  bool securedEngine = false;
  bool securedBattery = false;
  bool securedTires = false;
  bool securedHealights = false;
  bool securedLightbar = false;
  bool securedAuxLadders = false;
  bool securedSirens = false;
  bool securedLEDs = false;
  bool securedSignalsUnit = false;
  bool securedCBUnit = false;
  bool securedNuts = false;
  bool securedHose = false;
  bool securedSwitches = false;
  bool securedStabLegs = false;
  bool securedPlate = false;
  bool brakeFluidsAdded = false;
  bool brakeBublesBled = false;
  bool engineOilAdded = false;
  bool laddersLubbed = false;

  // The fuse puzzle.
  bool fusesSolved = false;
  std::string lastValidFuse;  // the colour last put in rightly
  bool blueFuseIn = false;
  bool redFuseIn = false;
  bool greenFuseIn = false;
  bool purpleFuseIn = false;

  // Things tried out.
  bool honked = false;
  bool lightsWereTurnedatLeastOnce = false;
  bool cbWasTurnedatLeastOnce = false;
  bool alarmTested = false;
  bool hadNap = false;
  bool downPole = false;
  bool playedFoose = false;

  // The ending.
  bool catWasSaved = false;
  bool gameOver = false;
  int miniGameCredits = -1;  // below 0 the drive is locked; survives a reset

  // The painting tool's red, green and blue, in percent.
  int testColor1 = 100;
  int testColor2 = 100;
  int testColor3 = 100;

  bool userApprovedGameCenterLogin = false;
  int mapOpenCountForAds = 0;
  bool defaultVarTrue = true;  // the rule of tasks that are open or done from the start

  // These only hold their places in the save file.
  bool watchingIntro = false;
  bool defaultVarFalse = false;
  bool testBool1 = false;
  bool testBool2 = false;
  bool testBool3 = false;
  bool testBool4 = false;
  int testNumber = 1;
};

using Flag = bool Flags::*;

}  // namespace halden
