#include "SlowTlsClient.h"

#include <algorithm>
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <string>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

namespace nettest {

namespace {

// Blocking reads and writes of the socket give up when the deadline has passed.
bool BoundBy(int socket, std::chrono::steady_clock::time_point deadline) {
  const auto left =
      std::chrono::duration_cast<std::chrono::microseconds>(deadline - std::chrono::steady_clock::now());
  if (left.count() <= 0) return false;
  timeval limit{static_cast<time_t>(left.count() / 1000000),
                static_cast<suseconds_t>(left.count() % 1000000)};
  return ::setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit) == 0 &&
         ::setsockopt(socket, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit) == 0;
}

}  // namespace

SlowTlsClient::SlowTlsClient(int port, SlowStage stage, std::chrono::steady_clock::time_point deadline) {
  m_Socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (m_Socket < 0 || !BoundBy(m_Socket, deadline)) return;
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = htons(static_cast<uint16_t>(port));
  if (::connect(m_Socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) return;
  if (stage == SlowStage::Connected) {
    m_Open = true;
    return;
  }
  // It is the server's time it wastes, not its certificate it checks.
  m_Context = SSL_CTX_new(TLS_client_method());
  m_Tls = m_Context != nullptr ? SSL_new(m_Context) : nullptr;
  if (m_Tls == nullptr || SSL_set_fd(m_Tls, m_Socket) != 1 || SSL_connect(m_Tls) != 1) return;
  if (stage == SlowStage::RequestStarted) {
    const std::string line = "GET /ServerInfo HTTP/1.1\r\nHost: 127.0.0.1\r\n";
    if (SSL_write(m_Tls, line.data(), static_cast<int>(line.size())) <= 0) return;
  }
  // From here on it only waits with poll, so no read may block.
  m_Open = ::fcntl(m_Socket, F_SETFL, ::fcntl(m_Socket, F_GETFL) | O_NONBLOCK) == 0;
}

SlowTlsClient::~SlowTlsClient() {
  if (m_Tls != nullptr) SSL_free(m_Tls);
  if (m_Context != nullptr) SSL_CTX_free(m_Context);
  if (m_Socket >= 0) ::close(m_Socket);
}

bool SlowTlsClient::SendHeaderLine() {
  if (!m_Open || m_Tls == nullptr) return false;
  const std::string line = "X-Slow-" + std::to_string(++m_Lines) + ": more to come\r\n";
  return SSL_write(m_Tls, line.data(), static_cast<int>(line.size())) > 0;
}

bool SlowTlsClient::EndedByServer(std::chrono::milliseconds wait) {
  if (!m_Open) return false;
  const auto until = std::chrono::steady_clock::now() + wait;
  for (;;) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
    pollfd watched{m_Socket, POLLIN, 0};
    if (::poll(&watched, 1, static_cast<int>(std::max<std::int64_t>(0, left.count()))) <= 0) return false;
    // Before the handshake the server has nothing to say: readable is its end of the stream.
    if (m_Tls == nullptr) return true;
    char buffer[256];
    const int got = SSL_read(m_Tls, buffer, sizeof buffer);
    // Session tickets are all a server sends on its own after the handshake; anything past
    // them (an answer, an alert, the end) is the server giving up on the unfinished request.
    if (got > 0 || SSL_get_error(m_Tls, got) != SSL_ERROR_WANT_READ) return true;
  }
}

}  // namespace nettest
