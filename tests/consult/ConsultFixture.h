#pragma once
// The consultation on its real scene file, driven headless: the game's own component types,
// the one reset, an empty in-memory store and a seeded random source. Tests seed the record,
// the store and (for small fixtures) the consultation table before opening the scene.

#include "app/ComponentTypes.h"
#include "consult/ConsultConfirmPanel.h"
#include "consult/ConsultSceneManager.h"
#include "data/ZanthoConstant.h"
#include "data/ZanthoStaticData.h"
#include "platform/backends/headless/SceneHarness.h"
#include "platform/services/KeyValueStore.h"
#include "platform/services/Random.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Localization.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/ProgressBar.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Sprite.h"
#include "platform/world/Animator.h"
#include "platform/world/AudioSource.h"
#include "progress/ZanthoPlayerData.h"

#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <vector>

namespace zantho::test {

inline constexpr const char* CONST_ConsultManagerPath = "UIRoot/ConsultSceneManager";
inline constexpr const char* CONST_ConsultButtonPath = "UIRoot/FollowerSelectionPanel/Control/Button";
inline constexpr const char* CONST_ConfirmButtonPath = "UIRoot/ConsultConfirmPanel/Background/ConfirmButton";
inline constexpr const char* CONST_SpendBarPath = "UIRoot/ConsultConfirmPanel/Background/SpendBar";
inline constexpr const char* CONST_GridPath = "UIRoot/ConsultPanel/PlayerOptionScrollView/PlayerOptionGrid";
// Time enough for a panel's fade.
inline constexpr float CONST_FadeSec = 0.5f;
// Time enough for the after-answer routine and the next buttons (they come with the 3 s refill).
inline constexpr float CONST_NextQuestionSec = 3.2f;

class ConsultFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::KeyValueStore::OpenInMemory();
    ResetProcessState();
    platform::Random::Seed(20270103);
    // The introduction was seen on an earlier visit and the tutorial is over.
    Store().SetInt(ZanthoConstant::PrefsKey_ConsultTutorial, -1);
    Store().SetInt(ZanthoConstant::PrefsKey_IsPassedFirstBattle, -1);
  }
  void TearDown() override { ResetProcessState(); }

  static platform::KeyValueStore& Store() { return platform::KeyValueStore::Current(); }
  static ZanthoPlayerData& Player() { return ZanthoStaticData::PlayerData(); }
  static ZanthoFollowerRef AddFollower(const std::string& kind, int level, float value) {
    ZanthoFollowerData follower;
    follower.Prefab = kind;
    follower.ReligionLevel = level;
    follower.ReligionValue = value;
    follower.FollowerName = kind + " follower";
    return Player().AddFollower(follower);
  }
  // One question per entry for `kind`, each with answers of the given values; answer keys are
  // "<question>.<value>".
  static void UseQuestions(const std::string& kind, const std::vector<std::string>& questions,
                           const std::vector<int>& values) {
    ZanthoStaticData::m_ConsultSetting.clear();
    int id = 1;
    for (const std::string& question : questions) {
      for (int value : values)
        ZanthoStaticData::m_ConsultSetting.push_back(
            {id++, kind, question, question + "." + std::to_string(value), value});
    }
  }

  void OpenConsult(const std::string& kind = "OldMan") {
    ZanthoStaticData::s_ConsultPrefabName = kind;
    ASSERT_TRUE(m_Harness.LoadScene("Consult"));
    m_Harness.Step(2);
    ASSERT_NE(Consult(), nullptr);
  }
  ConsultSceneManager* Consult() const {
    return m_Harness.Get<ConsultSceneManager>(CONST_ConsultManagerPath);
  }
  std::string LabelText(std::string_view path) const {
    const platform::Label* label = m_Harness.Get<platform::Label>(path);
    return label != nullptr ? label->Text() : "<no label at " + std::string(path) + ">";
  }
  float PanelAlpha(std::string_view path) const {
    const platform::Panel* panel = m_Harness.Get<platform::Panel>(path);
    return panel != nullptr ? panel->Alpha() : -1.0f;
  }
  bool Interactive(std::string_view path) const {
    const platform::Button* button = m_Harness.Get<platform::Button>(path);
    return button != nullptr && button->IsInteractive();
  }
  // Opens the payment panel with the consult button and moves the slider as a drag would.
  void OpenPayment(float slider) {
    ASSERT_TRUE(m_Harness.Press(CONST_ConsultButtonPath));
    m_Harness.StepSeconds(CONST_FadeSec);
    m_Harness.Get<platform::ScrollBar>(CONST_SpendBarPath)->SetValue(slider);
    m_Harness.Step();
  }
  // Pays for `times` questions through the panel and waits for the first answers.
  void PayThroughPanel(int times) {
    OpenPayment(times == 3 ? 1.0f : times == 2 ? 0.5f : 0.0f);
    ASSERT_TRUE(m_Harness.Press(CONST_ConfirmButtonPath));
    m_Harness.StepSeconds(CONST_FadeSec);
  }
  // Presses the answer on show whose value is `value` (keys as UseQuestions makes them).
  void AnswerWithValue(int value) {
    const std::vector<std::string> keys = Consult()->AnswersOnShow();
    const std::string suffix = "." + std::to_string(value);
    for (const std::string& key : keys) {
      if (key.size() > suffix.size() && key.compare(key.size() - suffix.size(), suffix.size(), suffix) == 0) {
        ASSERT_TRUE(m_Harness.Press(std::string(CONST_GridPath) + "/" + key));
        return;
      }
    }
    FAIL() << "no answer of value " << value << " on show (" << keys.size() << " on show)";
  }
  // Answers each value in turn and waits for the result panel.
  void AnswerAll(const std::vector<int>& values) {
    for (int value : values) {
      AnswerWithValue(value);
      m_Harness.StepSeconds(CONST_NextQuestionSec);
    }
    m_Harness.StepSeconds(CONST_FadeSec);
  }
  static std::string Text(std::string_view key) { return platform::Localization::Get(key); }

  platform::SceneHarness m_Harness;
};

}  // namespace zantho::test
