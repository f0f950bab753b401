/*
 * Keeps the game's four addresses in function-local statics, each built from its built-in default
 * on first use, so even a static initializer elsewhere finds them ready. Getters return references
 * to the live strings and setters assign to those same strings, so a reference taken earlier shows
 * the new text, while a view or pointer into the old characters must not be kept across a set or a
 * reset.
 */
#include "data/ZanthoConstant.h"

#include <utility>

namespace zantho {
namespace {

std::string& ServerURL() {
  static std::string url(ZanthoConstant::CONST_DefaultServerURLDirectory);
  return url;
}

std::string& AssetBundleURL() {
  static std::string url(ZanthoConstant::CONST_DefaultAssetBundleURLDirectory);
  return url;
}

std::string& AppStoreURL() {
  static std::string url(ZanthoConstant::CONST_DefaultiOSAppStoreURL);
  return url;
}

std::string& GooglePlayURL() {
  static std::string url(ZanthoConstant::CONST_DefaultGooglePlayMarketStoreURL);
  return url;
}

}  // namespace

const std::string& ZanthoConstant::ServerURLDirectory() { return ServerURL(); }
void ZanthoConstant::SetServerURLDirectory(std::string url) { ServerURL() = std::move(url); }

const std::string& ZanthoConstant::AssetBundleURLDirectory() { return AssetBundleURL(); }
void ZanthoConstant::SetAssetBundleURLDirectory(std::string url) { AssetBundleURL() = std::move(url); }

const std::string& ZanthoConstant::iOSAppStoreURL() { return AppStoreURL(); }
void ZanthoConstant::SetiOSAppStoreURL(std::string url) { AppStoreURL() = std::move(url); }

const std::string& ZanthoConstant::GooglePlayMarketStoreURL() { return GooglePlayURL(); }
void ZanthoConstant::SetGooglePlayMarketStoreURL(std::string url) { GooglePlayURL() = std::move(url); }

// The match is exact and case-sensitive: "iOS" gives the App Store page, while "ios" or an empty
// name falls through to Google Play.
const std::string& ZanthoConstant::StorePageURL(std::string_view platformName) {
  return platformName == "iOS" ? AppStoreURL() : GooglePlayURL();
}

void ZanthoConstant::ResetURLDirectories() {
  ServerURL() = std::string(CONST_DefaultServerURLDirectory);
  AssetBundleURL() = std::string(CONST_DefaultAssetBundleURLDirectory);
  AppStoreURL() = std::string(CONST_DefaultiOSAppStoreURL);
  GooglePlayURL() = std::string(CONST_DefaultGooglePlayMarketStoreURL);
}

}  // namespace zantho
