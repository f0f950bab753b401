// Passers-by on a small street scene, driven headless: made the way the session makes
// them (sample, kind model, number widget), then walked, talked to and collected.

#include "app/ComponentTypes.h"
#include "data/ZanthoStaticData.h"
#include "platform/backends/headless/SceneHarness.h"
#include "platform/core/SceneFile.h"
#include "platform/services/Random.h"
#include "platform/time/GameClock.h"
#include "platform/widgets/Label.h"
#include "platform/world/Animator.h"
#include "platform/world/AudioSource.h"
#include "platform/world/Camera.h"
#include "platform/world/Renderer.h"
#include "progress/ZanthoPlayerData.h"
#include "soapbox/rules/SoapBoxCalculation.h"
#include "soapbox/rules/SoapBoxCustomerAI.h"
#include "ui/CustomerMaterialHelpers.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <gtest/gtest.h>
#include <string>

namespace zantho {
namespace {

using platform::GameObject;
using State = SoapBoxCustomerState;

// A plain spoken line whose effect on recognition comes from `base` alone: all six role buffs are
// zero, so a listener at 65 given a line worth 10 lands on 75. A test that needs a role effect
// overwrites one entry of m_RolesBuff afterwards.
TalkStrategy LineWorth(int base) {
  TalkStrategy line;
  line.m_StrategyID = 7;
  line.m_Type = SoapBoxStrategy::Rap;
  line.m_RecognitionBase = base;
  line.m_RolesBuff.assign(6, 0);
  return line;
}

// Only the collect flag is set and the other fields keep their defaults, so collecting goes
// through the same TryApplyStrategy call as a spoken line.
TalkStrategy CollectAction() {
  TalkStrategy collect;
  collect.m_IsCollect = true;
  return collect;
}

// Returns a reference, so an assignment such as Player().Reaction = 100 changes the shared player
// data itself and not a copy.
ZanthoPlayerData& Player() { return ZanthoStaticData::PlayerData(); }

// What an onDestroy callback reported. The number of calls is kept beside the amount so that a
// passer-by paying twice would show.
struct Payout {
  int m_Calls = 0;
  int m_Cash = 0;
  bool m_IsFollower = false;
};

// The sounds, cameras, effect parent, standing spots and flame template are static members of
// SoapBoxCustomerAI that outlive any one scene. Each test therefore loads its own scene, points
// the statics at it, and resets the process state both before and after.
class SoapBoxCustomerSceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Has to come before the wiring below: standing spots are appended to a static list, so
    // entries left from another test would change which spot is handed out first.
    ResetProcessState();
    // Being caught raises recognition by a random amount; a fixed seed makes a failing run
    // repeatable.
    platform::Random::Seed(11);
    // A failed load ends SetUp here and the test body is not run, so the lookups below do not work
    // on a scene that is not there.
    ASSERT_TRUE(m_Harness.LoadScene("TestSoapBoxRules"));
    SoapBoxCustomerAI::s_UpAudio = m_Harness.Get<platform::AudioSource>("Sounds/Up");
    SoapBoxCustomerAI::s_DownAudio = m_Harness.Get<platform::AudioSource>("Sounds/Down");
    SoapBoxCustomerAI::s_FlameAudio = m_Harness.Get<platform::AudioSource>("Sounds/Flame");
    SoapBoxCustomerAI::s_EffectParent = m_Harness.Find("Effects");
    SoapBoxCustomerAI::s_WorldCamera = m_Harness.Get<platform::Camera>("WorldCamera");
    SoapBoxCustomerAI::s_UICamera = m_Harness.Get<platform::Camera>("UIRoot");
    // The order of the children is the order in which spots are given out; the tests count on
    // (-1.5, 0, -5) first, (1.5, 0, -5) second and (0, 0, -5.5) third.
    for (GameObject* spot : m_Harness.Find("StandingSpots")->Children()) {
      SoapBoxCustomerAI::s_DrawAttentionEnterTargetPosition.push_back(spot->GetTransform().Position());
    }
    SoapBoxCustomerAI::s_FlamesParticleEffect = platform::SceneFile::Load("Effects/FlamesParticleEffect");
    SoapBoxCutomerStoneMaterialHelper::s_ReplaceMaterialBody = platform::Material::Load("Street/StoneBody");
    SoapBoxCutomerStoneMaterialHelper::s_ReplaceMaterialFace = platform::Material::Load("Street/StoneFace");
    m_Harness.Step();
  }
  void TearDown() override { ResetProcessState(); }

  // What the session does for an arrival, at patrol point `start`.
  SoapBoxCustomerAI& MakeCustomer(std::string_view kind, int start = 0) {
    GameObject* parent = m_Harness.Find("Customers");
    GameObject& customer = GameObject::Instantiate(*m_Harness.Find("Customers/CustomerSample"), parent);
    // The counter gives each passer-by its own name, which its number widget takes over further
    // down.
    customer.SetName("Customer_" + std::to_string(m_Made++));
    customer.SetActive(true);
    // The route holds weak references because the points belong to the scene, not to the
    // passer-by.
    std::vector<platform::Weak<GameObject>> route;
    glm::vec3 average(0.0f);
    for (GameObject* point : m_Harness.Find("PatrollPoints")->Children()) {
      route.emplace_back(point);
      average += point->GetTransform().Position();
    }
    // The mean is where a leaving passer-by heads: (-3, 0, 0), (3, 0, 0) and (0, 0, 3) average to
    // (0, 0, 1). The scene needs at least `start` + 1 points, as an empty group would divide by
    // zero here and index past the end on the next line.
    average /= static_cast<float>(route.size());
    customer.GetTransform().SetPosition(route[start]->GetTransform().Position());
    // EXPECT and not ASSERT, since ASSERT can only return from a void function. An unknown kind is
    // reported and the passer-by goes on without a model.
    EXPECT_NE(GameObject::Instantiate("Characters/" + std::string(kind), &customer), nullptr);
    GameObject& widget = GameObject::Instantiate(*m_Harness.Find("UIRoot/Widgets/WidgetSample"),
                                                 m_Harness.Find("UIRoot/Widgets"));
    widget.SetName(customer.Name());
    widget.SetActive(true);
    auto* ai = customer.GetComponent<SoapBoxCustomerAI>();
    SoapBoxCustomerData data;
    // The kind's template is looked up by prefab name; with no match the data keeps its defaults.
    for (const SoapBoxCustomerData& kindData : ZanthoStaticData::TryGetCustomerTemplate()) {
      if (kindData.PrefabName == kind) data.CopyFrom(kindData);
    }
    // A fixed amount replaces the template's, so the expected payments do not depend on the
    // shipped table.
    data.Cash = 20;
    ai->Initialize(data, m_Harness.Find("Preacher"), route, average);
    ai->SetupUI(&widget);
    // Set only after Initialize has handed over the route, since patrolling without one logs a
    // missing patrol point.
    ai->SetState(State::Patrolling);
    ai->SetMaterialColor(platform::Color::Black());
    return *ai;
  }

  // A passer-by already standing in front of the preacher with that recognition.
  SoapBoxCustomerAI& MakeListener(std::string_view kind, float recognition) {
    SoapBoxCustomerAI& ai = MakeCustomer(kind);
    // Recognition is set up directly, without being caught, so the starting value is exact and no
    // random gain enters the sums.
    ai.UpdateRecognition(recognition);
    ai.SetState(State::StandBy);
    // The state was set by hand, without the walk to a spot, so the wait before leaving is started
    // here; the leaving tests count their 20 s from this call.
    ai.ResetCheckLeaveEndTime();
    return ai;
  }

  // The raw label text: colour tags such as [FF0000] are part of what the tests compare.
  std::string ValueText(const SoapBoxCustomerAI& ai) {
    return ai.UIWidget()->Find("Value")->GetComponent<platform::Label>()->Text();
  }
  static glm::vec3 At(const SoapBoxCustomerAI& ai) { return ai.GetGameObject().GetTransform().Position(); }
  platform::AudioSource* Sound(std::string_view name) {
    return m_Harness.Get<platform::AudioSource>("Sounds/" + std::string(name));
  }
  // Counts direct children of the shared effect parent only. Flames hang on the passer-by itself,
  // so the tests look for them there instead.
  int EffectsNamed(std::string_view name) {
    int count = 0;
    for (GameObject* effect : m_Harness.Find("Effects")->Children()) count += effect->Name() == name ? 1 : 0;
    return count;
  }

  platform::SceneHarness m_Harness;
  int m_Made = 0;
};

TEST_F(SoapBoxCustomerSceneTest, PatrolsItsRouteAtWalkingSpeed) {
  SoapBoxCustomerAI& ai = MakeCustomer("YoungMan");
  EXPECT_EQ(ai.GetMaterialHelperColor(), platform::Color::Black());
  m_Harness.StepSeconds(1.0f);
  // From the first point (-3, 0, 0) it heads for the second (3, 0, 0), 0.3 units a second.
  EXPECT_NEAR(At(ai).x, -3.0f + 0.3f, 0.02f);
  EXPECT_TRUE(ai.IsPatrolling());
  EXPECT_EQ(ai.GetGameObject().GetComponentInChildren<platform::Animator>()->CurrentStateName(),
            "Walking_down");
  // With the first second that makes 21 s at 0.3, or 6.3 units, just more than the 6 between the
  // first two points.
  m_Harness.StepSeconds(20.0f);  // 6 units: on the second point, then on to the third
  EXPECT_EQ(ai.CurrentTargetPoint(), glm::vec3(0, 0, 3));
}

// The gain is random, so forty passers-by are tried. The upper bound excludes 70 itself, the value
// at which the fire starts.
TEST_F(SoapBoxCustomerSceneTest, ACaughtPasserbyNeverArrivesOnFire) {
  for (int i = 0; i < 40; ++i) {
    SoapBoxCustomerAI& ai = MakeCustomer("OldMan");
    ai.TryApplyStrategy(LineWorth(10));
    EXPECT_GE(ai.CurrentRecognition(), 40.0f);
    EXPECT_LT(ai.CurrentRecognition(), 70.0f);
    EXPECT_TRUE(ai.IsState(State::DrawAttentionEnter));
  }
}

TEST_F(SoapBoxCustomerSceneTest, ACaughtPasserbyWalksToAStandingSpotAndFacesThePreacher) {
  SoapBoxCustomerAI& first = MakeCustomer("AdultMan");
  SoapBoxCustomerAI& second = MakeCustomer("AdultWoman", 1);
  first.TryApplyStrategy(LineWorth(10));
  second.TryApplyStrategy(LineWorth(10));
  // Spots go out in turn: the first two of the ring, which moved them to its end.
  EXPECT_EQ(first.CurrentTargetPoint(), glm::vec3(-1.5f, 0, -5));
  EXPECT_EQ(second.CurrentTargetPoint(), glm::vec3(1.5f, 0, -5));
  EXPECT_EQ(SoapBoxCustomerAI::s_DrawAttentionEnterTargetPosition.front(), glm::vec3(0, 0, -5.5f));
  EXPECT_GT(first.CurrentRecognition(), 0.0f);
  EXPECT_EQ(first.GetMaterialHelperColor(), SoapBoxCustomerAI::s_NormalColor);  // lit by its first change
  ASSERT_EQ(first.EffectObjs().size(), 1u);
  EXPECT_EQ(first.EffectObjs().front()->Name(), "SurpiseParticleEffect");
  // One frame is enough to pass from being caught to walking.
  m_Harness.Step();
  EXPECT_TRUE(first.IsState(State::MoveTowardPlayerTarget));
  // From (-3, 0, 0) to (-1.5, 0, -5) is the root of 2.25 + 25, about 5.2 units, so the walk takes
  // just over a second and the rest is margin.
  m_Harness.StepSeconds(2.0f);  // about 5.2 units at 5 a second
  EXPECT_TRUE(first.IsStanby());
  // Compared exactly: on arrival it stands on the spot itself, not merely near it.
  EXPECT_EQ(At(first), glm::vec3(-1.5f, 0, -5));
  const glm::vec3 toPreacher = glm::normalize(glm::vec3(0, 0, -7) - At(first));
  EXPECT_NEAR(glm::dot(first.GetGameObject().GetTransform().Forward(), toPreacher), 1.0f, 1e-3f);
  EXPECT_TRUE(first.EffectObjs().empty());  // the surprise lasted 1.1 s
}

TEST_F(SoapBoxCustomerSceneTest, CrossingSeventyCatchesFireInsteadOfHearts) {
  SoapBoxCustomerAI& ai = MakeListener("OldMan", 65);
  std::vector<SoapBoxCustomerAI*> fired;
  ai.onCustomerFire.Add([&](SoapBoxCustomerAI* who) { fired.push_back(who); });
  ai.TryApplyStrategy(LineWorth(10));
  EXPECT_EQ(ai.CurrentRecognition(), 75.0f);
  EXPECT_TRUE(ai.CanBeCollect());
  EXPECT_EQ(fired, std::vector<SoapBoxCustomerAI*>{&ai});
  // The flames are a child of the passer-by, while hearts and crows go under the shared effect
  // parent.
  ASSERT_NE(ai.GetGameObject().Find("FlamesParticleEffect"), nullptr);
  EXPECT_EQ(EffectsNamed("HeartParticleEffect"), 0);
  EXPECT_TRUE(Sound("Flame")->IsPlaying());
  EXPECT_FALSE(Sound("Up")->IsPlaying());
  EXPECT_EQ(ValueText(ai), "+10");
  // A further rise is only hearts (no second fire), and the flames go after 5 s.
  m_Harness.StepSeconds(3.0f);
  // From 75 to 77 it is already past 70, so nothing is crossed this time.
  ai.TryApplyStrategy(LineWorth(2));
  EXPECT_EQ(fired.size(), 1u);
  EXPECT_EQ(EffectsNamed("HeartParticleEffect"), 1);
  // 3.0 + 2.1 = 5.1 s since the fire, just past its end; the hearts made at 3.0 s are gone by then
  // too.
  m_Harness.StepSeconds(2.1f);
  EXPECT_EQ(ai.GetGameObject().Find("FlamesParticleEffect"), nullptr);
  EXPECT_EQ(EffectsNamed("HeartParticleEffect"), 0);
}

TEST_F(SoapBoxCustomerSceneTest, WithoutTheFlameTemplateItStillCatchesFire) {
  SoapBoxCustomerAI::s_FlamesParticleEffect.reset();
  SoapBoxCustomerAI& ai = MakeListener("OldMan", 65);
  int fired = 0;
  ai.onCustomerFire.Add([&](SoapBoxCustomerAI*) { ++fired; });
  // Cleared right before the line, so the message found next can only come from this fire.
  m_Harness.Log().Clear();
  ai.TryApplyStrategy(LineWorth(10));
  EXPECT_TRUE(m_Harness.Log().Contains("null == prefab"));
  EXPECT_EQ(fired, 1);
  EXPECT_TRUE(ai.EffectObjs().empty());

  // The missing template is the session's, not this passer-by's: said once, not at every fire.
  SoapBoxCustomerAI& next = MakeListener("YoungWoman", 65);
  // Both passers-by raise the same counter, so it reaches 2 once the second has caught fire as
  // well.
  next.onCustomerFire.Add([&](SoapBoxCustomerAI*) { ++fired; });
  next.TryApplyStrategy(LineWorth(10));
  EXPECT_EQ(fired, 2);
  const auto& lines = m_Harness.Log().Lines();
  // The log has not been cleared since before the first fire, so this count covers both.
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                          [](const auto& line) { return line.text == "null == prefab"; }),
            1);
}

TEST_F(SoapBoxCustomerSceneTest, AFallBelowZeroTurnsAListenerToStone) {
  SoapBoxCustomerAI& ai = MakeListener("OldWoman", 5);
  // 5 - 6 = -1 would fall below zero. The passer-by turns to stone instead and its recognition
  // stays at 5.
  ai.TryApplyStrategy(LineWorth(-6));
  EXPECT_TRUE(ai.IsState(State::EndInActive));
  EXPECT_EQ(ai.CurrentRecognition(), 5.0f);
  auto* body = ai.GetGameObject().GetComponentInChildren<platform::SkinnedMeshRenderer>();
  ASSERT_EQ(body->SharedMaterials().size(), 2u);
  // The stone materials replace body and face, but the kind's own pictures are carried over into
  // the occlusion map, so each kind remains recognisable.
  EXPECT_EQ(body->SharedMaterials()[0]->GetTexture("_OcclusionMap"), "Street/OldWoman");
  EXPECT_EQ(body->SharedMaterials()[1]->GetTexture("_OcclusionMap"), "Street/OldWomanFace");
  EXPECT_EQ(ai.GetGameObject().GetComponentInChildren<platform::Animator>()->Speed(), 0.0f);
  EXPECT_EQ(Sound("Down")->PlayedClips(), std::vector<std::string>{"Down"});
  // Stone stays put and ignores every further line.
  const glm::vec3 here = At(ai);
  ai.TryApplyStrategy(LineWorth(50));
  // Longer than the 20 s after which a listener would leave, so this also shows that stone does
  // not turn back.
  m_Harness.StepSeconds(25.0f);
  EXPECT_TRUE(ai.IsState(State::EndInActive));
  EXPECT_EQ(At(ai), here);
  EXPECT_EQ(ai.CurrentRecognition(), 5.0f);
}

TEST_F(SoapBoxCustomerSceneTest, AFallAboveZeroShowsCrowsAndARedNumber) {
  Player().Reaction = 100;
  SoapBoxCustomerAI& ai = MakeListener("AdultWoman", 40);
  TalkStrategy line = LineWorth(5);
  line.m_RolesBuff[3] = -30;
  // Base and buff sum to 5 - 30 = -25; with Reaction at 100 the loss that arrives is nine tenths
  // of that, -22.5, taking 40 down to 17.5.
  EXPECT_FLOAT_EQ(ai.TryApplyStrategy(line), -22.5f);
  EXPECT_FLOAT_EQ(ai.CurrentRecognition(), 17.5f);
  EXPECT_FLOAT_EQ(ai.LastRecognitionDiff(), -22.5f);
  EXPECT_EQ(ai.m_RecognitionDecreaseTimes, 1);
  // The number is shown without its fraction, though recognition itself keeps it.
  EXPECT_EQ(ValueText(ai), "[FF0000]-22");
  EXPECT_EQ(EffectsNamed("CrowParticleEffect"), 1);
  EXPECT_TRUE(Sound("Down")->IsPlaying());
  // The number falls from the high end towards the low end, fading in.
  m_Harness.Step();
  const glm::vec3 number = ai.UIWidget()->Find("Value")->GetTransform().LocalPosition();
  EXPECT_LT(number.y, SoapBoxCustomerAI::s_UIValueHighPosition.y);
  EXPECT_GT(number.y, SoapBoxCustomerAI::s_UIValueLowPosition.y);
}

TEST_F(SoapBoxCustomerSceneTest, ASoundIsNotStartedOverAnother) {
  SoapBoxCustomerAI& a = MakeListener("OldMan", 20);
  SoapBoxCustomerAI& b = MakeListener("OldMan", 20);
  a.TryApplyStrategy(LineWorth(5));
  // No frame passes between the two lines, so the rising sound is still playing. The rule holds
  // across sources: "Up" keeps "Down" from starting.
  b.TryApplyStrategy(LineWorth(-5));
  EXPECT_EQ(Sound("Up")->PlayedClips().size(), 1u);
  EXPECT_TRUE(Sound("Down")->PlayedClips().empty());
  EXPECT_EQ(EffectsNamed("CrowParticleEffect"), 1);  // the effect still shows
}

TEST_F(SoapBoxCustomerSceneTest, AConvincedLossIsShownAsPlusOne) {
  SoapBoxCustomerAI& ai = MakeListener("YoungMan", 30);
  SoapBoxCalculation::s_ConvincingFlag = true;
  // With the flag set, a loss of 15 becomes a gain of 0.1. It is shown as a whole +1, and does not
  // count as a decrease.
  ai.TryApplyStrategy(LineWorth(-15));
  EXPECT_NEAR(ai.CurrentRecognition(), 30.1f, 1e-4f);
  EXPECT_EQ(ValueText(ai), "+1");
  EXPECT_EQ(ai.m_RecognitionDecreaseTimes, 0);
}

TEST_F(SoapBoxCustomerSceneTest, GermanGlassesShowTheShareOfSeventy) {
  SoapBoxCustomerAI& ai = MakeListener("YoungMan", 30);
  SoapBoxCalculation::s_ActiveSkill = "GermanGlasses";
  ai.TryApplyStrategy(LineWorth(10));
  // 30 + 10 = 40, and 40 / 70 is 57.1 percent, shown as 57.
  EXPECT_EQ(ValueText(ai), "+10[-] / 57%");
}

TEST_F(SoapBoxCustomerSceneTest, AboveFiftyItSmiles) {
  SoapBoxCustomerAI& ai = MakeListener("YoungWoman", 45);
  auto* body = ai.GetGameObject().GetComponentInChildren<platform::SkinnedMeshRenderer>();
  // 45 + 10 = 55 brings the smile; the next line takes it back to 45 and the ordinary face
  // returns.
  ai.TryApplyStrategy(LineWorth(10));
  EXPECT_EQ(body->Materials()[1]->MainTexture(), "Street/YoungWomanSmile");
  ai.TryApplyStrategy(LineWorth(-10));
  EXPECT_EQ(body->Materials()[1]->MainTexture(), "Street/YoungWomanFace");
}

TEST_F(SoapBoxCustomerSceneTest, LeftAloneItDriftsBackAndPatrolsAgain) {
  SoapBoxCustomerAI& ai = MakeCustomer("AdultMan");
  ai.TryApplyStrategy(LineWorth(10));
  m_Harness.StepSeconds(3.0f);
  ASSERT_TRUE(ai.IsStanby());
  m_Harness.StepSeconds(15.0f);
  ai.TryApplyStrategy(LineWorth(0));  // a change >= 0 gives it another 20 s
  // 19 s after the neutral line is still inside the renewed wait, though the first wait would have
  // run out by now; another 1.1 s passes the 20.
  m_Harness.StepSeconds(19.0f);
  EXPECT_TRUE(ai.IsStanby());
  m_Harness.StepSeconds(1.1f);
  EXPECT_TRUE(ai.IsTurnback());
  EXPECT_EQ(ai.CurrentTargetPoint(), glm::vec3(0, 0, 1));  // the mean of the route
  // From (-1.5, 0, -5) to (0, 0, 1) is about 6.2 units, or 12.4 s, after which patrolling resumes.
  m_Harness.StepSeconds(13.0f);                            // about 6 units at 0.5 a second
  EXPECT_TRUE(ai.IsPatrolling());
}

TEST_F(SoapBoxCustomerSceneTest, ALosingLineDoesNotDelayTheLeaving) {
  SoapBoxCustomerAI& ai = MakeListener("AdultMan", 40);
  m_Harness.StepSeconds(15.0f);
  ai.TryApplyStrategy(LineWorth(-1));
  // 15 + 5.1 = 20.1 s since the wait began. Had the losing line renewed it, the passer-by would
  // still be standing.
  m_Harness.StepSeconds(5.1f);
  EXPECT_TRUE(ai.IsTurnback());
}

TEST_F(SoapBoxCustomerSceneTest, ALeavingPasserbyCaughtFarAwayStopsWhereItIs) {
  SoapBoxCustomerAI& ai = MakeListener("AdultMan", 40);
  m_Harness.StepSeconds(20.2f);
  ASSERT_TRUE(ai.IsTurnback());
  ai.TryApplyStrategy(LineWorth(5));
  // From 40 to at least 70 is a gain of 30 or more, far above the 5 the line is worth: being
  // caught decides the gain.
  EXPECT_GE(ai.CurrentRecognition(), 70.0f);
  EXPECT_TRUE(ai.IsState(State::DrawAttentionEnter));
  EXPECT_EQ(ai.CurrentTargetPoint(), At(ai));  // z is above -4: no new spot
}

// Several seeds are needed because the ranges overlap: a result between 60 and 70 would look right
// even with the line added on top.
TEST_F(SoapBoxCustomerSceneTest, ALeavingPasserbyWonBackGainsTheDrawAloneNotTheLineToo) {
  // From 20 with a line worth 10 it reaches 50 to 70; adding the line too gave 60 to 80.
  for (std::uint64_t seed = 1; seed <= 12; ++seed) {
    // Puts the seed into any failure message, so the failing draw can be repeated.
    SCOPED_TRACE(seed);
    platform::Random::Seed(seed);
    SoapBoxCustomerAI& ai = MakeListener("AdultMan", 20);
    m_Harness.StepSeconds(20.2f);
    ASSERT_TRUE(ai.IsTurnback());
    ai.TryApplyStrategy(LineWorth(10));
    EXPECT_GE(ai.CurrentRecognition(), 50.0f);
    EXPECT_LE(ai.CurrentRecognition(), 70.0f);
  }
}

TEST_F(SoapBoxCustomerSceneTest, CollectedItTremblesThenPaysCashTimesComboAndLeaves) {
  SoapBoxCustomerAI& ai = MakeListener("AdultMan", 80);
  ai.m_Combo = 3;
  ai.m_DuelAdditionCash = 4.7f;
  ai.m_IsFollower = true;
  // Known ahead, so the session can count it when the round ends before it is paid.
  EXPECT_EQ(ai.PayOut(), 4 + 20 * 3);
  Payout payout;
  ai.onDestroy.Add([&](glm::vec3, int cash, bool follower) {
    ++payout.m_Calls;
    payout.m_Cash = cash;
    payout.m_IsFollower = follower;
  });
  // Payment destroys both objects, so weak references are kept to ask about them afterwards; `ai`
  // itself must not be used once they are gone.
  platform::Weak<GameObject> object(&ai.GetGameObject());
  platform::Weak<GameObject> widget(ai.UIWidget());
  const glm::vec3 start = At(ai);
  ai.TryApplyStrategy(CollectAction());
  EXPECT_TRUE(ai.IsState(State::VictoryEnter));
  // Two frames reach the waiting state, where the trembling holds it 0.1 units off its starting
  // place.
  m_Harness.Step(2);
  EXPECT_TRUE(ai.IsState(State::WaitVictoryAnimation));
  EXPECT_NEAR(glm::distance(At(ai), start), 0.1f, 1e-4f);
  m_Harness.StepSeconds(1.0f);
  m_Harness.Step(2);
  EXPECT_EQ(payout.m_Calls, 1);
  EXPECT_EQ(payout.m_Cash, 4 + 20 * 3);
  EXPECT_TRUE(payout.m_IsFollower);
  EXPECT_FALSE(object);
  EXPECT_FALSE(widget);
}

TEST_F(SoapBoxCustomerSceneTest, AnOldPasserbyPaysByThoughtfulness) {
  Player().Thoughtfulness = 50;
  SoapBoxCustomerAI& ai = MakeListener("OldWoman", 80);
  int paid = 0;
  ai.onDestroy.Add([&](glm::vec3, int cash, bool) { paid = cash; });
  ai.ForceCollect();
  m_Harness.StepSeconds(1.2f);
  // The fixture's 20 cash and half as much again, with Thoughtfulness at 50.
  EXPECT_EQ(paid, 30);
}

TEST_F(SoapBoxCustomerSceneTest, TheCollectActionByState) {
  SoapBoxCustomerAI& onFire = MakeListener("AdultMan", 75);
  SoapBoxCustomerAI& listening = MakeListener("AdultMan", 40);
  SoapBoxCustomerAI& walking = MakeCustomer("AdultMan");
  SoapBoxCustomerAI& duel = MakeListener("AdultMan", 10);
  duel.m_EnteredDuel = true;
  // One action, four outcomes: at 75 it is collected, at 40 it goes on listening unchanged, a
  // walker ignores it, and having entered a duel is enough even at 10.
  for (SoapBoxCustomerAI* ai : {&onFire, &listening, &walking, &duel}) ai->TryApplyStrategy(CollectAction());
  EXPECT_TRUE(onFire.IsState(State::VictoryEnter));
  EXPECT_TRUE(listening.IsStanby());
  EXPECT_EQ(listening.CurrentRecognition(), 40.0f);
  EXPECT_TRUE(walking.IsPatrolling());
  EXPECT_TRUE(duel.IsState(State::VictoryEnter));
}

TEST_F(SoapBoxCustomerSceneTest, CharmKingTakesATenthOfThePresentCrowdsCash) {
  SoapBoxCustomerList crowd;
  for (int i = 0; i < 3; ++i) crowd.emplace_back(&MakeCustomer("YoungMan"));
  crowd[2]->m_Data.Cash = 35;
  // The entry stays in the list while its object goes, so the sum must skip it: counting its 20 as
  // well would give floor(7.5) = 7 instead of 5. The frame below lets the destruction take effect.
  GameObject::Destroy(crowd[1]->GetGameObject());
  m_Harness.Step();
  SoapBoxCalculation::s_ActiveSkill = "CharmKing";
  EXPECT_EQ(SoapBoxCalculation::CheckCharmKingCollectMoney(crowd), 5);  // floor(0.1 * (20 + 35))
  SoapBoxCalculation::s_ActiveSkill = "RapKing";
  EXPECT_EQ(SoapBoxCalculation::CheckCharmKingCollectMoney(crowd), 0);
}

TEST_F(SoapBoxCustomerSceneTest, TheNumberWidgetFollowsWhileItShows) {
  SoapBoxCustomerAI& ai = MakeListener("AdultMan", 20);
  GameObject* widget = ai.UIWidget();
  // A position no passer-by would give it, so any following while the number is hidden would show
  // at once.
  widget->GetTransform().SetPosition(glm::vec3(999, 999, 0));
  m_Harness.Step();
  EXPECT_EQ(widget->GetTransform().Position(), glm::vec3(999, 999, 0));  // hidden: left alone
  ai.TryApplyStrategy(LineWorth(5));
  m_Harness.Step();
  // Carries a world point to the interface by way of the screen: the world camera projects it,
  // then the interface camera turns the pixel back into a position at depth 0.
  const auto onInterface = [](const glm::vec3& world) {
    const glm::vec3 screen = SoapBoxCustomerAI::s_WorldCamera->WorldToScreenPoint(world);
    return SoapBoxCustomerAI::s_UICamera->ScreenToWorldPoint(glm::vec3(screen.x, screen.y, 0));
  };
  // The widget stands on the top of the head (its number rises from just over it), not at the feet.
  ASSERT_NE(ai.HeadObject(), nullptr);
  const glm::vec3 expected = onInterface(ai.HeadObject()->GetTransform().Position());
  EXPECT_NEAR(widget->GetTransform().Position().x, expected.x, 1e-2f);
  EXPECT_NEAR(widget->GetTransform().Position().y, expected.y, 1e-2f);
  EXPECT_GT(expected.y, onInterface(At(ai)).y);
}

TEST_F(SoapBoxCustomerSceneTest, MissingPartsAreLoggedOnceAndNothingBreaks) {
  // Made without Initialize, model or widget, unlike MakeCustomer, so each missing part is met
  // while frames run.
  GameObject& bare =
      GameObject::Instantiate(*m_Harness.Find("Customers/CustomerSample"), m_Harness.Find("Customers"));
  bare.SetActive(true);
  auto* ai = bare.GetComponent<SoapBoxCustomerAI>();
  ai->SetState(State::Patrolling);
  m_Harness.Step(3);
  EXPECT_TRUE(m_Harness.Log().Contains("null == m_PatrollPoint"));
  EXPECT_TRUE(m_Harness.Log().Contains("null == m_UI"));
  // The route is now present but empty, a different case with its own message.
  ai->Initialize(SoapBoxCustomerData{}, nullptr, {}, glm::vec3(0));
  m_Harness.Log().Clear();
  m_Harness.Step(3);
  EXPECT_TRUE(m_Harness.Log().Contains("0 == m_PatrollPoint.Length"));
  // Three frames leave a single line: the empty route is reported once, and the missing widget
  // reported earlier is not repeated.
  EXPECT_EQ(m_Harness.Log().Lines().size(), 1u);
  // No model, no widget: a line still moves its recognition without a crash.
  ai->SetState(State::StandBy);
  ai->ResetCheckLeaveEndTime();
  ai->TryApplyStrategy(LineWorth(10));
  EXPECT_EQ(ai->CurrentRecognition(), 10.0f);
  EXPECT_TRUE(m_Harness.Log().Contains("null == m_UIValues"));
  // Every later line would say it again: once is enough.
  ai->TryApplyStrategy(LineWorth(5));
  EXPECT_EQ(ai->CurrentRecognition(), 15.0f);
  const auto& lines = m_Harness.Log().Lines();
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                          [](const platform::LogLine& line) { return line.text == "null == m_UIValues"; }),
            1);
  EXPECT_EQ(ai->HeadObject(), nullptr);
}

TEST_F(SoapBoxCustomerSceneTest, TheHeadAnchorIsTheModelsHeadDummy) {
  SoapBoxCustomerAI& ai = MakeCustomer("OldMan");
  ASSERT_NE(ai.HeadObject(), nullptr);
  EXPECT_EQ(ai.HeadObject()->Name(), "HeadDummy");
  EXPECT_NEAR(ai.HeadObject()->GetTransform().Position().y, 2.0f, 1e-4f);
}

}  // namespace
}  // namespace zantho
