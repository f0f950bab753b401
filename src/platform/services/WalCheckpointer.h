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
  // The log's length from which it is folded in (SQLite's own default of 1000 pages of 4 KiB).
  static constexpr long long CONST_FoldBytes = 4'096'000;

  // `pageSize`: the store's, in bytes, which the log's length is counted in; one that could
  // not be read counts as SQLite's smallest, so the log is folded early rather than never.
  WalCheckpointer(std::filesystem::path file, int pageSize)
      : m_File(std::move(file)), m_PageSize(pageSize > 0 ? pageSize : 512) {}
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
  long long m_PageSize;
  std::mutex m_Mutex;
  std::condition_variable m_Wake;
  bool m_Requested = false;
  bool m_Stopping = false;
  int m_Folds = 0;
  std::thread m_Thread;  // started with the first fold asked for
};

}  // namespace platform
