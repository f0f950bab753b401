/*
 * Hands tests loopback TCP ports that fail a client in two ways: a socket bound to a system-picked
 * port is either left listening with nobody accepting, or closed again so that connections are
 * refused.
 */
#include "SilentPort.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace nettest {

namespace {

int BoundLoopbackSocket(int& port) {
  const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  // The zeroed address asks for port 0, any free port, so getsockname must follow bind to learn
  // its number.
  if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
      ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    if (fd >= 0) ::close(fd);
    return -1;
  }
  port = ntohs(address.sin_port);
  return fd;
}

}  // namespace

SilentPort::SilentPort() {
  m_Socket = BoundLoopbackSocket(m_Port);
  if (m_Socket >= 0 && ::listen(m_Socket, 16) != 0) m_Port = 0;
}

SilentPort::~SilentPort() {
  if (m_Socket >= 0) ::close(m_Socket);
}

int ClosedPort() {
  int port = 0;
  const int fd = BoundLoopbackSocket(port);
  if (fd >= 0) ::close(fd);  // bound, never listening, then let go: nothing answers there
  return port;
}

}  // namespace nettest
