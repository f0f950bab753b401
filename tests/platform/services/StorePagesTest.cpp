/*
 * Checks how KeyValueStore::OpenFile treats the page size of a store file: a new file gets
 * CONST_StorePageSize, a file with 4096-byte pages is rewritten on opening, and one that another
 * connection is reading keeps its pages until a later opening. The tests make the older file
 * through plain SQLite, open it through the store, then compare the store's values with what
 * ReadWithSqlite reports of the file. The open store is shared by the whole process through
 * Current(), so OpenInMemory is called where the file has to be let go first.
 */
#include "platform/services/KeyValueStore.h"
#include "platform/services/Log.h"
#include "platform/services/StorePages.h"
#include "tests/platform/services/StoreFileFixture.h"

#include <chrono>
#include <csignal>
#include <filesystem>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace platform {
namespace {

class StorePagesTest : public StoreFileTest {
 protected:
  // The connection is separate from the store's own, and the caller must close it.
  sqlite3* OpenOwn() {
    sqlite3* db = nullptr;
    EXPECT_EQ(sqlite3_open_v2(m_File.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr),
              SQLITE_OK);
    return db;
  }
  // A store as earlier versions of the game made it: 4 KiB pages, its last commits still in
  // the write-ahead log, which is left behind as after a kill.
  void MakeOlderStore(const std::string& record) {
    sqlite3* db = OpenOwn();
    // SQLite normally copies the log into the main file and deletes it when the last connection
    // closes. With that turned off, the "-wal" file asserted at the end is still there.
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // The order matters: SQLite takes a page size only before the database has content, and cannot
    // change it in WAL mode. With automatic checkpoints off, no commit moves the log into the main
    // file.
    for (const char* sql : {"PRAGMA page_size=4096", "PRAGMA journal_mode=WAL", "PRAGMA wal_autocheckpoint=0",
                            "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL, value)",
                            "INSERT INTO prefs VALUES('IsPassedFirstBattle', 'int', 3)"}) {
      ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql;
    }
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO prefs VALUES('PlayerData', 'string', ?)", -1, &stmt, nullptr);
    // SQLITE_STATIC makes SQLite read the caller's bytes in place, so the record must stay alive
    // until the statement is finalized.
    sqlite3_bind_text(stmt, 1, record.data(), static_cast<int>(record.size()), SQLITE_STATIC);
    ASSERT_EQ(sqlite3_step(stmt), SQLITE_DONE);
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    ASSERT_TRUE(std::filesystem::exists(m_File.string() + "-wal"));
  }
};

TEST_F(StorePagesTest, ANewStoreIsMadeWithLargePages) {
  ASSERT_TRUE(KeyValueStore::OpenFile(m_File));
  KeyValueStore::Current().SetInt("a", 1);
  ASSERT_TRUE(KeyValueStore::Current().Save());
  EXPECT_EQ(ReadWithSqlite("PRAGMA page_size"), std::to_string(CONST_StorePageSize));
  EXPECT_EQ(ReadWithSqlite("PRAGMA journal_mode"), "wal");
}

TEST_F(StorePagesTest, AnOlderStoreIsRewrittenOnceWithEveryValueAndGoesOnSaving) {
  // At this size the value fills about 318 pages of 4096 bytes, or 80 of 16384, so the rewrite has
  // to carry a long chain of pages for one row.
  const std::string record(1'300'000, 'r');
  MakeOlderStore(record);
  {
    LogCapture log;
    ASSERT_TRUE(KeyValueStore::OpenFile(m_File));
    EXPECT_TRUE(
        log.Contains("KeyValueStore: the store's pages were rewritten from 4096 to 16384 bytes, for "
                     "faster saves"));
  }
  EXPECT_EQ(KeyValueStore::Current().GetString("PlayerData"), record);
  EXPECT_EQ(KeyValueStore::Current().GetInt("IsPassedFirstBattle"), 3);
  EXPECT_EQ(ReadWithSqlite("PRAGMA page_size"), std::to_string(CONST_StorePageSize));
  EXPECT_EQ(ReadWithSqlite("PRAGMA journal_mode"), "wal");
  EXPECT_EQ(ReadWithSqlite("PRAGMA quick_check"), "ok");

  KeyValueStore::Current().SetInt("IsPassedFirstBattle", 4);
  ASSERT_TRUE(KeyValueStore::Current().Save());
  // A second capture, begun after the save, hears only the reopening. The prefix fits both the
  // message of a rewrite and that of a postponed one, so neither may appear.
  LogCapture again;
  ASSERT_TRUE(KeyValueStore::OpenFile(m_File));
  EXPECT_FALSE(again.ContainsPrefix("KeyValueStore: the store's pages"));
  EXPECT_EQ(KeyValueStore::Current().GetString("PlayerData"), record);
  EXPECT_EQ(KeyValueStore::Current().GetInt("IsPassedFirstBattle"), 4);
}

TEST_F(StorePagesTest, AnOlderStoreThatCannotBeRewrittenNowKeepsItsPagesAndItsValues) {
  MakeOlderStore("{\"Money\":7}");
  // A reader in the middle of a read holds the log open, so it cannot be left for the rewrite.
  sqlite3* reader = OpenOwn();
  // BEGIN alone takes no lock in SQLite; it is the SELECT that starts the read and keeps other
  // connections from leaving WAL mode.
  ASSERT_EQ(sqlite3_exec(reader, "BEGIN; SELECT count(*) FROM prefs;", nullptr, nullptr, nullptr), SQLITE_OK);
  {
    LogCapture log;
    ASSERT_TRUE(KeyValueStore::OpenFile(m_File));
    EXPECT_TRUE(log.ContainsPrefix(
        "KeyValueStore: the store's pages cannot be rewritten from 4096 to 16384 bytes now ("));
  }
  sqlite3_exec(reader, "COMMIT", nullptr, nullptr, nullptr);
  sqlite3_close(reader);
  EXPECT_EQ(KeyValueStore::Current().GetString("PlayerData"), "{\"Money\":7}");
  KeyValueStore::Current().SetInt("IsPassedFirstBattle", 5);
  ASSERT_TRUE(KeyValueStore::Current().Save());
  // Saving does not try the rewrite again, even with the reader gone.
  EXPECT_EQ(ReadWithSqlite("PRAGMA page_size"), "4096");
  EXPECT_EQ(ReadWithSqlite("PRAGMA journal_mode"), "wal");

  // With the reader gone (and this run's own connection closed), the next start rewrites it.
  KeyValueStore::OpenInMemory();
  ASSERT_TRUE(KeyValueStore::OpenFile(m_File));
  EXPECT_EQ(ReadWithSqlite("PRAGMA page_size"), std::to_string(CONST_StorePageSize));
  EXPECT_EQ(KeyValueStore::Current().GetInt("IsPassedFirstBattle"), 5);
}

// Each round kills a child process at a later moment of its opening, then lets the parent open
// what is left. Whether the child had not begun, was halfway or had finished, the parent must end
// with the old values and the new page size.
TEST_F(StorePagesTest, AKillWhileTheOlderStoreIsRewrittenLeavesEveryValue) {
  const std::string record(2'000'000, 'k');
  // From before the rewrite starts to after it ends (it takes some milliseconds).
  for (int round = 0; round < 8; ++round) {
    // A file already rewritten in the round before would leave the child nothing to do.
    std::filesystem::remove_all(m_Dir);
    std::filesystem::create_directories(m_Dir);
    MakeOlderStore(record);
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      Log::SetConsoleEnabled(false);
      KeyValueStore::OpenFile(m_File);
      // Keeps a child that finishes early alive, so the signal always finds a running process and
      // the store is never closed in an orderly way.
      pause();
      _exit(0);
    }
    // The delays run from 0 to 17.5 ms in steps of 2.5 ms.
    std::this_thread::sleep_for(std::chrono::microseconds(2500 * round));
    kill(pid, SIGKILL);
    int status = 0;
    // Once the child is reaped its file locks are gone, so they cannot disturb the opening below.
    waitpid(pid, &status, 0);

    ASSERT_TRUE(KeyValueStore::OpenFile(m_File)) << "round " << round;
    EXPECT_EQ(KeyValueStore::Current().GetString("PlayerData"), record) << "round " << round;
    EXPECT_EQ(KeyValueStore::Current().GetInt("IsPassedFirstBattle"), 3) << "round " << round;
    EXPECT_EQ(ReadWithSqlite("PRAGMA page_size"), std::to_string(CONST_StorePageSize)) << "round " << round;
    // Closes the file before the next round deletes it, and before the next fork, since an SQLite
    // connection must not be carried into a child process.
    KeyValueStore::OpenInMemory();
  }
}

}  // namespace
}  // namespace platform
