/*
 * Checks a key-value store kept in SQLite, both through its own interface and through a second
 * connection that sees only what was committed. OpenFile or OpenInMemory decides which store
 * Current() gives; ordinary setters leave a change pending until Save, while the Now variants
 * commit by themselves. Reopening the file is how the tests drop what is held in memory and read
 * back what was really written. The later tests cover damage and trouble: a file that is no
 * database, a process killed in the middle of saving, a folder that cannot be made, and a file
 * locked by another connection.
 */
#include "platform/services/KeyValueStore.h"
#include "platform/services/Log.h"
#include "platform/services/StorePages.h"
#include "tests/platform/services/StoreFileFixture.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace platform {
namespace {

class KeyValueStoreFileTest : public StoreFileTest {
 protected:
  // One value as the sqlite3 tool shows it.
  std::string ReadWithSqlite(const std::string& key) {
    // The base class must be named here: this one-argument method hides the inherited one of the
    // same name, so an unqualified call would not compile.
    return StoreFileTest::ReadWithSqlite("select value from prefs where key=?", key);
  }
};

TEST(KeyValueStoreTest, TypedValuesAndDefaults) {
  KeyValueStore::OpenInMemory();
  auto& store = KeyValueStore::Current();
  EXPECT_EQ(store.GetInt("missing", 7), 7);
  EXPECT_EQ(store.GetString("missing", "x"), "x");
  store.SetInt("i", -3);
  store.SetFloat("f", 1.5f);
  store.SetString("s", "text");
  EXPECT_EQ(store.GetInt("i"), -3);
  EXPECT_FLOAT_EQ(store.GetFloat("f"), 1.5f);
  EXPECT_EQ(store.GetString("s"), "text");
  // A value of another kind reads as the default, as the engine's store does.
  EXPECT_EQ(store.GetInt("s", 9), 9);
  EXPECT_TRUE(store.HasKey("s"));
  store.DeleteKey("s");
  EXPECT_FALSE(store.HasKey("s"));
  store.DeleteAll();
  EXPECT_FALSE(store.HasKey("i"));
  // A store opened in memory on purpose reports a successful Save, unlike one that fell back to
  // memory because its file could not be opened.
  EXPECT_TRUE(store.Save());
}

TEST_F(KeyValueStoreFileTest, SavedValuesSurviveReopenAndAreReadableWithSqlite) {
  ASSERT_TRUE(KeyValueStore::OpenFile(m_File));
  KeyValueStore::Current().SetString("PlayerData", "{\"Money\":5}");
  KeyValueStore::Current().SetInt("IsPassedFirstBattle", 2);
  ASSERT_TRUE(KeyValueStore::Current().Save());
  EXPECT_EQ(ReadWithSqlite("PlayerData"), "{\"Money\":5}");

  ASSERT_TRUE(KeyValueStore::OpenFile(m_File));
  EXPECT_EQ(KeyValueStore::Current().GetString("PlayerData"), "{\"Money\":5}");
  EXPECT_EQ(KeyValueStore::Current().GetInt("IsPassedFirstBattle"), 2);
}

TEST_F(KeyValueStoreFileTest, DeleteAllAndDeleteKeyReachTheFile) {
  ASSERT_TRUE(KeyValueStore::OpenFile(m_File));
  auto& store = KeyValueStore::Current();
  store.SetInt("a", 1);
  store.SetInt("b", 2);
  ASSERT_TRUE(store.Save());
  store.DeleteKey("a");
  ASSERT_TRUE(store.Save());
  EXPECT_EQ(ReadWithSqlite("a"), "<none>");
  // The wipe and the new value go out in one Save, and their order counts: b, written earlier,
  // disappears, while c, set after the wipe, stays.
  store.DeleteAll();
  store.SetInt("c", 3);
  ASSERT_TRUE(store.Save());
  EXPECT_EQ(ReadWithSqlite("b"), "<none>");
  EXPECT_EQ(ReadWithSqlite("c"), "3");
}

TEST_F(KeyValueStoreFileTest, ExchangedTextIsStoredAndTheOldOneHandedBack) {
  ASSERT_TRUE(KeyValueStore::OpenFile(m_File));
  auto& store = KeyValueStore::Current();
  std::string text = "first";
  store.ExchangeString("PlayerData", text);
  EXPECT_TRUE(text.empty());
  ASSERT_TRUE(store.Save());
  text = "second";
  store.ExchangeString("PlayerData", text);
  // What was there comes back emptied, to be written over; the new text is pending.
  EXPECT_TRUE(text.empty());
  EXPECT_EQ(ReadWithSqlite("PlayerData"), "first");
  ASSERT_TRUE(store.Save());
  EXPECT_EQ(ReadWithSqlite("PlayerData"), "second");
  // A value of another kind is replaced by the text.
  store.SetInt("IsPassedFirstBattle", 2);
  text = "now a text";
  store.ExchangeString("IsPassedFirstBattle", text);
  EXPECT_EQ(store.GetString("IsPassedFirstBattle"), "now a text");
}

TEST_F(KeyValueStoreFileTest, ALongLogIsFoldedInBesideTheGameAndKeepsEveryWrite) {
  ASSERT_TRUE(KeyValueStore::OpenFile(m_File));
  auto& store = KeyValueStore::Current();
  // More pages than the fold waits for, in one commit, then a small one after it.
  const std::string large(WalCheckpointer::CONST_FoldBytes + 10 * CONST_StorePageSize, 'r');
  store.SetString("PlayerData", large);
  ASSERT_TRUE(store.Save());
  ASSERT_TRUE(store.SetIntNow("IsPassedFirstBattle", 4));
  // Folding runs on its own time, so this polls for up to 500 times 10 ms, about 5 s, and stops at
  // the first fold.
  for (int i = 0; i < 500 && store.LogFolds() == 0; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_GE(store.LogFolds(), 1);
  // Folded into the main file itself; and nothing is lost on closing without a fold.
  EXPECT_GE(std::filesystem::file_size(m_File), large.size());
  ASSERT_TRUE(KeyValueStore::OpenFile(m_File));
  EXPECT_EQ(KeyValueStore::Current().GetString("PlayerData"), large);
  EXPECT_EQ(KeyValueStore::Current().GetInt("IsPassedFirstBattle"), 4);
}

TEST_F(KeyValueStoreFileTest, UnsavedChangesAreNotOnDisk) {
  ASSERT_TRUE(KeyValueStore::OpenFile(m_File));
  KeyValueStore::Current().SetInt("a", 1);
  EXPECT_EQ(ReadWithSqlite("a"), "<none>");
}

TEST_F(KeyValueStoreFileTest, FlagsSetNowAreOnDiskAtOnce) {
  ASSERT_TRUE(KeyValueStore::OpenFile(m_File));
  EXPECT_TRUE(KeyValueStore::Current().SetIntNow("IsPassedFirstBattle", 3));
  EXPECT_EQ(ReadWithSqlite("IsPassedFirstBattle"), "3");
  EXPECT_TRUE(KeyValueStore::Current().SetStringNow("Language", "English"));
  EXPECT_EQ(ReadWithSqlite("Language"), "English");
}

TEST_F(KeyValueStoreFileTest, AFileThatIsNotAStoreIsKeptAsideAndANewStoreMade) {
  {
    // The inner block closes the stream, so the text is in the file before the store opens it.
    std::ofstream out(m_File);
    out << "this is not a database, but somebody's progress may be in it";
  }
  LogCapture capture;
  ASSERT_TRUE(KeyValueStore::OpenFile(m_File));
  EXPECT_EQ(capture.Count(LogLevel::Error), 1);
  EXPECT_TRUE(capture.ContainsPrefix("KeyValueStore: " + m_File.string() + " is not a readable store"));
  int asideFiles = 0;
  // The name's ending is not known beforehand, so the folder is searched by prefix. Exactly one
  // such file must exist, with the old content unchanged.
  for (const auto& entry : std::filesystem::directory_iterator(m_Dir)) {
    if (entry.path().filename().string().starts_with("prefs.sqlite3.corrupt-")) {
      ++asideFiles;
      std::ifstream in(entry.path());
      std::string text((std::istreambuf_iterator<char>(in)), {});
      EXPECT_EQ(text, "this is not a database, but somebody's progress may be in it");
    }
  }
  EXPECT_EQ(asideFiles, 1);
  KeyValueStore::Current().SetInt("fresh", 1);
  EXPECT_TRUE(KeyValueStore::Current().Save());
  EXPECT_EQ(ReadWithSqlite("fresh"), "1");
}

// A record of generation n: the same marker at both ends of a large body, so a torn write
// (old head with a new tail, or a cut-off body) shows.
std::string Generation(int n) {
  const std::string marker = "gen" + std::to_string(n) + ";";
  // Length and letter vary with n so that neighbouring records differ throughout. For n = 8 the
  // marker is "gen8;" and the body is 200000 + 1 * 1000 = 201000 times 'i'.
  return marker + std::string(200000 + (n % 7) * 1000, static_cast<char>('a' + n % 26)) + marker;
}

// Takes the number from the head, rebuilds that record and compares all of it. In "gen12;" the
// semicolon is at 5, so two characters from position 3 give 12.
bool IsWholeGeneration(const std::string& value) {
  const size_t end = value.find(';');
  if (end == std::string::npos) return false;
  const int n = std::stoi(value.substr(3, end - 3));
  return value == Generation(n);
}

// Each round forks a child that saves without end, kills it and opens what it left. The rounds
// share one file, so later children start from a store whose last writer was killed.
TEST_F(KeyValueStoreFileTest, AProcessKilledWhileSavingLeavesAWholeRecord) {
  for (int round = 0; round < 5; ++round) {
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    // The child must never leave this block, or it would run the rest of the test and the
    // fixture's cleanup as a second process. Hence the endless loop, and _exit instead of a return
    // on failure.
    if (pid == 0) {
      close(ready[0]);
      Log::SetConsoleEnabled(false);
      if (!KeyValueStore::OpenFile(m_File)) _exit(2);
      for (int n = 0;; ++n) {
        KeyValueStore::Current().SetString("PlayerData", Generation(n));
        KeyValueStore::Current().SetInt("Generation", n);
        KeyValueStore::Current().Save();
        if (n == 0 && write(ready[1], "r", 1) != 1) _exit(3);  // one record is on disk
      }
    }
    // With the parent's copy of the write end closed, a child that dies early makes the read
    // return 0 instead of blocking forever.
    close(ready[1]);
    char byte = 0;
    ASSERT_EQ(read(ready[0], &byte, 1), 1) << "the saving process did not start";
    close(ready[0]);
    // Then kill it at some moment of its endless saving.
    std::this_thread::sleep_for(std::chrono::milliseconds(20 + round * 17));
    kill(pid, SIGKILL);
    int status = 0;
    // Waiting until the child is gone also means that its file locks are released before the store
    // is opened here.
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the saving process ended by itself";

    ASSERT_TRUE(KeyValueStore::OpenFile(m_File));
    const std::string value = KeyValueStore::Current().GetString("PlayerData");
    ASSERT_FALSE(value.empty()) << "round " << round;
    EXPECT_TRUE(IsWholeGeneration(value))
        << "round " << round << ": torn record of " << value.size() << " bytes";
    // Both keys were written in the same transaction.
    EXPECT_EQ(value, Generation(KeyValueStore::Current().GetInt("Generation", -1))) << "round " << round;
    // Lets go of the file before the next fork, since an SQLite connection must not be carried
    // into a child process.
    KeyValueStore::OpenInMemory();
  }
}

TEST_F(KeyValueStoreFileTest, AnUnwritableFolderFallsBackToMemoryWithAnError) {
  LogCapture capture;
  // No folder can be created under /proc, whatever rights the test runs with.
  EXPECT_FALSE(KeyValueStore::OpenFile("/proc/zantho-no-such/prefs.sqlite3"));
  EXPECT_EQ(capture.Count(LogLevel::Error), 1);
  KeyValueStore::Current().SetInt("a", 1);
  EXPECT_EQ(KeyValueStore::Current().GetInt("a"), 1);
  EXPECT_FALSE(KeyValueStore::Current().IsPersistent());
  EXPECT_FALSE(KeyValueStore::Current().Save()) << "a save that reached no disk must say so";
}

TEST_F(KeyValueStoreFileTest, AStoreLockedByAnotherProgramIsLeftWhereItIsAndUsedNextTime) {
  ASSERT_TRUE(KeyValueStore::OpenFile(m_File));
  KeyValueStore::Current().SetString("PlayerData", "{\"Money\":900}");
  ASSERT_TRUE(KeyValueStore::Current().Save());
  // Gives up this process's own connection, which would otherwise stand in the way of the
  // exclusive lock taken next.
  KeyValueStore::OpenInMemory();

  // Another program holds the file with a write transaction of its own.
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(m_File.c_str(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE", nullptr, nullptr, nullptr),
            SQLITE_OK);
  LogCapture capture;
  // A locked file is not a damaged one: opening fails, but the file keeps its name and the store
  // remembers its path as unreachable.
  EXPECT_FALSE(KeyValueStore::OpenFile(m_File));
  EXPECT_TRUE(
      capture.ContainsPrefix("KeyValueStore: the store " + m_File.string() + " cannot be opened now"));
  EXPECT_EQ(KeyValueStore::Current().Unreachable(), m_File);
  // This goes to the memory store only. Had it reached the file, the last check would find "{}" in
  // place of the 900.
  KeyValueStore::Current().SetString("PlayerData", "{}");
  EXPECT_FALSE(KeyValueStore::Current().Save());
  for (const auto& entry : std::filesystem::directory_iterator(m_Dir))
    EXPECT_FALSE(entry.path().filename().string().starts_with("prefs.sqlite3.corrupt-")) << entry.path();
  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);

  // The next start finds the old progress where it was.
  ASSERT_TRUE(KeyValueStore::OpenFile(m_File));
  EXPECT_EQ(KeyValueStore::Current().GetString("PlayerData"), "{\"Money\":900}");
}

}  // namespace
}  // namespace platform
