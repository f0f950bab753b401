/*
 * Runs one step per Update, picked by the current state. A step moves on by setting the state, so
 * the next step waits for the next Update; End does nothing more.
 */
#include "bundles/ABDownloaderBase.h"

#include "platform/services/Log.h"

namespace zantho {

void ABDownloaderBase::Update() {
  switch (m_PState) {
    case ProgressState::Invalid:
      Flow_Invalid();
      break;
    case ProgressState::Initializing:
      Flow_Initializing();
      break;
    case ProgressState::Checking:
      Flow_Checking();
      break;
    case ProgressState::Pending:
      Flow_Pending();
      break;
    case ProgressState::ChangeScene:
      Flow_ChangeScene();
      break;
    case ProgressState::End:
      break;
  }
}

void ABDownloaderBase::GoException(const std::string& text) {
  platform::Log::Error(text);
  SetState(ProgressState::End);
}

}  // namespace zantho
