#include "server/WorkerPool.h"

#include <algorithm>

namespace zantho {

WorkerPool::WorkerPool(std::size_t maxWorkers) : m_MaxWorkers(std::max<std::size_t>(1, maxWorkers)) {}

WorkerPool::~WorkerPool() { shutdown(); }

void WorkerPool::enqueue(std::function<void()> job) {
  std::lock_guard lock(m_Mutex);
  if (m_ShuttingDown) return;
  m_Jobs.push_back(std::move(job));
  // Idle workers that were woken but have not yet taken a job are counted as idle: only
  // jobs beyond them need a new worker.
  if (m_Jobs.size() > m_Idle && m_Workers.size() < m_MaxWorkers) {
    m_Workers.emplace_back([this] { Work(); });
  } else {
    m_Wake.notify_one();
  }
}

void WorkerPool::shutdown() {
  std::vector<std::thread> workers;
  {
    std::lock_guard lock(m_Mutex);
    m_ShuttingDown = true;
    workers.swap(m_Workers);
  }
  m_Wake.notify_all();
  for (std::thread& worker : workers) worker.join();
}

void WorkerPool::Work() {
  std::unique_lock lock(m_Mutex);
  for (;;) {
    ++m_Idle;
    m_Wake.wait(lock, [this] { return !m_Jobs.empty() || m_ShuttingDown; });
    --m_Idle;
    if (m_Jobs.empty()) return;  // shutting down, nothing left
    std::function<void()> job = std::move(m_Jobs.front());
    m_Jobs.pop_front();
    lock.unlock();
    job();
    lock.lock();
  }
}

}  // namespace zantho
