/*
 * Fills the table for the outdoor views and the close-ups of 115, whose back link leads to 20 in
 * the west hall. View 2 has no links and is left through its rows. Views 46, 47 and 48 hand their
 * main area to a collecting step that carries no condition here, so any test of what was already
 * collected is not part of the table.
 */
#include "main/hotspots/areas.h"
#include "main/hotspots/steps.h"

namespace halden {

// clang-format off
void addOutdoorsHotspots(HotspotTable& view) {
  view[2]
      .row({212, 464, 476, 598}, go(34))
      .row({360, 578, 320, 584}, go(15))
      .row({332, 604, 78, 304}, go(33))
      .row({608, 1018, 190, 572}, describe(text::brickWall))
      .row({58, 340, 270, 560}, describe(text::brickWall))
      .row({0, 1024, 550, 640}, describe(text::floor));

  view[33].back(2)
      .row({234, 732, 20, 568}, describe(text::makersName))
      .row({4, 1024, 10, 640}, describe(707));

  view[34].back(2)
      .row({186, 462, 392, 618}, !is(&Flags::foundOxyOS), doOxyPickup(&Flags::foundOxyOS))
      .row({6, 294, 6, 178}, describe(text::floor))
      .row({6, 1024, 498, 640}, describe(text::floor))
      .row({0, 1024, 0, 516}, describe(708));

  // The exit to 48 overlaps the one to 46 and comes first, so (600, 340) leads to 48.
  view[45].left(17)
      .row({480, 692, 324, 516}, go(48))
      .row({386, 480, 208, 336}, go(47))
      .row({500, 786, 66, 368}, go(46))
      .row({448, 722, 352, 640}, describe(text::floor))
      .row({400, 612, 0, 390}, describe(text::brickWall))
      .row({764, 1024, 0, 640}, describe(text::blockWall))
      .row({0, 218, 0, 470}, go(113))
      .row({0, 238, 470, 640}, describe(text::floor))
      .row({168, 414, 0, 640}, describe(text::blockWall));

  view[46].back(45)
      .row({244, 900, 0, 610}, collectEngine)
      .row({0, 274, 0, 634}, describe(text::brickWall))
      .row({224, 1024, 0, 640}, describe(text::floor));

  view[47].shiftLeft(45)
      .row(anywhere, collectPlate);

  view[48].back(45)
      .row({240, 800, 120, 560}, collectFromBox)
      .row(anywhere, describe(text::floor));

  view[115].back(20)
      .row({280, 648, 306, 504}, go(116))
      .row({312, 516, 234, 326}, go(116))
      .row({474, 878, 164, 450}, go(159))
      .row({228, 474, 120, 334}, describe(text::toolChest))
      .row({0, 1024, 226, 640}, describe(text::floor));

  // Until the battery is found a tap anywhere picks it up, so the rows below come into play only
  // afterwards. Then the maker's name answers in its own rectangle, and the rest of the screen
  // runs showcaseDOV.
  view[116].back(115)
      .row(anywhere, !found(Item::battery),
           inTurn(pickUp(Item::battery, Task{18}), sound("tool_cordless")))
      .row({232, 638, 502, 640}, describe(text::makersName))
      .otherwise(showcaseDOV);

  // The hat's rectangle joins the showcase area once the hat is found.
  view[159].back(115)
      .row({268, 706, 256, 570}, !found(Item::hat), pickUp(Item::hat, Task{15}))
      .otherwise(showcaseDOV);
}
// clang-format on

}  // namespace halden
