#include "server/ConnectionDeadlines.h"

#include <algorithm>
#include <openssl/ssl.h>
#include <sys/socket.h>

namespace zantho {

namespace {

// The watcher of the context a connection belongs to, kept on the context.
int ContextSlot() {
  static const int slot = SSL_CTX_get_ex_new_index(0, nullptr, nullptr, nullptr, nullptr);
  return slot;
}

}  // namespace

struct ConnectionDeadlines::Callbacks {
  // The watcher, kept on each connection it watches, so that it hears when that one ends.
  static int ConnectionSlot() {
    static const int slot = SSL_get_ex_new_index(0, nullptr, nullptr, nullptr, &OnFree);
    return slot;
  }

  static void OnInfo(const SSL* connection, int where, int) {
    if ((where & SSL_CB_HANDSHAKE_START) == 0) return;
    auto* self =
        static_cast<ConnectionDeadlines*>(SSL_CTX_get_ex_data(SSL_get_SSL_CTX(connection), ContextSlot()));
    // A later handshake on the same connection (renegotiation) keeps the first deadline.
    if (self == nullptr || SSL_get_ex_data(connection, ConnectionSlot()) != nullptr) return;
    self->Begin(const_cast<SSL*>(connection));
  }

  static void OnFree(void* parent, void* watcher, CRYPTO_EX_DATA*, int, long, void*) {
    if (watcher != nullptr)
      static_cast<ConnectionDeadlines*>(watcher)->Forget(static_cast<const SSL*>(parent));
  }
};

ConnectionDeadlines::ConnectionDeadlines(std::chrono::milliseconds requestDeadline)
    : m_RequestDeadline(requestDeadline), m_Watcher([this] { CutOverdue(); }) {}

ConnectionDeadlines::~ConnectionDeadlines() {
  {
    std::lock_guard lock(m_Mutex);
    m_Stopping = true;
  }
  m_Wake.notify_all();
  m_Watcher.join();
}

bool ConnectionDeadlines::Watch(SSL_CTX* context) {
  if (context == nullptr || ContextSlot() < 0 || Callbacks::ConnectionSlot() < 0) return false;
  if (SSL_CTX_set_ex_data(context, ContextSlot(), this) != 1) return false;
  SSL_CTX_set_info_callback(context, &Callbacks::OnInfo);
  return true;
}

void ConnectionDeadlines::Begin(SSL* connection) {
  SSL_set_ex_data(connection, Callbacks::ConnectionSlot(), this);
  {
    std::lock_guard lock(m_Mutex);
    m_Connections[connection] = Connection{SSL_get_fd(connection), Clock::now() + m_RequestDeadline, false};
  }
  m_Wake.notify_all();
}

void ConnectionDeadlines::RequestRead(const SSL* connection) { Forget(connection); }

void ConnectionDeadlines::Forget(const SSL* connection) {
  std::lock_guard lock(m_Mutex);
  m_Connections.erase(connection);
}

void ConnectionDeadlines::CutOverdue() {
  std::unique_lock lock(m_Mutex);
  while (!m_Stopping) {
    const Clock::time_point now = Clock::now();
    Clock::time_point next = Clock::time_point::max();
    for (auto& [connection, watched] : m_Connections) {
      if (watched.cut) continue;
      if (watched.deadline <= now) {
        // The worker's waiting read or write returns at once, and the connection ends there.
        ::shutdown(watched.socket, SHUT_RDWR);
        watched.cut = true;
      } else {
        next = std::min(next, watched.deadline);
      }
    }
    if (next == Clock::time_point::max()) {
      m_Wake.wait(lock);
    } else {
      m_Wake.wait_until(lock, next);
    }
  }
}

}  // namespace zantho
