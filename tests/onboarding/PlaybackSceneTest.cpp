// The room's replay and last-victory playback on the real scene "SoapBox": the frozen
// picture a stored record gives, its covering panel and way back, and that looking at a
// picture is no visit to the street.

#include "OnboardingFixture.h"

#include "onboarding/SoapBoxSceneManager_Replay.h"
#include "onboarding/SoapBoxSceneManager_Victory.h"
#include "platform/backends/pointer/SceneSnapshot.h"
#include "platform/backends/pointer/TapReach.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/services/Json.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/UiRect.h"
#include "platform/world/Animator.h"
#include "platform/world/ParticleSystem.h"
#include "platform/world/Renderer.h"
#include "soapbox/MessageQueueController.h"
#include "soapbox/SkillButtonController.h"
#include "soapbox/SoapBoxSessionRecords.h"
#include "ui/CustomerMaterialHelpers.h"

#include <cmath>

namespace zantho::test {
namespace {

constexpr const char* CONST_BlockPanel = "UIRoot/ReplayBlockPanel";
constexpr const char* CONST_ClosePath = "UIRoot/ReplayBlockPanel/CloseButton";
constexpr const char* CONST_TimeLabel = "UIRoot/Header/TimeLabel";
constexpr const char* CONST_DuelSeconds = "UIRoot/DuelHeader/Seconds";
constexpr const char* CONST_DuelHundredths = "UIRoot/DuelHeader/Hundredths";
constexpr const char* CONST_Victory = "UIRoot/VictoryPanel/DataBackground/";

// Varies only what the tests tell apart: name, kind, place and effect. The rest is one fixed pose,
// so a test can compare against known values: grey 0.5, clip "Stay" at 0.4 of its length, turned
// 150 degrees about the vertical axis. The clip goes in as the hash of its name, not as text.
SoapBoxReplayCustomer Listener(std::string name, std::string kind, glm::vec3 position,
                               std::string effect = "") {
  SoapBoxReplayCustomer customer;
  customer.Name = std::move(name);
  customer.Prefab = std::move(kind);
  customer.Position = RecordVector3::From(position);
  customer.Rotation = RecordQuaternion::From(glm::angleAxis(glm::radians(150.0f), glm::vec3(0, 1, 0)));
  customer.MaterialColor = RecordColor{0.5f, 0.5f, 0.5f, 1.0f};
  customer.ClipName = platform::Animator::StringToHash("Stay");
  customer.NormalizeTime = 0.4f;
  customer.CurrentEffectName = std::move(effect);
  return customer;
}

class PlaybackTest : public OnboardingFixture {
 protected:
  // The record travels as JSON text in a static, as a stored one would. Text and flag are both set
  // before the scene opens, because the scene is expected to come up with the replay controller
  // already in place.
  void OpenReplay(const SoapBoxReplayData& replay) {
    ZanthoStaticData::s_ReplayData = platform::ToJsonText(replay);
    ZanthoStaticData::s_IsSoapBoxReplayActive = true;
    OpenPicture();
  }
  // Same path as OpenReplay with the victory text and flag. A test sets one of the two flags at a
  // time, so the scene has one kind of picture to build.
  void OpenVictory(const SoapBoxVictoryData& victory) {
    ZanthoStaticData::s_SoapBoxVictoryData = platform::ToJsonText(victory);
    ZanthoStaticData::s_IsSoapBoxVictoryActive = true;
    OpenPicture();
  }
  // Opens the session scene and lets the picture be built (a frame after the set-up).
  void OpenPicture() {
    Open("SoapBox");
    // The tests expect the picture to hold still over these 0.2 s too: a session clock counting
    // down from 27.2 would already be at 27.0 and show 27, not the 28 the clock test asks for.
    m_Harness.StepSeconds(0.2f);
  }
  // 1 while a picture is covered, 0 in a normal session. The scene must be open, since the panel
  // is used without a null check.
  float BlockPanelAlpha() { return m_Harness.Get<platform::UiRect>(CONST_BlockPanel)->Alpha(); }
  // Takes a new snapshot on each call, so the answer fits the frame just stepped. A path that
  // finds no object also counts as not reachable, so false alone does not tell covered from
  // absent.
  bool Reachable(std::string_view path) {
    platform::GameObject* object = m_Harness.Find(path);
    return object != nullptr && platform::ReachOf(platform::SceneSnapshot::Take(), *object).reachable;
  }
  // Reads what the buttons say, where ShownOptionNames gives their object names. It needs the grid
  // and a "Label" child on each active button. Inactive children are passed over.
  std::vector<std::string> OptionTexts() {
    std::vector<std::string> texts;
    for (platform::GameObject* button : m_Harness.Find(CONST_GridPath)->Children()) {
      if (button->ActiveSelf())
        texts.push_back(button->Find("Label")->GetComponent<platform::Label>()->Text());
    }
    return texts;
  }
};

TEST_F(PlaybackTest, TheClockShowsWhatTheSnapshotRecorded) {
  struct Case {
    bool inDuel;
    float displaySec;
    std::string seconds;     // duel clock, or the session clock outside a duel
    std::string hundredths;  // duel clock only
  };
  // 12.5 splits into 12 whole seconds and 0.5 s, shown as 50 hundredths. The half is exact in a
  // float, so the expected text does not hang on rounding.
  const Case cases[] = {
      {true, 12.5f, "12", "50"},
      {true, 150.0f, "99", "00"},  // a duel clock shows two digits at most
      {false, 27.2f, "28", ""},    // the session clock rounds up
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.displaySec);
    // The record, the flags and the log outlive a scene, so each case starts from a reset;
    // otherwise it could pass on what the case before it left behind.
    Restart();
    SoapBoxReplayData replay;
    replay.Customers = {Listener("Customer_4", "OldWoman", {0.0f, 0.0f, -4.8f})};
    replay.IsInDuel = c.inDuel;
    // The duel refers to its opponent by the recorded customer's name, so this has to match the
    // Listener above. Outside a duel no name is given.
    replay.DuelCustomerName = c.inDuel ? "Customer_4" : "";
    replay.DisplaySec = c.displaySec;
    OpenReplay(replay);
    ASSERT_NE(Controller<SoapBoxSceneManager_Replay>(), nullptr);
    if (c.inDuel) {
      EXPECT_EQ(LabelText(CONST_DuelSeconds), c.seconds);
      EXPECT_EQ(LabelText(CONST_DuelHundredths), c.hundredths);
      EXPECT_TRUE(m_Harness.Find("World/PreacherCamera")->ActiveSelf()) << "the duel interface";
    } else {
      EXPECT_EQ(LabelText(CONST_TimeLabel), c.seconds);
      EXPECT_FALSE(m_Harness.Find("World/PreacherCamera")->ActiveSelf());
    }
    // A picture: no clock runs.
    m_Harness.StepSeconds(2.0f);
    // Two seconds are enough to change the seconds text of a running clock at 12.5 or 27.2. The
    // 150 s case would read 99 either way, so the other two rows carry this check.
    EXPECT_EQ(LabelText(c.inDuel ? CONST_DuelSeconds : CONST_TimeLabel), c.seconds);
  }
}

// Gives nearly every part of the record a value that differs from an empty picture, then looks for
// each on its own widget. The last part steps time on to see that the picture stays as it was
// built.
TEST_F(PlaybackTest, TheReplayRebuildsTheStreetFrozenUnderTheCoveringPanel) {
  SoapBoxReplayData replay;
  // The record holds the localization key, not the shown sentence, so the expected text below is
  // looked up the same way and fits whichever language is active.
  replay.MessageQueueCurrentText = "SoapBox.MessageQueue.ComboCollect";
  replay.MessageQueueCurrentTextColor = RecordColor{1.0f, 0.0f, 0.0f, 1.0f};
  // Option entries can be keys or finished text: "88" is looked up, while the sentence has no
  // translation and shows as written. Three entries go in and two buttons are expected.
  replay.StrategyStrings = {"88", "A line the player saw", ""};
  // The two effects show in different ways: the heart is an effect object with particles, while
  // "Stone" is checked through the materials on the body.
  replay.Customers = {Listener("Customer_2", "YoungMan", {-1.3f, 0.0f, -5.0f}, "HeartParticleEffect"),
                      Listener("Customer_5", "OldMan", {1.3f, 0.0f, -5.0f}, "Stone")};
  replay.IsDialogActive = true;
  replay.DialogContent = "Not today.";
  replay.DialogPosition = RecordVector3{1.0f, 2.0f, 0.0f};
  replay.MainCharacterClipName = platform::Animator::StringToHash("Agree1");
  replay.MainCharacterClipNormalizeTime = 0.3f;
  replay.DisplaySec = 40.0f;
  replay.HasSkill = true;
  // The skill is owned but its button is off, so the button must carry the inactive text even
  // though HasSkill is true.
  replay.ButtonInteractive = false;
  replay.FillAmount = 0.25f;
  OpenReplay(replay);

  EXPECT_EQ(m_Harness.Get<MessageQueueController>("UIRoot/MessageQueueParent")->CurrentText(),
            platform::Localization::Get("SoapBox.MessageQueue.ComboCollect"));
  EXPECT_EQ(OptionTexts(),
            (std::vector<std::string>{platform::Localization::Get("88"), "A line the player saw"}));

  const std::vector<SoapBoxCustomerAI*> present = Present();
  // The checks below index into this list, so a wrong count has to end the test here. The order is
  // that of the record: index 0 is Customer_2, index 1 is Customer_5.
  ASSERT_EQ(present.size(), 2u);
  EXPECT_EQ(present[0]->GetGameObject().Name(), "Customer_2");
  EXPECT_EQ(present[0]->UIWidget()->Name(), "Customer_2");
  EXPECT_EQ(present[1]->GetGameObject().Name(), "Customer_5");
  EXPECT_FLOAT_EQ(present[1]->GetTransform().Position().x, 1.3f);
  EXPECT_EQ(present[0]->GetMaterialHelperColor(), (platform::Color{0.5f, 0.5f, 0.5f, 1.0f}));
  auto* animator = present[0]->GetGameObject().GetComponentInChildren<platform::Animator>();
  EXPECT_EQ(animator->CurrentStateName(), "Stay");
  // Speed 0 is what holds the pose: the clip is set to its recorded point and does not advance
  // from there.
  EXPECT_FLOAT_EQ(animator->Speed(), 0.0f);
  auto* stoneBody = present[1]->GetGameObject().GetComponentInChildren<platform::SkinnedMeshRenderer>();
  // rfind with position 0 returns 0 just when the name starts with the stone material's name, so a
  // suffix after it is allowed.
  EXPECT_EQ(stoneBody->SharedMaterials()[0]->Name().rfind(
                SoapBoxCutomerStoneMaterialHelper::s_ReplaceMaterialBody->Name(), 0),
            0u)
      << "the stone look";

  auto* preacher = m_Harness.Get<platform::Animator>("World/Preacher");
  EXPECT_EQ(preacher->CurrentStateName(), "Agree1");
  EXPECT_FLOAT_EQ(preacher->Speed(), 0.0f);
  EXPECT_EQ(LabelText("UIRoot/CustomerDialog/Label"), "Not today.");
  EXPECT_EQ(m_Harness.Find("UIRoot/CustomerDialog")->GetTransform().Position(), glm::vec3(1.0f, 2.0f, 0.0f));
  EXPECT_EQ(LabelText(CONST_TimeLabel), "40");

  auto* skill = m_Harness.Get<SkillButtonController>("UIRoot/SkillButtonZone");
  EXPECT_TRUE(skill->HasSkill);
  EXPECT_FALSE(skill->ButtonInteractive());
  EXPECT_FLOAT_EQ(skill->FillAmount(), 0.25f);
  EXPECT_EQ(skill->ButtonText(), platform::Localization::Get("SoapBox.Skill.InActive"));

  EXPECT_FLOAT_EQ(BlockPanelAlpha(), 1.0f);
  EXPECT_FALSE(m_Harness.Find("UIRoot/ReplayPanel")->ActiveSelf());
  // The covering panel has to stop taps on the session beneath it and still let its own close
  // button be hit, so both sides are checked.
  EXPECT_TRUE(Reachable(CONST_ClosePath));
  EXPECT_FALSE(Reachable("UIRoot/Header/PauseButton")) << "the picture takes no session taps";

  // The heart stands still from 1 s on and stays in the picture; nothing else moves.
  platform::GameObject* heart = present[0]->m_CurrentEffect.Get();
  ASSERT_NE(heart, nullptr);
  auto* particles = heart->GetComponentInChildren<platform::ParticleSystem>();
  EXPECT_TRUE(particles->IsPlaying());
  // The scene has already run 0.2 s and its set-up frame, so one more second takes the effect past
  // the 1 s mark at which its particles pause.
  m_Harness.StepSeconds(1.0f);
  EXPECT_TRUE(particles->IsPaused());
  const float stillAt = particles->Time();
  const float poseAt = animator->NormalizedTime();
  m_Harness.StepSeconds(3.0f);
  // The raw particle pointer is read again below, and it is valid only while the effect object
  // lives. The tracked reference is therefore asserted first, and a null ends the test before that
  // read.
  ASSERT_NE(present[0]->m_CurrentEffect.Get(), nullptr) << "the effect left the picture";
  EXPECT_FLOAT_EQ(particles->Time(), stillAt);
  EXPECT_FLOAT_EQ(animator->NormalizedTime(), poseAt);
  EXPECT_EQ(Present().size(), 2u) << "no passer-by arrives in a picture";
  EXPECT_EQ(LabelText(CONST_TimeLabel), "40");
}

TEST_F(PlaybackTest, AMissingOrUnreadableSnapshotGivesAnEmptyPicture) {
  struct Case {
    std::string document;
    std::string warning;
  };
  // The second document breaks off inside its array, so it cannot be parsed. Each case has its own
  // warning, which shows which of the two checks caught it.
  const Case cases[] = {{"", "replayStr == string.Empty="}, {"{\"Customers\": [1, 2", "null == data"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.document);
    Restart();
    ZanthoStaticData::s_ReplayData = c.document;
    ZanthoStaticData::s_IsSoapBoxReplayActive = true;
    OpenPicture();
    EXPECT_TRUE(m_Harness.Log().Contains(c.warning));
    EXPECT_TRUE(Present().empty());
    EXPECT_TRUE(ShownOptionNames().empty());
    // Without a record the clock shows 0, and the covering panel still comes up, since it carries
    // the way back.
    EXPECT_EQ(LabelText(CONST_TimeLabel), "0");
    EXPECT_FLOAT_EQ(BlockPanelAlpha(), 1.0f);
  }
}

// One bad entry must not cost the rest of the picture. The customer after it is still made and
// keeps its recorded name Customer_1, not a number counted anew.
TEST_F(PlaybackTest, ARecordedKindWithoutAModelIsLeftOut) {
  SoapBoxReplayData replay;
  replay.Customers = {Listener("Customer_0", "Nobody", {0.0f, 0.0f, -5.0f}),
                      Listener("Customer_1", "AdultWoman", {1.0f, 0.0f, -5.0f})};
  OpenReplay(replay);
  EXPECT_TRUE(m_Harness.Log().Contains("InitializeCustomer_Simple() null == customerModelPrefab=Nobody"));
  ASSERT_EQ(Present().size(), 1u);
  EXPECT_EQ(Present()[0]->GetGameObject().Name(), "Customer_1");
}

// No record is stored here, so whatever appears comes from the built-in samples that the
// demonstration flag selects.
TEST_F(PlaybackTest, DemonstrationModeShowsTheBuiltInSamples) {
  ZanthoStaticData::s_DemoModeIsActive = true;
  ZanthoStaticData::s_IsSoapBoxReplayActive = true;
  OpenPicture();
  std::vector<std::string> kinds;
  for (const SoapBoxCustomerAI* customer : Present()) {
    const std::string& name = customer->GetGameObject().Name();
    // The model is the last child of the customer object and is named after its kind, which is how
    // the kind can be read back from the scene.
    kinds.push_back(customer->GetGameObject().Children().back()->Name());
    EXPECT_EQ(name.rfind("Customer_", 0), 0u) << name;
  }
  EXPECT_EQ(kinds, (std::vector<std::string>{"YoungWoman", "OldWoman", "OldMan"}));
  EXPECT_EQ(OptionTexts(),
            (std::vector<std::string>{platform::Localization::Get("88"), platform::Localization::Get("35")}));
  EXPECT_EQ(LabelText(CONST_TimeLabel), "28");
  EXPECT_EQ(m_Harness.Get<MessageQueueController>("UIRoot/MessageQueueParent")->CurrentText(),
            platform::Localization::Get("SoapBox.MessageQueue.CustomerAdd"));

  Restart();
  // Restart puts the statics back to their start, this flag among them, so it has to be set again
  // for the victory half.
  ZanthoStaticData::s_DemoModeIsActive = true;
  ZanthoStaticData::s_IsSoapBoxVictoryActive = true;
  OpenPicture();
  EXPECT_EQ(LabelText(std::string(CONST_Victory) + "MoneyNumberValue"), "1347");
  EXPECT_EQ(LabelText(std::string(CONST_Victory) + "FansNumberValue"), "3");
}

TEST_F(PlaybackTest, TheVictoryPictureShowsTheRecordedPanel) {
  struct Case {
    std::vector<std::string> kinds;
    bool sentence;  // "NoFollowerSentence" shows
  };
  const Case cases[] = {{{}, true}, {{"OldWoman", "YoungMan"}, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kinds.size());
    Restart();
    SoapBoxVictoryData victory;
    victory.MoneyNumberValue = "120";
    // The count is recorded as text of its own beside the list of kinds. The two are kept in step
    // here: two kinds give "2".
    victory.FansNumberValue = std::to_string(c.kinds.size());
    victory.Customers = c.kinds;
    OpenVictory(victory);
    ASSERT_NE(Controller<SoapBoxSceneManager_Victory>(), nullptr);
    EXPECT_EQ(LabelText(std::string(CONST_Victory) + "MoneyNumberValue"), "120");
    EXPECT_EQ(LabelText(std::string(CONST_Victory) + "FansNumberValue"), victory.FansNumberValue);
    // Looks at the label component's own switch, not at whether its object is active. The sentence
    // stands in for the icons when the list of kinds is empty.
    EXPECT_EQ(m_Harness.Get<platform::Label>(std::string(CONST_Victory) + "NoFollowerSentence")->Enabled(),
              c.sentence);
    // Icon i belongs to kind i, and its sprite has the same name as the kind. With no followers
    // the loop does not run and the sentence above is the whole check.
    for (std::size_t i = 0; i < c.kinds.size(); ++i) {
      auto* icon = m_Harness.Get<platform::Sprite>(std::string(CONST_Victory) + "CustomerStatiscs/Customer" +
                                                   std::to_string(i));
      EXPECT_TRUE(icon->Enabled());
      EXPECT_EQ(icon->SpriteName(), c.kinds[i]);
    }
    m_Harness.StepSeconds(1.0f);
    EXPECT_FLOAT_EQ(m_Harness.Get<platform::UiRect>("UIRoot/VictoryPanel")->Alpha(), 1.0f);
    // Its continue control lies under the covering panel: only the close button leads out.
    EXPECT_FALSE(Reachable("UIRoot/VictoryPanel/ContinueButton"));
    EXPECT_TRUE(Reachable(CONST_ClosePath));
    EXPECT_EQ(Store().GetInt(ZanthoConstant::PrefsKey_CalanderShift, 0), 0) << "a picture moves no day on";
  }
}

TEST_F(PlaybackTest, ClosingLeadsToTheRoomAndTheNextVisitIsANormalSession) {
  for (const bool victory : {false, true}) {
    SCOPED_TRACE(victory);
    Restart();
    if (victory) {
      OpenVictory(SoapBoxVictoryData{"10", "0", {}});
    } else {
      OpenReplay(SoapBoxReplayData{});
    }
    ASSERT_TRUE(m_Harness.Press(CONST_ClosePath));
    // Closing first notes the target in LoadingSetting; the scene itself changes during the frames
    // stepped next.
    EXPECT_EQ(LoadingSetting::s_SceneName, "Room");
    m_Harness.Step(2);
    EXPECT_EQ(platform::SceneManager::ActiveScene()->Name(), "Room");

    // There is deliberately no Restart before this: a picture flag still set from the first visit
    // would bring the picture up again instead of a session.
    Open("SoapBox");
    SoapBoxSceneManager* session = Controller();
    ASSERT_NE(session, nullptr);
    EXPECT_EQ(dynamic_cast<SoapBoxSceneManager_Replay*>(session), nullptr);
    // The cast above rules out the replay controller only. An uncovered scene is the sign that
    // holds for both kinds of picture.
    EXPECT_FLOAT_EQ(BlockPanelAlpha(), 0.0f);
    m_Harness.StepSeconds(1.1f);
    // The session clock counts down and rounds up, so 69 stands for anything above 68 and up to 69
    // seconds left.
    EXPECT_EQ(LabelText(CONST_TimeLabel), "69");
    EXPECT_FALSE(Present().empty()) << "passers-by arrive again";
  }
}

TEST_F(PlaybackTest, LookingAtAPictureIsNoVisitToTheStreet) {
  enum class Opened { Replay, Victory, Session };
  struct Case {
    Opened opened;
    int introductionAfter;
    bool visitedAfter;
    bool justClearedAfter;
  };
  const Case cases[] = {
      {Opened::Replay, 2, false, true},
      {Opened::Victory, 2, false, true},
      {Opened::Session, 3, true, false},  // the same start as a session: it is a visit
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.opened));
    Restart();
    Store().SetInt(ZanthoConstant::PrefsKey_IsShowSoapBoxIntroduction, 2);
    Player().VisitedSoapBox = false;
    Player().JustClearForbidden = true;
    // For the Session row both flags come out false. No record text is stored in any row, so the
    // flags alone make the difference between a look and a visit.
    ZanthoStaticData::s_IsSoapBoxReplayActive = c.opened == Opened::Replay;
    ZanthoStaticData::s_IsSoapBoxVictoryActive = c.opened == Opened::Victory;
    OpenPicture();
    EXPECT_EQ(Store().GetInt(ZanthoConstant::PrefsKey_IsShowSoapBoxIntroduction, 0), c.introductionAfter);
    EXPECT_EQ(Player().VisitedSoapBox, c.visitedAfter);
    EXPECT_EQ(Player().JustClearForbidden, c.justClearedAfter);
  }
}

// Five counted sessions make the next one the sixth. Opening a picture at that point must neither
// bring up the introduction nor use up the count, so a real sixth session still finds 5 stored.
TEST_F(PlaybackTest, ThePictureOfTheSixthSessionShowsNoIntroduction) {
  Store().SetInt(ZanthoConstant::PrefsKey_IsShowSoapBoxIntroduction, 5);
  ZanthoStaticData::s_IsSoapBoxReplayActive = true;
  OpenPicture();
  m_Harness.StepSeconds(1.0f);
  EXPECT_FLOAT_EQ(m_Harness.Get<platform::UiRect>("UIRoot/IntroductionPanel")->Alpha(), 0.0f);
  EXPECT_EQ(Store().GetInt(ZanthoConstant::PrefsKey_IsShowSoapBoxIntroduction, 0), 5);
}

}  // namespace
}  // namespace zantho::test
