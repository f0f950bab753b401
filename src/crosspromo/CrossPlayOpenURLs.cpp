/*
 * Offers one bindable operation per store, each passing its own address through Open to a single
 * shared link behaviour. The addresses and that behaviour are exposed as fields for the scene to
 * set.
 */
#include "crosspromo/CrossPlayOpenURLs.h"

#include "platform/core/Fields.h"
#include "platform/services/Log.h"
#include "ui/LinkBehaviours.h"

namespace zantho {

void CrossPlayOpenURLs::Fields(platform::FieldVisitor& v) {
  v("m_PlayMarketURL", m_PlayMarketURL);
  v("m_AppStoreURL", m_AppStoreURL);
  v("m_WindowsURL", m_WindowsURL);
  v("m_WebGLURL", m_WebGLURL);
  v("m_OpenBrowser", m_OpenBrowser);
}

void CrossPlayOpenURLs::Methods(platform::MethodList& m) {
  m("OpenPlayMarket", [this] { OpenPlayMarket(); });
  m("OpenAppstore", [this] { OpenAppstore(); });
  m("OpenWindows", [this] { OpenWindows(); });
  m("OpenWebGL", [this] { OpenWebGL(); });
}

void CrossPlayOpenURLs::Open(const std::string& url) {
  OnClickOpenBrower* browser = m_OpenBrowser.Get();
  if (browser == nullptr) {
    platform::Log::Error("CrossPlayOpenURLs null == m_OpenBrowser");
    return;
  }
  // The address is set before each opening because all four operations share this behaviour.
  browser->SetUrl(url);
  browser->OpenBrower();
}

}  // namespace zantho
