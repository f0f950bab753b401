/*
 * Holds the two base addresses as process-wide strings that start at the defaults and can be
 * replaced or reset at run time.
 */
#include "data/ZanthoConstant.h"

#include <utility>

namespace zantho {
namespace {

std::string& ServerURL() {
  // Built on first call, so code running during static initialisation can already use it. Setters
  // assign to this same string, so references handed out earlier show the new address.
  static std::string url(ZanthoConstant::CONST_DefaultServerURLDirectory);
  return url;
}

std::string& AssetBundleURL() {
  static std::string url(ZanthoConstant::CONST_DefaultAssetBundleURLDirectory);
  return url;
}

}  // namespace

const std::string& ZanthoConstant::ServerURLDirectory() { return ServerURL(); }
void ZanthoConstant::SetServerURLDirectory(std::string url) { ServerURL() = std::move(url); }

const std::string& ZanthoConstant::AssetBundleURLDirectory() { return AssetBundleURL(); }
void ZanthoConstant::SetAssetBundleURLDirectory(std::string url) { AssetBundleURL() = std::move(url); }

void ZanthoConstant::ResetURLDirectories() {
  ServerURL() = std::string(CONST_DefaultServerURLDirectory);
  AssetBundleURL() = std::string(CONST_DefaultAssetBundleURLDirectory);
}

}  // namespace zantho
