#pragma once
// Sends a text the player wrote in the room to the game server. The callback gets true
// once the server has taken it; an upload is never retried.

#include "platform/core/Routine.h"
#include "platform/net/HttpClient.h"

#include <functional>
#include <string>

namespace zantho {

class UploadContentRequest {
 public:
  static platform::Routine StartSendRequest(std::string content, std::string author,
                                            std::function<void(bool)> onDone);
  static bool HandleUploadContent(const platform::HttpOperation& request);
};

}  // namespace zantho
