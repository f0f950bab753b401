/*
 * Hands the reset functions of the HTTP client and of NetworkUtility to ProcessState by name,
 * without running them here.
 */
#include "network/NetworkRegistration.h"

#include "network/NetworkUtility.h"
#include "platform/core/ProcessState.h"
#include "platform/net/HttpClient.h"

namespace zantho {

void RegisterNetworkResets() {
  platform::ProcessState::RegisterReset("platform::HttpClient", &platform::HttpClient::Reset);
  platform::ProcessState::RegisterReset("zantho::NetworkUtility", &NetworkUtility::Reset);
}

}  // namespace zantho
