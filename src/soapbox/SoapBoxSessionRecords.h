#pragma once
// The two records a session leaves in the registry as JSON text for the room to play
// back: what the end panel showed, and a snapshot of the session's screen. Only the same
// build reads them back, so animation states are kept as Animator::StringToHash values.

#include "platform/core/Color.h"

#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <string>
#include <vector>

namespace zantho {

// A 3-D vector written as {"x", "y", "z"}.
struct RecordVector3 {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;

  static RecordVector3 From(const glm::vec3& v) { return {v.x, v.y, v.z}; }
  glm::vec3 ToVec3() const { return {x, y, z}; }
  template <class V>
  void Members(V&& v) {
    v("x", x);
    v("y", y);
    v("z", z);
  }
};

// A colour written as {"r", "g", "b", "a"}; white unless set.
struct RecordColor {
  float r = 1.0f;
  float g = 1.0f;
  float b = 1.0f;
  float a = 1.0f;

  static RecordColor From(const platform::Color& c) { return {c.r, c.g, c.b, c.a}; }
  platform::Color ToColor() const { return {r, g, b, a}; }
  template <class V>
  void Members(V&& v) {
    v("r", r);
    v("g", g);
    v("b", b);
    v("a", a);
  }
};

// A rotation written as {"x", "y", "z", "w"}; none unless set.
struct RecordQuaternion {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  float w = 1.0f;

  static RecordQuaternion From(const glm::quat& q) { return {q.x, q.y, q.z, q.w}; }
  glm::quat ToQuat() const { return glm::quat(w, x, y, z); }
  template <class V>
  void Members(V&& v) {
    v("x", x);
    v("y", y);
    v("z", z);
    v("w", w);
  }
};

// The end panel's content.
struct SoapBoxVictoryData {
  std::string MoneyNumberValue;
  std::string FansNumberValue;
  std::vector<std::string> Customers;  // kind key of each follower won, in order

  template <class V>
  void Members(V&& v) {
    v("MoneyNumberValue", MoneyNumberValue);
    v("FansNumberValue", FansNumberValue);
    v("Customers", Customers);
  }
};

// One passer-by in a screen snapshot.
struct SoapBoxReplayCustomer {
  std::string Name;    // "Customer_" and its number
  std::string Prefab;  // kind key
  RecordVector3 Position;
  RecordQuaternion Rotation;
  RecordColor MaterialColor;
  int32_t ClipName = 0;
  float NormalizeTime = 0.0f;
  std::string CurrentEffectName;  // "Stone", a live effect's template name, or ""

  template <class V>
  void Members(V&& v) {
    v("Name", Name);
    v("Prefab", Prefab);
    v("Position", Position);
    v("Rotation", Rotation);
    v("MaterialColor", MaterialColor);
    v("ClipName", ClipName);
    v("NormalizeTime", NormalizeTime);
    v("CurrentEffectName", CurrentEffectName);
  }
};

// A snapshot of the session's screen.
struct SoapBoxReplayData {
  std::string MessageQueueCurrentText;
  RecordVector3 MessageQueueCurrentTextPosition;
  RecordColor MessageQueueCurrentTextColor;
  std::vector<std::string> StrategyStrings;
  std::vector<SoapBoxReplayCustomer> Customers;
  bool SingleAnswerIsShow = false;
  bool IsDialogActive = false;
  std::string DialogContent;
  RecordVector3 DialogPosition;
  std::string DialogSpriteName;
  int32_t MainCharacterClipName = 0;
  float MainCharacterClipNormalizeTime = 0.0f;
  bool IsInDuel = false;
  std::string DuelCustomerName;
  float DisplaySec = 0.0f;
  bool HasSkill = false;
  bool ButtonInteractive = false;
  float FillAmount = 0.0f;
  bool IsShowSkillAnim = false;
  std::string SkillName;
  std::string SkillCall;

  template <class V>
  void Members(V&& v) {
    v("MessageQueueCurrentText", MessageQueueCurrentText);
    v("MessageQueueCurrentTextPosition", MessageQueueCurrentTextPosition);
    v("MessageQueueCurrentTextColor", MessageQueueCurrentTextColor);
    v("StrategyStrings", StrategyStrings);
    v("Customers", Customers);
    v("SingleAnswerIsShow", SingleAnswerIsShow);
    v("IsDialogActive", IsDialogActive);
    v("DialogContent", DialogContent);
    v("DialogPosition", DialogPosition);
    v("DialogSpriteName", DialogSpriteName);
    v("MainCharacterClipName", MainCharacterClipName);
    v("MainCharacterClipNormalizeTime", MainCharacterClipNormalizeTime);
    v("IsInDuel", IsInDuel);
    v("DuelCustomerName", DuelCustomerName);
    v("DisplaySec", DisplaySec);
    v("HasSkill", HasSkill);
    v("ButtonInteractive", ButtonInteractive);
    v("FillAmount", FillAmount);
    v("IsShowSkillAnim", IsShowSkillAnim);
    v("SkillName", SkillName);
    v("SkillCall", SkillCall);
  }
};

}  // namespace zantho
