#pragma once
// A deadline for each TLS connection the server takes: a client that has not handed over
// its whole request (handshake, headers, body) within the deadline is cut off, however
// steadily it trickles. The library's own time-outs are per read, so a client that sends
// one header line every few seconds would otherwise hold its worker for ever.
//
//   ConnectionDeadlines deadlines(std::chrono::seconds(10));
//   deadlines.Watch(server.ssl_context());     // before the server takes connections
//   ... in each handler: deadlines.RequestRead(request.ssl);
//
// Connections are seen from their first handshake step (the context's info callback) to
// the moment their TLS state is freed, which the server does before it closes the socket,
// so a socket is never cut after its number was given to another connection.

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

struct ssl_st;
struct ssl_ctx_st;

namespace zantho {

class ConnectionDeadlines {
 public:
  explicit ConnectionDeadlines(std::chrono::milliseconds requestDeadline);
  // Stops watching; outlives the server whose connections it watched.
  ~ConnectionDeadlines();
  ConnectionDeadlines(const ConnectionDeadlines&) = delete;
  ConnectionDeadlines& operator=(const ConnectionDeadlines&) = delete;

  // Watches every connection made with `context` from now on; false when OpenSSL refused.
  bool Watch(ssl_ctx_st* context);
  // The connection's request has come whole: its answer is no longer held to the deadline.
  void RequestRead(const ssl_st* connection);

 private:
  struct Connection {
    int socket = -1;
    std::chrono::steady_clock::time_point deadline;
    bool cut = false;
  };
  using Clock = std::chrono::steady_clock;
  // OpenSSL's callbacks, which hand connections in and out.
  struct Callbacks;

  void Begin(ssl_st* connection);
  void Forget(const ssl_st* connection);
  void CutOverdue();

  const std::chrono::milliseconds m_RequestDeadline;
  std::mutex m_Mutex;
  std::condition_variable m_Wake;
  std::map<const ssl_st*, Connection> m_Connections;
  bool m_Stopping = false;
  std::thread m_Watcher;
};

}  // namespace zantho
