#pragma once
// zantho-server: the game-server operations and the bundle directory over HTTPS.
//
//   GameServer server(settings);
//   if (!server.Start(error)) ...;   // certificate, upload store, port bound
//   server.Run();                     // serves until Stop (from any thread)

#include "platform/services/Json.h"
#include "server/BundleFiles.h"
#include "server/ConnectionDeadlines.h"
#include "server/ServerSettings.h"
#include "server/UploadStore.h"

#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>

namespace httplib {
class SSLServer;
struct Request;
struct Response;
}  // namespace httplib

namespace zantho {

class GameServer {
 public:
  explicit GameServer(ServerSettings settings);
  ~GameServer();
  GameServer(const GameServer&) = delete;
  GameServer& operator=(const GameServer&) = delete;

  // Makes or loads the certificate, opens the upload store and binds the port on
  // 127.0.0.1; connections are taken from then on. False with the reason in `error`.
  bool Start(std::string& error);
  // The bound port (the one the system chose when the settings asked for port 0).
  int Port() const { return m_Port; }
  // Serves until Stop; false when it could not serve.
  bool Run();
  void Stop();

  const ServerSettings& Settings() const { return m_Settings; }

 private:
  void AddRoutes();
  // Misbehaves as the settings ask (true), before a game operation does anything.
  bool Misbehave(const httplib::Request& request, httplib::Response& response);
  // Answers a game operation with `body` (without its Success when so told).
  void Answer(httplib::Response& response, platform::Json body);
  static platform::Json Envelope(bool success, int code, const std::string& message,
                                 const std::string& content);
  std::string TooLargeText() const;
  void HandleUpload(const httplib::Request& request, httplib::Response& response);
  void HandleBundle(const httplib::Request& request, httplib::Response& response);
  // Holds a request until the server stops (the Hang misbehaviour).
  void WaitForStop();

  ServerSettings m_Settings;
  BundleFiles m_Bundles;
  UploadStore m_Uploads;
  // Before the server, so it outlives every connection it watches.
  ConnectionDeadlines m_Deadlines;
  std::unique_ptr<httplib::SSLServer> m_Server;
  std::mutex m_StopMutex;
  std::condition_variable m_StopSignal;
  bool m_Stopping = false;
  int m_Port = 0;
};

}  // namespace zantho
