#pragma once
// A loopback port that takes connections (the system completes them) but never says a
// word: a peer that accepts and never answers.

namespace nettest {

class SilentPort {
 public:
  SilentPort();
  ~SilentPort();
  SilentPort(const SilentPort&) = delete;
  SilentPort& operator=(const SilentPort&) = delete;
  int Port() const { return m_Port; }

 private:
  int m_Socket = -1;
  int m_Port = 0;
};

// A loopback port nothing listens on (connections are refused).
int ClosedPort();

}  // namespace nettest
