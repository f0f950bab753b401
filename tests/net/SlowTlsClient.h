#pragma once
// A client that holds a connection to a loopback server the way a slow or idle one does:
// it connects, goes as far as it is told (TCP only, the TLS handshake, the request line)
// and then sends nothing, or one header line at a time, never ending its request.
// Every step is bounded by the deadline given, so a server that does not take it costs
// the test that time at the most.

#include <chrono>

struct ssl_st;
struct ssl_ctx_st;

namespace nettest {

enum class SlowStage { Connected, HandshakeDone, RequestStarted };

class SlowTlsClient {
 public:
  SlowTlsClient(int port, SlowStage stage, std::chrono::steady_clock::time_point deadline);
  ~SlowTlsClient();
  SlowTlsClient(const SlowTlsClient&) = delete;
  SlowTlsClient& operator=(const SlowTlsClient&) = delete;

  // It reached its stage before the deadline.
  bool Open() const { return m_Open; }
  // One more header line; false when it could not be sent.
  bool SendHeaderLine();
  // Waits up to `wait` for the server to end the connection (or say anything at all).
  bool EndedByServer(std::chrono::milliseconds wait);

 private:
  int m_Socket = -1;
  ssl_ctx_st* m_Context = nullptr;
  ssl_st* m_Tls = nullptr;
  int m_Lines = 0;
  bool m_Open = false;
};

}  // namespace nettest
