// Setting a session up, its clock, pausing and the arrival of passers-by.

#include "SessionFixture.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/time/GameClock.h"
#include "platform/widgets/Localization.h"
#include "soapbox/PlayerOptionOnPress.h"
#include "ui/CustomerMaterialHelpers.h"

namespace zantho::test {
namespace {

using SessionSetupTest = SessionFixture;

TEST_F(SessionSetupTest, SetUpFindsTheSceneAndStartsTheRound) {
  Player().JustClearForbidden = true;
  Player().VisitedSoapBox = false;
  ZanthoStaticData::s_SoapBoxSceneExtraSec = 30;
  Open();
  SoapBoxSceneManager& session = Session();
  EXPECT_FLOAT_EQ(session.SecForThisRound(), 100.0f);
  EXPECT_EQ(session.MaxButtonNumber(), 2);
  EXPECT_FLOAT_EQ(session.ElapsedTimeScale(), 1.0f);
  EXPECT_FLOAT_EQ(session.CheckElapsedInterval(), 1.0f);
  EXPECT_FALSE(Player().JustClearForbidden);
  EXPECT_TRUE(Player().VisitedSoapBox);
  // Every standing spot of the scene is in the shared ring, in a scrambled order.
  const size_t spots = m_Harness.Find("World/StandingSpots")->Children().size();
  EXPECT_GE(spots, 6u);
  EXPECT_EQ(SoapBoxCustomerAI::s_DrawAttentionEnterTargetPosition.size(), spots);
  EXPECT_EQ(session.CustomerUpperLimit(), static_cast<int>(spots));
  // A fresh player starts with one passer-by allowed; the first arrives at once.
  EXPECT_EQ(session.MaxCustomerNumNow(), 1);
  m_Harness.Step();
  ASSERT_EQ(Present().size(), 1u);
  EXPECT_EQ(Present()[0]->GetGameObject().Name(), "Customer_0");
  EXPECT_TRUE(Present()[0]->IsPatrolling());
  EXPECT_NE(m_Harness.Find("UIRoot/CustomerWidgets/Customer_0"), nullptr);
  // With a listener to aim at, the first row of options appears.
  EXPECT_EQ(session.ShownButtons().size(), 2u);
  EXPECT_EQ(LabelText("UIRoot/Header/MoneyNumber"), "0");
  EXPECT_EQ(LabelText("UIRoot/Header/FansNumber"), "0");
  m_Harness.StepSeconds(1.1f);
  EXPECT_EQ(LabelText("UIRoot/Header/TimeLabel"), "99");
  EXPECT_FALSE(m_Harness.Log().ContainsPrefix("ComponentFind()"));
}

}  // namespace
}  // namespace zantho::test

namespace zantho::test {
namespace {

TEST_F(SessionSetupTest, TodaysActivityIsShownAndBringsItsKindsOnly) {
  ZanthoStaticData::s_FetchedCalander.Valid = true;
  ZanthoStaticData::s_FetchedCalander.Days.resize(4);
  ZanthoStaticData::s_FetchedCalander.Days[1] = CalandarDayData{true, "KpopSinger"};
  ZanthoStaticData::s_SoapBoxSceneExtraSec = 300;
  Open();
  EXPECT_EQ(LabelText("UIRoot/ActivityPanel/ActivityDescriptionMenu/ActivityTitle"),
            platform::Localization::Get("Room.Calander.Title.KpopSinger"));
  EXPECT_EQ(LabelText("UIRoot/ActivityPanel/ActivityDescriptionMenu/ActivityDescription"),
            platform::Localization::Get("Room.Calander.Description.KpopSinger"));
  EXPECT_TRUE(m_Harness.Find("UIRoot/Header/CalanderActivityNormalUI")->ActiveSelf());
  EXPECT_FALSE(m_Harness.Find("UIRoot/ActivityPanel/ActivityDescriptionMenu")->ActiveSelf());
  ASSERT_TRUE(m_Harness.Hold("UIRoot/Header/CalanderActivityNormalUI"));
  EXPECT_TRUE(m_Harness.Find("UIRoot/ActivityPanel/ActivityDescriptionMenu")->ActiveSelf());
  ASSERT_TRUE(m_Harness.Release("UIRoot/Header/CalanderActivityNormalUI", false));
  EXPECT_FALSE(m_Harness.Find("UIRoot/ActivityPanel/ActivityDescriptionMenu")->ActiveSelf());

  BringCustomers(5);
  for (const SoapBoxCustomerAI* customer : Present())
    EXPECT_NE(customer->m_Data.PrefabName.find("Woman"), std::string::npos) << customer->m_Data.PrefabName;
}

TEST_F(SessionSetupTest, WithoutAnActivityTheCalendarWidgetsAreHidden) {
  Open();
  EXPECT_FALSE(m_Harness.Find("UIRoot/Header/CalanderActivityNormalUI")->ActiveSelf());
  EXPECT_FALSE(
      m_Harness.Find("UIRoot/VictoryPanel/DataBackground/CalanderActivityVictoryPanel")->ActiveSelf());
}

TEST_F(SessionSetupTest, GermanGlassesTagEveryOptionWithItsKind) {
  Player().EquippedSkillKey = "GermanGlasses";
  Open();
  ASSERT_TRUE(StepUntil([&] { return Session().ShownButtons().size() == 2; }, 1.0f));
  for (size_t i = 0; i < 2; ++i) {
    const TalkStrategy& line =
        Session().TalkStrategyBank()[static_cast<size_t>(Session().CurrentShownIndice()[i])];
    std::string expected = platform::Localization::Get(line.m_ContentKey);
    if (line.m_Type != SoapBoxStrategy::Undefined)
      expected += "[" + platform::Localization::Get("StrategyType." + EnumToString(line.m_Type)) + "]";
    const platform::GameObject& button = Session().ShownButtons()[i]->GetGameObject();
    EXPECT_EQ(button.Find("Label")->GetComponent<platform::Label>()->Text(), expected);
  }
}

}  // namespace
}  // namespace zantho::test

namespace zantho::test {
namespace {

// A playback controller as the room's replay would use: set up like a session, with a
// picture of its own in place of the round.
class RecordingPlayback : public SoapBoxSceneManager {
 public:
  inline static int s_Pictures = 0;
  void FrameStep() override {}
  platform::Routine LateStart2() override {
    ++s_Pictures;
    co_return;
  }
};

TEST_F(SessionSetupTest, AReplayRequestHandsTheSceneToThePlaybackController) {
  platform::ComponentRegistry::Register<RecordingPlayback>(SoapBoxSceneManager::CONST_ReplayController);
  RecordingPlayback::s_Pictures = 0;
  ZanthoStaticData::s_IsSoapBoxReplayActive = true;
  Open();
  m_Harness.StepSeconds(0.2f);
  EXPECT_FALSE(ZanthoStaticData::s_IsSoapBoxReplayActive);
  const auto controllers = m_Harness.Find("SceneController")->GetComponents<SoapBoxSceneManager>();
  ASSERT_EQ(controllers.size(), 1u);
  EXPECT_NE(dynamic_cast<RecordingPlayback*>(controllers[0]), nullptr);
  EXPECT_EQ(RecordingPlayback::s_Pictures, 1);
  // The replaced controller's end does not take the session's frame rate back.
  EXPECT_EQ(platform::GameClock::TargetFrameRate(), 60);
  // The scene's settings came along: passers-by of the playback still turn to stone.
  EXPECT_NE(SoapBoxCutomerStoneMaterialHelper::s_ReplaceMaterialBody, nullptr);
  EXPECT_NE(SoapBoxCutomerStoneMaterialHelper::s_ReplaceMaterialFace, nullptr);
  // No clock and no arrivals in a picture.
  m_Harness.StepSeconds(2.0f);
  EXPECT_EQ(LabelText("UIRoot/Header/TimeLabel"), "70");
  EXPECT_TRUE(controllers[0]->Customers().empty());
}

TEST_F(SessionSetupTest, AVictoryRequestWithoutItsPlaybackRunsANormalRound) {
  // A build whose victory viewer is no session controller (the name taken by another type).
  platform::ComponentRegistry::Register<PlayerOptionOnPress>(SoapBoxSceneManager::CONST_VictoryController);
  ZanthoStaticData::s_IsSoapBoxVictoryActive = true;
  Open();
  EXPECT_FALSE(ZanthoStaticData::s_IsSoapBoxVictoryActive);
  EXPECT_TRUE(
      m_Harness.Log().Contains("SoapBoxSceneManager no playback controller SoapBoxSceneManager_Victory"));
  m_Harness.StepSeconds(1.1f);
  EXPECT_EQ(LabelText("UIRoot/Header/TimeLabel"), "69");
}

}  // namespace
}  // namespace zantho::test
