/*
 * Posts a text and its author as one body, waits for the reply and reduces it to a bool. A network
 * error, a reply that is null or cannot be parsed, and a reply whose Success is false or absent
 * all come out as false.
 */
#include "network/UploadContentRequest.h"

#include "data/ZanthoConstant.h"
#include "network/NetworkUtility.h"
#include "network/ServerRecordParse.h"
#include "network/ServerRecords.h"
#include "platform/services/Log.h"
#include "platform/time/Waits.h"

namespace zantho {

platform::Routine UploadContentRequest::StartSendRequest(std::string content, std::string author,
                                                         std::function<void(bool)> onDone) {
  UploadContentStructure body;
  body.Content = std::move(content);
  body.Author = std::move(author);
  const auto request = NetworkUtility::GenerateRequestGenericPost(
      ZanthoConstant::ServerURLDirectory() + "UploadContent", body);
  co_await platform::WaitFor(request);
  onDone(HandleUploadContent(*request));
}

bool UploadContentRequest::HandleUploadContent(const platform::HttpOperation& request) {
  // An unfinished request counts as a failure, so the verdict is meaningful only after the wait.
  if (!request.IsDone() || request.IsNetworkError()) {
    platform::Log::Error(request.Error());
    return false;
  }
  platform::Log::Warning("StartSendRequest complete response=" + request.Text());
  StandardResponse response;
  return ParseServerRecord(request.Text(), response) == RecordParse::Parsed && response.Success;
}

}  // namespace zantho
