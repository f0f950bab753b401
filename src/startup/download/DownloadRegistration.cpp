/*
 * Registers the components of the entry, download and title scenes under fixed string names. The
 * names are separate from the C++ types, so renaming a class does not change its registered name.
 */
#include "startup/download/DownloadRegistration.h"

#include "platform/core/ComponentRegistry.h"
#include "startup/download/InitializeChangeScene.h"
#include "startup/download/OnClickChangeScene.h"
#include "startup/download/ZanthoDownloadManager.h"

namespace zantho {

void RegisterDownloadComponents() {
  using platform::ComponentRegistry;
  ComponentRegistry::Register<InitializeChangeScene>("InitializeChangeScene");
  ComponentRegistry::Register<ZanthoDownloadManager>("ZanthoDownloadManager");
  ComponentRegistry::Register<OnClickChangeScene>("OnClickChangeScene");
}

}  // namespace zantho
