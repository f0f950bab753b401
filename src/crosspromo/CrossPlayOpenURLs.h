#pragma once
// The other game's store pages, one operation per store, for the advertisement's store
// buttons to bind to. Each address is a setting of the scene; one the scene leaves out
// keeps the default below.

#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"

#include <string>
#include <string_view>

namespace zantho {

class OnClickOpenBrower;

class CrossPlayOpenURLs : public platform::Behaviour {
 public:
  static constexpr std::string_view CONST_DefaultPlayMarketURL =
      "https://play.google.com/store/apps/details?id=com.zantho.tarnwick";
  static constexpr std::string_view CONST_DefaultAppStoreURL = "https://apps.apple.com/app/id6450120318";
  static constexpr std::string_view CONST_DefaultWindowsURL =
      "https://apps.microsoft.com/detail/9ntarnwick0pr";
  static constexpr std::string_view CONST_DefaultWebGLURL = "https://play.tarnwick.example/";

  void OpenPlayMarket() { Open(m_PlayMarketURL); }
  void OpenAppstore() { Open(m_AppStoreURL); }
  void OpenWindows() { Open(m_WindowsURL); }
  void OpenWebGL() { Open(m_WebGLURL); }

  void Fields(platform::FieldVisitor& v) override;
  void Methods(platform::MethodList& m) override;

 private:
  // Hands the address to the link behaviour, which opens it with the system's handler.
  void Open(const std::string& url);

  std::string m_PlayMarketURL{CONST_DefaultPlayMarketURL};
  std::string m_AppStoreURL{CONST_DefaultAppStoreURL};
  std::string m_WindowsURL{CONST_DefaultWindowsURL};
  std::string m_WebGLURL{CONST_DefaultWebGLURL};
  platform::Weak<OnClickOpenBrower> m_OpenBrowser;
};

}  // namespace zantho
