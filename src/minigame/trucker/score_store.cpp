/*
 * Keeps the best distance in a one-row SQLite table. Each record() opens the file, makes whatever
 * is missing, compares and updates, and closes the file again. If the outcome says that the file
 * is damaged, it is renamed and the same work is done once more on a new one. Errors travel as a
 * status inside Database and reach the log only in record().
 */
#include "minigame/trucker/score_store.h"

#include <fmt/core.h>
#include <sqlite3.h>

#include <algorithm>
#include <memory>
#include <optional>

namespace trucker {
namespace {

// After its first failure it runs no more statements.
class Database {
 public:
  explicit Database(const std::filesystem::path& file) {
    sqlite3* opened = nullptr;
    status_ = sqlite3_open(file.c_str(), &opened);
    // SQLite usually hands out a connection even when opening fails, and that one must be closed
    // too, so it is taken over before anyone looks at the status.
    connection_.reset(opened);
  }

  // Answers the first value of the first row, if there is one.
  std::optional<std::int64_t> run(const char* sql, const std::string& parameter = {}) {
    // Stays null when nothing is prepared, and then the unique_ptr has nothing to finalize.
    // Otherwise the statement is finalized on each way out, before the connection closes.
    sqlite3_stmt* prepared = nullptr;
    if (isSound()) status_ = sqlite3_prepare_v2(connection_.get(), sql, -1, &prepared, nullptr);
    const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> statement(prepared,
                                                                               sqlite3_finalize);
    if (!isSound()) return std::nullopt;
    // The null destructor means that SQLite does not copy the text. The caller's string outlives
    // the step, which is all that is needed.
    if (!parameter.empty()) sqlite3_bind_text(prepared, 1, parameter.c_str(), -1, nullptr);
    const int result = sqlite3_step(prepared);
    if (result == SQLITE_ROW) return sqlite3_column_int64(prepared, 0);
    if (result != SQLITE_DONE) status_ = result;
    return std::nullopt;
  }

  bool isSound() const { return status_ == SQLITE_OK; }
  // The statements are fixed, so a plain error means that the table is not ours.
  bool isDamaged() const {
    return status_ == SQLITE_CORRUPT || status_ == SQLITE_NOTADB || status_ == SQLITE_ERROR;
  }
  // errstr gives a fixed text for the code, not one owned by the connection, so Outcome can carry
  // it after the database is closed.
  const char* error() const { return sqlite3_errstr(status_); }

 private:
  std::unique_ptr<sqlite3, decltype(&sqlite3_close)> connection_{nullptr, sqlite3_close};
  int status_;
};

struct Outcome {
  std::int64_t best = 0;
  const char* error = nullptr;
  bool isDamaged = false;
};

Outcome recordIn(const std::filesystem::path& file, std::int64_t distance) {
  Database database(file);
  database.run("CREATE TABLE IF NOT EXISTS scores (id INTEGER PRIMARY KEY, highscore)");
  const std::optional<std::int64_t> stored =
      database.run("SELECT highscore FROM scores WHERE id = 1");
  // An empty answer can also mean that the SELECT failed; run() then skips this insert. The value
  // is text, which the reading in run() converts to a number.
  if (!stored) database.run("INSERT INTO scores VALUES (1, '0')");
  const std::int64_t best = stored.value_or(0);
  // On a new file a distance of 57 finds 0 and stores 57. A distance of 0 stores nothing more,
  // which is how prepare() only creates the row.
  if (best < distance)
    database.run("UPDATE scores SET highscore = ? WHERE id = 1", std::to_string(distance));
  return {std::max(best, distance), database.isSound() ? nullptr : database.error(),
          database.isDamaged()};
}

}  // namespace

std::int64_t ScoreStore::record(std::int64_t distance) const {
  // recordIn() has closed its database when it returns, so the file can be renamed. If storing
  // fails, the answer is still the larger of this distance and whatever was read.
  Outcome outcome = recordIn(file_, distance);
  if (outcome.isDamaged && moveAside()) outcome = recordIn(file_, distance);
  if (outcome.error)
    log_.print(fmt::format("ERROR: Could not store the best distance: {}", outcome.error));
  return outcome.best;
}

bool ScoreStore::moveAside() const {
  std::error_code error;
  std::string aside = file_.string() + ".damaged";
  // Looks for a free name, .damaged and then .damaged-2, .damaged-3, because rename would replace
  // an earlier copy.
  for (int copy = 2; std::filesystem::exists(aside, error); ++copy) {
    aside = fmt::format("{}.damaged-{}", file_.string(), copy);
  }
  std::filesystem::rename(file_, aside, error);
  if (!error) log_.print("ERROR: The score store is damaged, and was moved to " + aside);
  return !error;
}

}  // namespace trucker
