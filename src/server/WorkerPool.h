#pragma once
// The server's connection workers: a thread for each connection in hand, up to a bound,
// made when every worker is busy and kept for the next. A fixed handful (the library's
// default) is held by as many slow or idle clients, and every other client then waits
// behind them; here they only hold a thread each until their deadline.

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <httplib.h>
#include <mutex>
#include <thread>
#include <vector>

namespace zantho {

class WorkerPool final : public httplib::TaskQueue {
 public:
  explicit WorkerPool(std::size_t maxWorkers);
  ~WorkerPool() override;
  WorkerPool(const WorkerPool&) = delete;
  WorkerPool& operator=(const WorkerPool&) = delete;

  void enqueue(std::function<void()> job) override;
  // Runs what is queued to its end, then joins every worker.
  void shutdown() override;

 private:
  void Work();

  const std::size_t m_MaxWorkers;
  std::mutex m_Mutex;
  std::condition_variable m_Wake;
  std::deque<std::function<void()>> m_Jobs;
  std::vector<std::thread> m_Workers;
  std::size_t m_Idle = 0;
  bool m_ShuttingDown = false;
};

}  // namespace zantho
