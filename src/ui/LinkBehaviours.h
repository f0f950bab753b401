#pragma once
// Controls that open a web page (or a store page) and the maker's Facebook page. The
// addresses come from the scene; the device's handler opens them.

#include "platform/core/Behaviour.h"

#include <string>
#include <string_view>

namespace zantho {

class OnClickOpenBrower : public platform::Behaviour {
 public:
  // Every form opens m_Url with the system's handler: the game is never a web page, so
  // there are no tabs to choose.
  void OpenBrower();
  void OpenBrowerNewTab() { OpenBrower(); }
  void OpenBrowerAtSelf() { OpenBrower(); }
  void OpenBrowerWithSpecifiedTabName(std::string_view /*name*/) { OpenBrower(); }
  void RefreshBrower() { OpenBrower(); }

  const std::string& Url() const { return m_Url; }
  // For addresses chosen at run time (the store page of the running platform).
  void SetUrl(std::string url) { m_Url = std::move(url); }

  void Fields(platform::FieldVisitor& v) override;
  void Methods(platform::MethodList& m) override;

 protected:
  void OnClick() override { OpenBrower(); }

 private:
  std::string m_Url;
};

class ClickOpenFacebookApp : public platform::Behaviour {
 public:
  static constexpr std::string_view CONST_FB_Package = "com.facebook.katana";
  static constexpr std::string_view CONST_FB_MobilePrefix = "fb://page/";
  static constexpr std::string_view CONST_FB_WWWPrefix = "https://www.facebook.com/";

  // The app's page on Android when the Facebook app is installed, else the web page.
  void Click();
  static bool checkPackageAppIsPresent(std::string_view package);

  void Fields(platform::FieldVisitor& v) override;
  void Methods(platform::MethodList& m) override;

 protected:
  void OnClick() override { Click(); }

 private:
  std::string m_PageID;
};

}  // namespace zantho
