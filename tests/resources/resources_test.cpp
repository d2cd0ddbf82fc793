/*
 * Checks the baked resources folder against what the game can ask for. The helpers collect paths
 * relative to that folder, from the game's own tables where there are some and from lists kept by
 * hand where the code names files by a literal. One test merges them and looks for each file; the
 * other goes the opposite way, from the files present to their half-size copies.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "main/ambience/slide_shows.h"
#include "main/progress/checklist.h"
#include "main/progress/hint_table.h"
#include "main/progress/inventory_screen.h"
#include "main/rendering/view_table.h"
#include "main/state/items.h"
#include "minigame/trucker/trucker.h"

namespace halden {
namespace {

// The build passes the folder in as a macro. All names below are relative to it and use forward
// slashes.
const std::filesystem::path kResources = RESOURCES_DIR;

using Files = std::set<std::string>;

// Each view's picture and the cut-outs laid over it.
Files viewPictures() {
  // A view's picture is named by its number, so view 160 asks for "160.jpg". Views may share a
  // cut-out; the set keeps it once.
  Files files;
  for (const auto& [view, info] : viewTable()) {
    files.insert(fmt::format("{}.jpg", view));
    for (const Overview& overview : info.overviews) files.insert(overview.picture());
  }
  return files;
}

// Every item has its picture in the list and its zoom in the inventory screen.
Files itemPictures() {
  // A key "game" stands for inventory/game.png and inventory/game_zoom.jpg. The background belongs
  // to the screen and not to an item, so no table has it.
  Files files{"inventory/background.jpg"};
  for (const ItemInfo& info : kItems) {
    files.insert(fmt::format("inventory/{}.png", info.key));
    files.insert(fmt::format("inventory/{}_zoom.jpg", info.key));
  }
  return files;
}

// The hints that each task's range in the checklist can show. The table's first four are
// placeholders for the two tasks that are never open, and have no picture.
constexpr int kPlaceholderHints = 4;

// The two backs lie behind the hints and are in no table.
Files hintPictures() {
  Files files{"hints/back_end.jpg", "hints/back_hasnext.jpg"};
  for (const ChecklistItem& task : checklist()) {
    // Ids count from 1 and the range includes its last, hence the id - 1 for the table. The start
    // is raised to 5: a range of 3 to 6 gives hints 5 and 6, and one that ends at 4 or before
    // gives none.
    for (int id = std::max(task.hints.first, kPlaceholderHints + 1); id <= task.hints.last; ++id) {
      files.insert(fmt::format("hints/{}.jpg", hintTable()[id - 1].img));
    }
  }
  return files;
}

// The icon's name comes from iconOf, so a renamed icon is followed by itself. A new state has to
// be added to this list.
Files checklistIcons() {
  Files files;
  for (const TaskState state :
       {TaskState::completed, TaskState::available, TaskState::unavailable}) {
    files.insert(iconOf(state));
  }
  return files;
}

// The introduction and the two cutscenes are named one by one; another cutscene is checked only
// once it stands here. Slides may repeat a background.
Files slidePictures() {
  Files files{"core/bar.jpg"};
  for (const auto& slides :
       {introContent(), cutsceneContent(Cutscene::closing), cutsceneContent(Cutscene::showcase)}) {
    for (const SlideRow& slide : slides) files.insert(slide.background);
  }
  return files;
}

// Default settings supply the folders, so the names below are bare.
Files drivingFiles() {
  const trucker::Settings settings;
  Files files{settings.musicFile()};
  // This counts through the enum from 0, which needs values without gaps and fx4 as the last one.
  // A sound added behind fx4 would go unchecked.
  for (int sound = 0; sound <= static_cast<int>(trucker::Sound::fx4); ++sound) {
    files.insert(settings.soundFile(static_cast<trucker::Sound>(sound)));
  }
  // The pictures are named where they are drawn.
  for (const char* name :
       {"button.png",      "enddrop.jpg",     "fuelBar.png",      "fuelTank.png",
        "grass.jpg",       "loading.png",     "milesBar.png",     "road.png",
        "truck_full.png",  "car1.png",        "car2.png",         "car3.png",
        "car4.png",        "decor_cat.png",   "decor_dev.png",    "decor_fh.png",
        "decor_pw1.png",   "decor_pw2.png",   "decor_pwsign.png", "decor_rock1.png",
        "decor_rock2.png", "decor_tree2.png", "decor_tree3.png",  "decor_turn2.png",
        "decor_turn3.png"}) {
    // For example "truck_full.png" becomes "minigame/trucker/images/truck_full.png".
    files.insert(settings.pictureFile(name));
  }
  return files;
}

// The tools that sound as they fasten a part: audio/tool_<key>.mp3.
Files toolSounds() {
  // Only these tools have a sound of their own. A tool that gets one must be added here, or its
  // missing file goes unnoticed. A name that kNamedSounds has as well does no harm, since the sets
  // are merged.
  Files files;
  for (const Item tool : {Item::cordless, Item::fluids, Item::hammer, Item::impactwrench, Item::oil,
                          Item::paintgun}) {
    files.insert(fmt::format("audio/tool_{}.mp3", infoOf(tool).key));
  }
  return files;
}

// The sounds that the code names by a literal: the actions' sound("..."), the steps' go(view,
// "...") and the noises of the bar, the panels and the carousel.
const Files kNamedSounds{
    "audio/airbubbles.mp3",
    "audio/aircompressor.mp3",
    "audio/airintires.mp3",
    "audio/alarmtest.mp3",
    "audio/cbradio.mp3",
    "audio/compartmentopen.mp3",
    "audio/computererror.mp3",
    "audio/computeron.mp3",
    "audio/door.mp3",
    "audio/doorbell.mp3",
    "audio/electricpanel.mp3",
    "audio/emergcall.mp3",
    "audio/enginestart.mp3",
    "audio/fish.mp3",
    "audio/foosball.mp3",
    "audio/funnygas.mp3",
    "audio/honk.mp3",
    "audio/hood.mp3",
    "audio/ladderup.mp3",
    "audio/loadtransmission.mp3",
    "audio/meow.mp3",
    "audio/music_transitions.mp3",
    "audio/musicload.mp3",
    "audio/newwinsheild.mp3",
    "audio/pole.mp3",
    "audio/sfx_elect.mp3",
    "audio/sfx_rainy_street.mp3",
    "audio/siren.mp3",
    "audio/snoring.mp3",
    "audio/stairs.mp3",
    "audio/switch1.mp3",
    "audio/switch2.mp3",
    "audio/tool_paintgun.mp3",
    "camera/camera.mp3",
    "carousel/fx_button.mp3",
    "carousel/fx_button.ogg",
    "carousel/fx_close.mp3",
    "carousel/fx_close.ogg",
    "carousel/fx_end.mp3",
    "carousel/fx_end.ogg",
    "checklist/taskcompleted.mp3",
    "core/audioon.mp3",
    "core/click_x.mp3",
    "core/error.mp3",
    "notes/noteAlert.mp3",
};

// The pictures that the code names by a literal: the bar, the panels, notes, carousel, news,
// game centre and the effects.
const Files kNamedPictures{
    "bubble/bubble.png",
    "camera/picturetemplate.png",
    "carousel/carouselback.jpg",
    "carousel/carouselgameover.png",
    "carousel/carouselshowcase.png",
    "carousel/hand.png",
    "checklist/check_completed.png",
    "checklist/checklist.png",
    "core/audio_false.png",
    "core/audio_true.png",
    "core/back.png",
    "core/back2.png",
    "core/button.png",
    "core/completed.png",
    "core/exit.png",
    "core/icon.png",
    "core/jump.png",
    "core/left.png",
    "core/left_shift.png",
    "core/map.png",
    "core/messageBoardBack.png",
    "core/messageBoardBackClassic.png",
    "core/prologueback.jpg",
    "core/right.png",
    "core/right_shift.png",
    "core/screencapture.jpg",
    "core/splash.jpg",
    "core/splash2.jpg",
    "core/up.png",
    "core/uturn.png",
    "gamecenter/gamebannergoogle.png",
    "gamecenter/gamecenterapple.png",
    "gamecenter/gamecentergoogle.png",
    "lights/trucklights.png",
    "news/closenewsbtn.png",
    "notes/arrow.png",
    "notes/note_size_norm.png",
    "npc/profile_normal.png",
    "painting/spray.png",
};

// The effects' types, "gfx_particles/<name>.png".
Files particlePictures() {
  Files files;
  // These names are kept by hand, apart from the code that creates the types, so a picture newly
  // used by an effect must be added here to be checked.
  for (const char* name :
       {"drops1",        "drops2",        "drops3",        "electric_arc",  "electric_arc0",
        "electric_arc1", "electric_arc2", "electric_arc3", "electric_arc4", "electric_arc5",
        "electric_arc6", "flame8",        "flame12",       "flame13",       "flame14",
        "flame15",       "flare",         "rain",          "smoke4",        "smoke5",
        "spark",         "water_splat1"}) {
    files.insert(fmt::format("gfx_particles/{}.png", name));
  }
  return files;
}

TEST(Resources, EveryFileTheGameCanAskForIsBaked) {
  // A set, so that a file wanted from several sides is looked for and reported once.
  Files wanted;
  // The mask of the items table is a single name and gets a set of its own to fit the loop.
  for (const Files& more : {viewPictures(), itemPictures(), hintPictures(), slidePictures(),
                            drivingFiles(), toolSounds(), kNamedSounds, kNamedPictures,
                            particlePictures(), checklistIcons(), Files{kItemsTableViewMask}}) {
    wanted.insert(more.begin(), more.end());
  }
  // Missing files are gathered first, so one run names them all in order instead of stopping at
  // the first.
  std::vector<std::string> missing;
  for (const std::string& file : wanted) {
    // A folder of the same name does not count as the file.
    if (!std::filesystem::is_regular_file(kResources / file)) missing.push_back(file);
  }
  EXPECT_THAT(missing, testing::IsEmpty()) << "of the " << wanted.size() << " files asked for";
}

// A small window decodes these in place of the full pictures.
TEST(Resources, EveryBakedPictureHasAHalfSizeCopy) {
  // Only the existence of the copy is checked, not its size in pixels.
  std::vector<std::string> lacking;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(kResources)) {
    // The generic form has forward slashes on every platform, which the test for "half/" relies
    // on.
    const std::string file = entry.path().lexically_relative(kResources).generic_string();
    // The copies lie in the same tree and are skipped, or each would need a copy under half/half.
    // Sounds and texts need none.
    if (file.starts_with("half/") || !(file.ends_with(".jpg") || file.ends_with(".png"))) continue;
    // core/back.png, for instance, needs half/core/back.png.
    if (!std::filesystem::is_regular_file(kResources / "half" / file)) lacking.push_back(file);
  }
  EXPECT_THAT(lacking, testing::IsEmpty());
}

}  // namespace
}  // namespace halden
