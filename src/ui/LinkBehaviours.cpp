/*
 * Passes addresses to the device's URL opener: either the stored one as it stands, or one built
 * from a prefix and m_PageID. Both behaviours also offer their actions by name through Methods, so
 * a click and a named call end in the same method.
 */
#include "ui/LinkBehaviours.h"

#include "platform/services/Device.h"
#include "platform/services/Log.h"

#include <algorithm>

namespace zantho {

using platform::Device;

void OnClickOpenBrower::OpenBrower() { Device::OpenUrl(m_Url); }

void OnClickOpenBrower::Fields(platform::FieldVisitor& v) { v("m_Url", m_Url); }

void OnClickOpenBrower::Methods(platform::MethodList& m) {
  m("OpenBrower", [this] { OpenBrower(); });
  m("OpenBrowerNewTab", [this] { OpenBrowerNewTab(); });
  m("OpenBrowerAtSelf", [this] { OpenBrowerAtSelf(); });
  // The name is taken only to fit the call; it has no effect on what opens.
  m("OpenBrowerWithSpecifiedTabName",
    [this](std::string_view name) { OpenBrowerWithSpecifiedTabName(name); });
  m("RefreshBrower", [this] { RefreshBrower(); });
}

bool ClickOpenFacebookApp::checkPackageAppIsPresent(std::string_view package) {
  const auto& installed = Device::InstalledPackages();
  return std::find(installed.begin(), installed.end(), package) != installed.end();
}

void ClickOpenFacebookApp::Click() {
  // The platform is tested first, so the package list is searched only on Android. The app prefix
  // uses the app's own scheme, which needs the app installed to handle it.
  if (Device::PlatformName() == "Android" && checkPackageAppIsPresent(CONST_FB_Package)) {
    platform::Log::Info("CONST_FB_MobilePrefix+m_PageID");
    Device::OpenUrl(std::string(CONST_FB_MobilePrefix) + m_PageID);
  } else {
    platform::Log::Info("CONST_FB_WWWPrefix+m_PageID");
    Device::OpenUrl(std::string(CONST_FB_WWWPrefix) + m_PageID);
  }
}

void ClickOpenFacebookApp::Fields(platform::FieldVisitor& v) { v("m_PageID", m_PageID); }

void ClickOpenFacebookApp::Methods(platform::MethodList& m) {
  m("Click", [this] { Click(); });
}

}  // namespace zantho
