#pragma once
// A street session on the real scene "SoapBox", driven headless with a seeded random source.

#include "app/ComponentTypes.h"
#include "data/ZanthoConstant.h"
#include "data/ZanthoStaticData.h"
#include "platform/backends/headless/SceneHarness.h"
#include "platform/services/KeyValueStore.h"
#include "platform/services/Random.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "progress/ZanthoPlayerData.h"
#include "soapbox/SoapBoxSceneManager.h"
#include "soapbox/rules/SoapBoxCalculation.h"
#include "soapbox/rules/SoapBoxCustomerAI.h"
#include "startup/LoadingSetting.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zantho::test {

inline constexpr const char* CONST_GridPath = "UIRoot/PlayerOptionBankParent/PlayerOptionScrollView/Grid/";

class SessionFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetProcessState();
    platform::Random::Seed(20261223);
    // A returning player: the introduction sessions and the first duel are behind.
    Store().SetInt(ZanthoConstant::PrefsKey_IsShowSoapBoxIntroduction, -1);
    Store().SetInt(ZanthoConstant::PrefsKey_IsPassedFirstBattle, 3);
  }
  void TearDown() override { ResetProcessState(); }

  static platform::KeyValueStore& Store() { return platform::KeyValueStore::Current(); }
  static ZanthoPlayerData& Player() { return ZanthoStaticData::PlayerData(); }

  // Opens the scene and runs its first frame (the controller's set-up).
  void Open() {
    ASSERT_TRUE(m_Harness.LoadScene("SoapBox"));
    m_Harness.Step();
    ASSERT_NE(m_Harness.Get<SoapBoxSceneManager>("SceneController"), nullptr);
  }
  SoapBoxSceneManager& Session() { return *m_Harness.Get<SoapBoxSceneManager>("SceneController"); }

  std::vector<SoapBoxCustomerAI*> Present() {
    std::vector<SoapBoxCustomerAI*> present;
    for (const auto& customer : Session().Customers()) {
      if (SoapBoxCustomerAI* ai = customer.Get()) present.push_back(ai);
    }
    return present;
  }

  // Lets the session allow `count` passers-by (by moving its clock on) and waits until
  // that many are present. The session is made long enough not to end meanwhile.
  void BringCustomers(int count) {
    const int now = Session().MaxCustomerNumNow();
    if (count > now) Session().PostponeElapsedTime(-30.0f * static_cast<float>(count - now), true);
    for (int i = 0; i < 60 * 40 && static_cast<int>(Present().size()) < count; ++i) m_Harness.Step();
    ASSERT_GE(static_cast<int>(Present().size()), count);
  }

  // The data of a passer-by of that kind, as its kind's template gives it.
  static SoapBoxCustomerData KindData(std::string_view kind) {
    SoapBoxCustomerData data;
    for (const SoapBoxCustomerData& templ : ZanthoStaticData::TryGetCustomerTemplate()) {
      if (templ.PrefabName == kind) data.CopyFrom(templ);
    }
    return data;
  }
  // A passer-by made by the session from `data`, numbered after the ones it has.
  SoapBoxCustomerAI& Arrive(SoapBoxCustomerData data) {
    data.ID = static_cast<int>(Session().Customers().size());
    SoapBoxCustomerAI* ai = Session().InitializeCustomer(data.ID, data);
    EXPECT_NE(ai, nullptr);
    return *ai;
  }
  SoapBoxCustomerAI& Arrive(std::string_view kind) { return Arrive(KindData(kind)); }

  // Stands the passer-by in front of the preacher with the given recognition.
  static void Stand(SoapBoxCustomerAI& customer, float recognition) {
    customer.SetState(SoapBoxCustomerState::StandBy);
    customer.ResetCheckLeaveEndTime();
    customer.UpdateRecognition(recognition);
  }

  // A line worth `base` to every kind, of no kind of its own.
  static TalkStrategy Line(int base) {
    TalkStrategy line;
    line.m_StrategyID = 900000 + base;
    line.m_ContentKey = "Test.Line";
    line.m_RecognitionBase = base;
    return line;
  }

  // Presses the shown option at `position` through its real button; answers its bank index.
  int PressOption(size_t position = 0) {
    const auto& buttons = Session().ShownButtons();
    if (position >= buttons.size()) return -1;
    const std::string name = buttons[position]->GetGameObject().Name();
    const int bankIndex = Session().BankIndexOfButton(std::stoi(name));
    EXPECT_TRUE(m_Harness.Press(std::string(CONST_GridPath) + name));
    return bankIndex;
  }

  // Steps until the condition holds or `seconds` have passed; answers whether it held.
  template <class Condition>
  bool StepUntil(Condition condition, float seconds) {
    const int frames = static_cast<int>(seconds * 60.0f) + 1;
    for (int i = 0; i < frames; ++i) {
      if (condition()) return true;
      m_Harness.Step();
    }
    return condition();
  }

  std::string LabelText(std::string_view path) {
    auto* label = m_Harness.Get<platform::Label>(path);
    return label != nullptr ? label->Text() : "<no label>";
  }

  platform::SceneHarness m_Harness;
};

}  // namespace zantho::test
