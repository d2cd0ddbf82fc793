/*
 * Pins the save format field by field, then the handling of the file on disk. The format tests
 * build the expected text from one hand-written new game plus numbered changes and compare it with
 * what encoding gives, often after decoding first. The file tests work in a fresh folder and look
 * at the log, the bytes and the number of files left. Limits that would hamper the test run itself
 * are set in a forked child.
 */
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <functional>

#include "engine/files.h"
#include "engine/strings.h"
#include "main/state/save_file.h"
#include "main/state/save_format.h"
#include "support/test_machine.h"

namespace halden {
namespace {

namespace fs = std::filesystem;
using Changes = std::vector<std::pair<int, std::string>>;  // field number, text

std::string times(int count, const std::string& text) {
  return count == 0 ? "" : text + times(count - 1, text);
}

// Fields are numbered from 1 and each follows its comma, so field 3 is true, 4 is 1 and 5 is hand.
// The pieces hold 9, 98, 5, 5, 11, 6, 6, 27, 1, 27 and 4 fields, 199 in all.
const std::string kNewGame =
    ",false,false,true,1,hand,false,true,true,true" + times(49, ",false,true") +
    ",false,true,false,true,true" + times(5, ",false") + ",100,100,100,1,0,false,0,0,0,0,0" +
    times(6, ",false") + ",-1,2,false,false,false,0" + times(27, ",false") + ",NULL" +
    times(27, ",false") + ",0,NULL,-1,NULL";

// Numbers have to lie within 1 to 199, as the index is not checked. Changes are made before the
// cut, so one beyond fieldCount is dropped silently.
std::string newGameWith(const Changes& changes, int fieldCount = 199) {
  auto fields = engine::split(kNewGame, ',');
  for (const auto& [number, text] : changes) fields[number - 1] = text;
  std::string content;
  for (int i = 0; i < fieldCount; ++i) content.append(",").append(fields[i]);
  return content;
}

GameState decoded(const std::string& content) {
  GameState game;
  decodeSave(content, game);
  return game;
}

TEST(SaveFormat, NewGameHasTheseExactBytes) {
  EXPECT_EQ(encodeSave({}), kNewGame);
}

TEST(SaveFormat, FieldsKeepTheirPlaces) {
  GameState game{.view = 158, .selectedItem = Item::oxy3, .state = {.flagPlayNoises = false}};
  // Field 6 opens the first item's pair and 107 closes the last one's, so a shift inside the item
  // block would show here.
  game.items[Item::camera].found = true;
  game.items[Item::paintgun].presentInInventory = false;
  game.flags = {.tutorStep = 200, .partNumber4 = 9, .securedPlate = true, .lastValidFuse = "red"};
  game.stored = {7, "A=1:B=2", 3, 1'800'000'000};
  const std::string content = newGameWith({{3, "false"},
                                           {4, "158"},
                                           {5, "oxy3"},
                                           {6, "true"},
                                           {107, "false"},
                                           {124, "200"},
                                           {128, "9"},
                                           {168, "red"},
                                           {194, "true"},
                                           {196, "7"},
                                           {197, "A=1:B=2"},
                                           {198, "3"},
                                           {199, "1800000000"}});
  EXPECT_EQ(encodeSave(game), content);
  EXPECT_EQ(encodeSave(decoded(content)), content);
}

TEST(SaveFormat, EverySwitchHasAFieldOfItsOwn) {
  const auto fields = engine::split(kNewGame, ',');
  // If two fields shared a switch, or one were ignored as field 1 is, the flipped text would not
  // come back.
  for (int number = 3; number <= 199; ++number) {
    const std::string_view start = fields[number - 1];
    if (start != "true" && start != "false") continue;
    const std::string content = newGameWith({{number, start == "true" ? "false" : "true"}});
    EXPECT_EQ(encodeSave(decoded(content)), content) << "field " << number;
  }
}

TEST(SaveFormat, ResetKeepsSoundCreditsAndServices) {
  Changes changes{{3, "false"}, {135, "4"}, {196, "7"}, {197, "A=1"}, {198, "3"}, {199, "55"}};
  // Built before the other changes are added: those must all fall back to a new game's values.
  const std::string kept = newGameWith(changes);
  changes.insert(changes.end(), {{4, "12"}, {5, "oil"}, {8, "false"}, {134, "true"}, {168, "red"}});
  GameState game = decoded(newGameWith(changes));
  game.reset();
  EXPECT_EQ(encodeSave(game), kept);
}

TEST(SaveFormat, DamageIsRepairedAndOdditiesAreAccepted) {
  struct Case {
    Changes read;
    Changes becomes;
    SaveHealth health = SaveHealth::repaired;
  };
  // An empty second list means a plain new game. Values are mended one by one: view 999 is
  // replaced while tutorStep 200 stays. In the last case TRUE reads as false and -7 as -1, yet the
  // save still counts as whole.
  const Case cases[] = {
      {{{4, "173"}}, {}},
      {{{4, "999"}, {124, "200"}}, {{4, "2"}, {124, "200"}}},
      {{{5, "spoon"}}, {}},
      {{{118, "101"}, {124, "-1"}, {125, "10"}, {135, "many"}, {140, "1e99"}}, {}},
      {{{136, "117"}}, {}},
      {{{198, "x"}}, {{198, "1"}}},
      {{{5, "NULL"}}, {{5, "NULL"}}, SaveHealth::whole},
      {{{1, "true"}, {3, "TRUE"}, {135, "-7"}}, {{3, "false"}}, SaveHealth::whole},
  };
  for (const auto& [read, becomes, health] : cases) {
    SCOPED_TRACE(testing::PrintToString(read));
    GameState game;
    EXPECT_EQ(decodeSave(newGameWith(read), game), health);
    EXPECT_EQ(encodeSave(game), newGameWith(becomes));
  }
  GameState cutShort;
  EXPECT_EQ(decodeSave(newGameWith({}, 194), cutShort), SaveHealth::repaired);
  EXPECT_EQ(encodeSave(decoded(",," + kNewGame + ",more,fields")), kNewGame);
}

struct SaveFileTest : testing::Test {
  // Whether the work, done in a process of its own, answered true.
  static bool inChild(const std::function<bool()>& work) {
    // _exit ends the child at once, so it never goes on to run the parent's remaining tests or to
    // remove the folder they share.
    const pid_t child = fork();
    if (child == 0) _exit(work() ? 0 : 1);
    int status = 0;
    return waitpid(child, &status, 0) == child && status == 0;
  }
  bool saveFails() {
    // The message lands in the memory of the process that saves, so for a child the log has to be
    // read in the child.
    saveFile.save({.view = 45});
    return log.contains("ERROR: Could not save!");
  }
  auto fileCount() const { return std::distance(fs::directory_iterator(folder.path()), {}); }

  // Has to stand before file and saveFile, whose initialisers use it, since members are set up in
  // the order of declaration.
  support::TemporaryDirectory folder;
  support::MemoryLog log;
  fs::path file = folder.path() / "tqltruckgame.txt";
  SaveFile saveFile{folder.path(), log};
  GameState game;
};

TEST_F(SaveFileTest, MissingOrEmptyFileLeavesANewGame) {
  saveFile.load(game);
  EXPECT_TRUE(log.contains("ERROR: Could not open load file!"));
  engine::writeFileAtomically(file, "");
  saveFile.load(game);
  EXPECT_TRUE(log.contains("ERROR: Could not load content!"));
  EXPECT_EQ(encodeSave(game), kNewGame);
}

TEST_F(SaveFileTest, AFileFromBeforeTheServicesLoadsWholeAndIsWrittenBackInFull) {
  const Changes progress{{4, "45"}, {6, "true"}, {124, "200"}, {195, "true"}};
  engine::writeFileAtomically(file, newGameWith(progress, 195));
  saveFile.load(game);
  EXPECT_FALSE(log.contains("ERROR"));
  EXPECT_EQ(fileCount(), 1);
  saveFile.save(game);
  Changes defaults = progress;
  // Where the file lacks field 198 it is written as 1, not as the -1 of a new game.
  defaults.emplace_back(198, "1");
  EXPECT_EQ(engine::readFile(file), newGameWith(defaults));
}

TEST_F(SaveFileTest, EachDamagedFileIsKeptOnce) {
  const std::string cutShort = newGameWith({}, 194);
  // The whole save leaves no copy, the two different damaged ones leave one each, and the repeat
  // of the first adds none: with the save itself, three files.
  for (const std::string& content : {kNewGame, cutShort, std::string("junk"), cutShort}) {
    engine::writeFileAtomically(file, content);
    saveFile.load(game);
    saveFile.save(game);
  }
  EXPECT_EQ(engine::readFile(file.string() + ".damaged-1"), cutShort);
  EXPECT_EQ(engine::readFile(file.string() + ".damaged-2"), "junk");
  EXPECT_EQ(fileCount(), 3);
}

TEST_F(SaveFileTest, FullDiskLeavesTheOldSaveWhole) {
  saveFile.save(game);
  EXPECT_TRUE(inChild([&] {
    // A save is longer than 500 bytes, so the write must fail. SIGXFSZ is ignored because by
    // default it would kill the child before the failure could be reported.
    const rlimit room{500, 500};
    std::signal(SIGXFSZ, SIG_IGN);
    return setrlimit(RLIMIT_FSIZE, &room) == 0 && saveFails();
  }));
  EXPECT_EQ(engine::readFile(file), kNewGame);
  EXPECT_EQ(fileCount(), 1);
}

TEST_F(SaveFileTest, ReadOnlyFolderLeavesTheOldSaveWhole) {
  constexpr uid_t kNobody = 65534;  // root may write anywhere
  saveFile.save(game);
  fs::permissions(folder.path(), fs::perms(0555));
  EXPECT_TRUE(inChild([&] { return (geteuid() != 0 || setuid(kNobody) == 0) && saveFails(); }));
  // Without its rights back the folder could not be emptied and removed afterwards, except by
  // root.
  fs::permissions(folder.path(), fs::perms::owner_all);
  EXPECT_EQ(engine::readFile(file), kNewGame);
}

TEST_F(SaveFileTest, KillingTheSaverNeverTearsTheFile) {
  // Long enough to need several writes.
  const GameState other{.view = 45, .stored = {1, std::string(50'000, 'x')}};
  saveFile.save(game);
  int othersFound = 0;
  // The delay grows by 41 microseconds a round, to about 6 ms at round 149, so the kill lands at
  // different points of a save. Rounds go on, up to 2000, until the longer save has been found
  // once; otherwise the test could pass without any save having been completed.
  for (int round = 0; round < 150 || (othersFound == 0 && round < 2000); ++round) {
    const pid_t saver = fork();
    // With -1 the kill below would go to every process it may signal.
    ASSERT_GE(saver, 0);
    for (int turn = 0; saver == 0; ++turn) saveFile.save(turn % 2 == 0 ? other : game);
    usleep(round * 41);
    kill(saver, SIGKILL);
    // Once the child is gone, nothing writes while the file is read.
    waitpid(saver, nullptr, 0);
    const auto content = engine::readFile(file);
    othersFound += content == encodeSave(other);
    ASSERT_TRUE(content == kNewGame || content == encodeSave(other)) << "round " << round;
  }
  EXPECT_GT(othersFound, 0);
}

}  // namespace
}  // namespace halden
