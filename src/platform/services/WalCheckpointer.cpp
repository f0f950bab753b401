#include "platform/services/WalCheckpointer.h"

#include <sqlite3.h>

namespace platform {

WalCheckpointer::~WalCheckpointer() {
  {
    std::lock_guard<std::mutex> lock(m_Mutex);
    m_Stopping = true;
  }
  m_Wake.notify_one();
  if (m_Thread.joinable()) m_Thread.join();
}

void WalCheckpointer::LogLength(int pages) {
  if (pages * m_PageSize < CONST_FoldBytes) return;
  {
    std::lock_guard<std::mutex> lock(m_Mutex);
    m_Requested = true;
    if (!m_Thread.joinable()) m_Thread = std::thread([this] { Run(); });
  }
  m_Wake.notify_one();
}

int WalCheckpointer::Folds() {
  std::lock_guard<std::mutex> lock(m_Mutex);
  return m_Folds;
}

void WalCheckpointer::Run() {
  // A connection of its own: the game's stays free for the next save meanwhile.
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(m_File.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
    sqlite3_close(db);
    return;
  }
  sqlite3_busy_timeout(db, 2000);
  // The main file is synced before the log may be started over, as the game's own
  // connection would do it.
  sqlite3_exec(db, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
  // Closed last, it would fold the whole log in on close, which the game's own connection
  // leaves out for the reason given there.
  sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  std::unique_lock<std::mutex> lock(m_Mutex);
  while (true) {
    m_Wake.wait(lock, [this] { return m_Requested || m_Stopping; });
    if (m_Stopping) break;
    m_Requested = false;
    lock.unlock();
    // Passive: it copies what no reader still needs and never holds up a writer. A fold
    // that cannot finish (a full disk) leaves the log as it is, whole.
    const bool folded =
        sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr) == SQLITE_OK;
    lock.lock();
    if (folded) ++m_Folds;
  }
  lock.unlock();
  sqlite3_close(db);
}

}  // namespace platform
