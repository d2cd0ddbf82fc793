/*
 * Tests the store of the best distance on a real SQLite file in the test machine's documents
 * folder. The query helper opens the file by a connection of its own, so the tests see what was
 * written and not just what the store answers.
 */
#include "minigame/trucker/score_store.h"

#include <gmock/gmock.h>
#include <sqlite3.h>

#include "engine/files.h"
#include "support/package.h"
#include "support/test_machine.h"

namespace trucker {
namespace {

struct ScoreStoreTest : testing::Test {
  // The first value of every row.
  std::string query(const char* sql) const {
    std::string values;
    const auto collect = [](void* out, int, char** row, char**) {
      *static_cast<std::string*>(out) += row[0];
      // Zero asks SQLite for the next row; anything else would end the query.
      return 0;
    };
    sqlite3* database = nullptr;
    sqlite3_open(file.c_str(), &database);
    sqlite3_exec(database, sql, collect, &values, nullptr);
    sqlite3_close(database);
    return values;
  }

  support::TestMachine machine;
  std::filesystem::path file = machine.documents.path() / "levelScores.db3";
  ScoreStore store{machine.platform()};
};

TEST_F(ScoreStoreTest, KeepsTheBestAsTextInItsOneRowEvenIfThatWentMissing) {
  // quote() puts quotes around text but not around numbers, so '0' shows that the score is kept as
  // text.
  const char* rows = "SELECT id || ':' || quote(highscore) FROM scores";
  store.prepare();
  EXPECT_EQ(query(rows), "1:'0'");
  EXPECT_EQ(store.record(120), 120);
  EXPECT_EQ(store.record(99), 120);
  store.prepare();
  EXPECT_EQ(query(rows), "1:'120'");
  query("DELETE FROM scores");
  store.record(7);
  EXPECT_EQ(query(rows), "1:'7'");
}

TEST_F(ScoreStoreTest, MovesEachDamagedStoreAside) {
  for (const std::string aside : {".damaged", ".damaged-2"}) {
    // The suffix makes the two contents differ, so each file set aside can be told from the other.
    const std::string rubbish = std::string(200, 'x') + aside;
    support::writeFile(file, rubbish);
    EXPECT_EQ(store.record(40), 40);
    EXPECT_EQ(store.record(1), 40);
    EXPECT_EQ(engine::readFile(file.string() + aside), rubbish);
  }
}

TEST_F(ScoreStoreTest, StillAnswersWhenItCannotWrite) {
  // This removes only an empty folder, so it has to come before the store writes anything.
  std::filesystem::remove(machine.documents.path());
  EXPECT_EQ(store.record(40), 40);
  EXPECT_TRUE(machine.log.contains("ERROR: Could not store the best distance"));
}

}  // namespace
}  // namespace trucker
