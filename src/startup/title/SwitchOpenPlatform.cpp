/*
 * Compares the device's platform name with three known names at start and sets every badge active
 * or inactive from the result. The names exclude one another, so just one badge is asked to show.
 */
#include "startup/title/SwitchOpenPlatform.h"

#include "platform/core/Fields.h"
#include "platform/services/Device.h"

#include <string>

namespace zantho {

void SwitchOpenPlatform::Start() {
  const std::string& platformName = platform::Device::PlatformName();
  const bool iOS = platformName == "iOS";
  const bool windows = platformName == "Windows";
  const bool webGL = platformName == "WebGL";
  Show(m_AppStore, iOS);
  Show(m_WindowsStore, windows);
  Show(m_WebGLStore, webGL);
  // The fallback: a name that fails all three tests, such as "Android" or "Linux", shows this
  // badge.
  Show(m_GooglePlayMarket, !iOS && !windows && !webGL);
}

void SwitchOpenPlatform::Show(const platform::Weak<platform::GameObject>& badge, bool show) {
  if (platform::GameObject* object = badge.Get()) object->SetActive(show);
}

void SwitchOpenPlatform::Fields(platform::FieldVisitor& v) {
  v("m_GooglePlayMarket", m_GooglePlayMarket);
  v("m_AppStore", m_AppStore);
  v("m_WindowsStore", m_WindowsStore);
  v("m_WebGLStore", m_WebGLStore);
}

}  // namespace zantho
