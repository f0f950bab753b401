#pragma once
// The records the game server and the game exchange, members in their wire order.
// Every response is a StandardResponse; the payloads of VersionTable and CalanderInfo
// travel as JSON text inside its Content.

#include "data/ZanthoStaticDataCalandar.h"

#include <cstdint>
#include <string>
#include <vector>

namespace zantho {

struct StandardResponse {
  bool Success = false;  // absent on the wire reads as a failure
  int32_t Code = 0;
  std::string Message;
  std::string Key;
  std::string Content;
  std::string Data;

  template <class V>
  void Members(V&& v) {
    v("Success", Success);
    v("Code", Code);
    v("Message", Message);
    v("Key", Key);
    v("Content", Content);
    v("Data", Data);
  }
};

struct ServerInfoResObj : StandardResponse {
  std::string ServerVersion;
  std::string NeedToUpdateClientVersion;
  std::string RecommendToUpdateClientVersion;
  std::string StrategyNum;

  template <class V>
  void Members(V&& v) {
    StandardResponse::Members(v);
    v("ServerVersion", ServerVersion);
    v("NeedToUpdateClientVersion", NeedToUpdateClientVersion);
    v("RecommendToUpdateClientVersion", RecommendToUpdateClientVersion);
    v("StrategyNum", StrategyNum);
  }
  // StrategyNum as a number; 0 when it is not a decimal integer.
  int StrategyNumValue() const;
};

// One content bundle of the version table.
struct ABSetupInfo {
  std::string Key;  // bundle name without its variant suffix
  int32_t Version = 0;
  std::string ReleaseTiming;  // a name of ABReleaseTiming

  template <class V>
  void Members(V&& v) {
    v("Key", Key);
    v("Version", Version);
    v("ReleaseTiming", ReleaseTiming);
  }
  std::string ToString() const;
  // Logs ToString() behind "DEBUG_Print(): ".
  void DEBUG_Print() const;
};

struct ABSetupInfoListRoot {
  std::vector<ABSetupInfo> List;

  template <class V>
  void Members(V&& v) {
    v("List", List);
  }
};

// The CalanderInfo response; its Content holds a CalandarData document.
struct CalandarDataResObj : StandardResponse {};

// The body of an upload.
struct UploadContentStructure {
  std::string Content;
  std::string Author;

  template <class V>
  void Members(V&& v) {
    v("Content", Content);
    v("Author", Author);
  }
};

}  // namespace zantho
