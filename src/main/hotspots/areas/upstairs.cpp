/*
 * Maps taps in views 28 and 29 and the views that open from them. Flags and found items open or
 * close rows, so finished pickups and one-time events give way to descriptions or moves at the
 * same spot. The close-ups return through their buttons, which are tried before rows and so work
 * even where a row covers the whole picture.
 */
#include "main/hotspots/areas.h"
#include "main/hotspots/steps.h"

namespace halden {

// clang-format off
void addUpstairsHotspots(HotspotTable& view) {
  // The pole row loses its edges to earlier rows: (900, 200) goes to 122 and (750, 500) to 161.
  // The trip to 27 stands outside firstTime, so it happens on every use, while the task and
  // achievement hang on downPole.
  view[28].back(29)
      .row({300, 626, 88, 236}, go(125))
      .row({890, 1024, 60, 332}, go(122))
      .row({708, 1024, 490, 640}, go(161))
      .row({330, 576, 232, 470}, go(127))
      .row({144, 288, 78, 442}, go(124))
      .row({4, 134, 96, 352}, go(123))
      .row({614, 964, 10, 522},
           inTurn(go(27, "pole"), firstTime(&Flags::downPole, Task{35}, unlock(Achievement::Pole))))
      .row({0, 302, 446, 640}, describe(text::lockers))
      .row({0, 266, 0, 466}, describe(text::blockWall))
      .row({48, 1024, 0, 374}, describe(text::blockWall))
      .row({182, 1024, 348, 640}, describe(text::floor));

  // Both rows to 161 precede those to 162: (300, 435) lies in one of each and goes to 161.
  view[29].back(28)
      .row({0, 528, 456, 636}, go(161))
      .row({296, 552, 430, 514}, go(161))
      .row({0, 344, 0, 478}, go(162))
      .row({236, 580, 298, 438}, go(162))
      .row({818, 1024, 0, 280}, describe(text::lockers))
      .row({694, 1024, 284, 640}, go(163))
      .row({338, 824, 0, 316}, go(160))
      .row({566, 716, 310, 414}, describe(text::blockWall))
      .row({446, 714, 398, 640}, describe(text::floor));

  // After the switch is found, a tap at (300, 300) passes on to text 744.
  view[122].back(28)
      .row({186, 390, 264, 456}, !found(Item::oswitch), doPickupSwitch(Item::oswitch))
      .row({218, 656, 0, 640}, describe(744))
      .row({0, 264, 0, 640}, describe(text::lockers))
      .row({606, 1024, 8, 640}, describe(text::blockWall));

  // The wall row precedes the one to 124, which therefore acts to the right of 946, not from its
  // own edge at 838.
  view[123].back(28)
      .row({142, 908, 8, 498}, describe(745))
      .row({0, 946, 0, 640}, describe(text::blockWall))
      .row({838, 1024, 2, 640}, go(124));

  view[124].back(28)
      .row({0, 734, 0, 640}, describe(746))
      .row({732, 1024, 0, 640}, describe(text::blockWall));

  // The nut's rectangle lies wholly inside the tank's, so its row must come first. Once
  // foundFishNut is set, the same tap plays the fish sound and describes the tank.
  view[125].back(28)
      .row({692, 784, 224, 322}, !is(&Flags::foundFishNut), go(126))
      .row({72, 1014, 68, 454}, inTurn(sound("fish"), describe(text::fishTank)))
      .row(anywhere, describe(text::blockWall));

  // The pickup leaves for 125 at once, and the flag then closes the row that leads back here.
  view[126].back(125)
      .row({560, 836, 204, 478}, inTurn(doPickupNut(&Flags::foundFishNut), go(125)))
      .row(anywhere, describe(text::fishTank));

  view[127].back(28)
      .row({512, 674, 284, 428}, go(128));

  view[128].back(127)
      .row({158, 818, 130, 546}, offerQuintale);

  // The flag is tested before firstTime can change it, so the first tap plays and later ones say
  // 609.
  view[133].up(163)
      .row(anywhere,
           either(&Flags::playedFoose, say(609), firstTime(&Flags::playedFoose, Task{36}, sound("foosball"))));

  view[160].shiftRight(29)
      .row(anywhere, browseCarousel);

  // The nap rectangles differ slightly: after the nap, (900, 300) misses the second one and
  // describes the floor.
  view[161].back(29)
      .row({536, 980, 68, 258}, describe(751))
      .row({0, 908, 116, 640}, !is(&Flags::hadNap),
           firstTime(&Flags::hadNap, Task{34}, sound("snoring")))
      .row({0, 894, 120, 640}, is(&Flags::hadNap), describe(608))
      .row({284, 1024, 0, 628}, describe(text::floor))
      .row({0, 334, 0, 144}, describe(text::blockWall));

  // Text 765 precedes the lightbar, so (500, 400) never picks it up; (400, 400) does, and
  // describes the lockers once it is found.
  view[162].back(29)
      .row({426, 1024, 288, 640}, describe(765))
      .row({218, 532, 12, 518}, !found(Item::lightbar), pickUp(Item::lightbar, Task{22}))
      .row({618, 802, 0, 328}, go(160))
      .row({694, 1024, 0, 42}, go(160))
      .row({0, 478, 466, 640}, describe(text::floor))
      .row({0, 350, 0, 580}, describe(text::blockWall))
      .row({308, 530, 0, 542}, describe(text::lockers))
      .row({510, 1024, 0, 314}, describe(text::blockWall));

  // This pickup stays in the view. Afterwards a tap at (400, 400) goes on to 133.
  view[163].back(29)
      .row({312, 494, 272, 576}, !is(&Flags::foundOxySR), doOxyPickup(&Flags::foundOxySR))
      .row({168, 976, 4, 604}, go(133))
      .row({0, 410, 0, 94}, go(160))
      .row({0, 332, 88, 326}, describe(text::blockWall))
      .row({0, 460, 320, 640}, describe(text::floor));
}
// clang-format on

}  // namespace halden
