#pragma once
// Folds a store's write-ahead log into its main file on a thread of its own, so that a save
// does not also wait for that copy and its syncs (for a large record, more than the save
// itself). Every commit is on disk in the log already: folding it in protects against a log
// that grows without end, not against a loss, and a kill in the middle of it loses nothing.

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <thread>

struct sqlite3;

namespace platform {

class WalCheckpointer {
 public:
  // The log's length in pages from which it is folded in (SQLite's own default).
  static constexpr int CONST_FoldPages = 1000;

  explicit WalCheckpointer(std::filesystem::path file) : m_File(std::move(file)) {}
  // Waits for a fold under way.
  ~WalCheckpointer();
  WalCheckpointer(const WalCheckpointer&) = delete;
  WalCheckpointer& operator=(const WalCheckpointer&) = delete;

  // Tells it how long the log is after a commit; a long one is folded in soon, without waiting.
  void LogLength(int pages);
  // How many folds have run to their end (tests).
  int Folds();

 private:
  void Run();

  std::filesystem::path m_File;
  std::mutex m_Mutex;
  std::condition_variable m_Wake;
  bool m_Requested = false;
  bool m_Stopping = false;
  int m_Folds = 0;
  std::thread m_Thread;  // started with the first fold asked for
};

}  // namespace platform
