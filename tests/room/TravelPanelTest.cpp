// The travel panel: where the slider starts, which fares the money allows, what the
// confirm button says, what leaving costs and what is saved before the session starts.

#include "platform/widgets/Label.h"
#include "platform/widgets/Slider.h"
#include "room/GoToSoapBoxConfirmPanel.h"
#include "startup/LoadingSetting.h"
#include "tests/room/RoomFrameFixture.h"
#include "ui/ReplacePlaceholder.h"
#include "ui/UiButtonInvokeChain.h"

#include <glm/geometric.hpp>

namespace zantho::test {
namespace {

// Opens the travel panel through the room's door, moves its slider between walking, bus and train,
// and follows a confirmed trip up to the "Loading" scene. The player's money decides the starting
// position and whether the confirm button takes a press, so tests set it before OpenTravelPanel.
// The cases fix the rules: walking is free, the bus costs 40 and the train 100, and the choice
// also sets the extra session seconds to -10, 0 or 30. Three parameterised fixtures run tables of
// fares, trips and skill lines over the same helpers; the other tests cover refusal, reopening,
// followers and the back key.
constexpr float kWalk = GoToSoapBoxConfirmPanel::CONST_WalkValue;
constexpr float kBus = GoToSoapBoxConfirmPanel::CONST_BusValue;
constexpr float kTrain = GoToSoapBoxConfirmPanel::CONST_TrainValue;

class TravelPanelTest : public RoomFrameFixture {
 protected:
  // Player state has to be in place before this call, because the panel picks its starting
  // position and texts while opening.
  void OpenTravelPanel() {
    PassTutorial();
    OpenRoom();
    PressAndSettle(CONST_DoorPath);
  }
  platform::Slider* Slider() const { return m_Harness.Get<platform::Slider>(CONST_TravelSliderPath); }
  // As a drag of the player would set it.
  void Slide(float value) {
    Slider()->SetValue(value);
    m_Harness.Step();
  }
  std::string ConfirmText() const { return LabelText(std::string(CONST_TravelConfirmPath) + "/Text"); }
  // Returns -1 when either object is missing. A real distance is never negative, so both the
  // checks for 0 and the check for more than 100 fail in that case instead of passing by accident.
  float MarkerDistanceTo(std::string_view icon) const {
    const std::string panel = CONST_TravelPanelPath;
    const platform::GameObject* marker =
        m_Harness.Find(panel + "/" + std::string(GoToSoapBoxConfirmPanel::CONST_MarkerPath));
    const platform::GameObject* target = m_Harness.Find(panel + "/" + std::string(icon));
    if (marker == nullptr || target == nullptr) return -1.0f;
    return glm::distance(marker->GetTransform().Position(), target->GetTransform().Position());
  }
};

struct FareCase {
  int32_t money;
  float startValue;
  bool walk, bus, train;  // whether the confirm button takes a press at each position
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// FareCase; without it a failure would print the struct's raw bytes.
void PrintTo(const FareCase& c, std::ostream* out) { *out << c.money << " money"; }

class TravelFareTest : public TravelPanelTest, public ::testing::WithParamInterface<FareCase> {};

TEST_P(TravelFareTest, TheSliderStartsOnTheBestAffordableFareAndTheButtonFollowsTheMoney) {
  const FareCase& c = GetParam();
  Player().Money = c.money;
  OpenTravelPanel();
  EXPECT_FLOAT_EQ(PanelAlpha(CONST_TravelPanelPath), 1.0f);
  EXPECT_FLOAT_EQ(Slider()->Value(), c.startValue);
  EXPECT_TRUE(IsInteractive(CONST_TravelConfirmPath)) << "the starting option is always affordable";
  // Walking comes last so that, with too little money, the button has to recover from being
  // disabled. With 0 money it goes off for bus and train, then on again for walking.
  Slide(kBus);
  EXPECT_EQ(IsInteractive(CONST_TravelConfirmPath), c.bus);
  Slide(kTrain);
  EXPECT_EQ(IsInteractive(CONST_TravelConfirmPath), c.train);
  Slide(kWalk);
  EXPECT_EQ(IsInteractive(CONST_TravelConfirmPath), c.walk);
}

// The amounts sit on both sides of each fare: 39 and 40 for the bus, 99 and 100 for the train. At
// 100 the train can be paid, yet the slider still starts on the bus.
INSTANTIATE_TEST_SUITE_P(Fares, TravelFareTest,
                         ::testing::Values(FareCase{0, kWalk, true, false, false},
                                           FareCase{39, kWalk, true, false, false},
                                           FareCase{40, kBus, true, true, false},
                                           FareCase{99, kBus, true, true, false},
                                           FareCase{100, kBus, true, true, true}));

TEST_F(TravelPanelTest, TheLabelAndTheMarkerNameTheChosenWay) {
  // Enough for every fare, so the slider starts on the bus and money plays no part in the label.
  Player().Money = 500;
  OpenTravelPanel();
  // The expected labels are built from the same text templates. The bus names only its cost,
  // walking only its seconds, and the train both, which takes two nested replacements. Walking
  // shows a plain 10 although the stored value is -10.
  const std::string bus = ReplacePlaceholder(Text("Room.GoToSoapBox.CostDefault"), "(cost)", "40");
  const std::string train =
      ReplacePlaceholder(ReplacePlaceholder(Text("Room.GoToSoapBox.Cost"), "(cost)", "100"), "(sec)", "30");
  const std::string walk = ReplacePlaceholder(Text("Room.GoToSoapBox.CostFree"), "(sec)", "10");
  EXPECT_EQ(ConfirmText(), bus);
  EXPECT_FLOAT_EQ(MarkerDistanceTo(GoToSoapBoxConfirmPanel::CONST_BusIconPath), 0.0f);
  Slide(kTrain);
  EXPECT_EQ(ConfirmText(), train);
  EXPECT_FLOAT_EQ(MarkerDistanceTo(GoToSoapBoxConfirmPanel::CONST_TrainIconPath), 0.0f);
  Slide(kWalk);
  EXPECT_EQ(ConfirmText(), walk);
  EXPECT_FLOAT_EQ(MarkerDistanceTo(GoToSoapBoxConfirmPanel::CONST_WalkIconPath), 0.0f);
  // Proves that the walking and bus icons lie well apart; if they shared a spot, the zero
  // distances above would say nothing about the marker moving.
  EXPECT_GT(MarkerDistanceTo(GoToSoapBoxConfirmPanel::CONST_BusIconPath), 100.0f);
}

// One confirmed trip: the money before and after, and the signed change to the session's seconds.
struct TripCase {
  const char* name;
  int32_t money;
  float value;
  int32_t moneyAfter;
  int extraSec;
};
void PrintTo(const TripCase& c, std::ostream* out) { *out << c.name; }

class TravelTripTest : public TravelPanelTest, public ::testing::WithParamInterface<TripCase> {};

TEST_P(TravelTripTest, ConfirmingPaysSetsTheSessionSecondsSavesAndLeavesThroughLoading) {
  const TripCase& c = GetParam();
  Player().Money = c.money;
  // A value that no fare produces, so the bus case, which expects 0, passes only if confirming
  // really writes the seconds.
  ZanthoStaticData::s_SoapBoxSceneExtraSec = 999;
  OpenTravelPanel();
  Slide(c.value);
  ASSERT_TRUE(m_Harness.Press(CONST_TravelConfirmPath));
  EXPECT_EQ(Player().Money, c.moneyAfter);
  EXPECT_EQ(ZanthoStaticData::s_SoapBoxSceneExtraSec, c.extraSec);
  const std::optional<platform::Json> stored = StoredRecord();
  ASSERT_TRUE(stored.has_value()) << "the record is saved before the session, whatever the fare";
  EXPECT_EQ((*stored)["Money"].get<int>(), c.moneyAfter);
  // The trip does not go straight to the session: it leaves the target's name in a static and
  // enters the loading scene.
  EXPECT_EQ(LoadingSetting::s_SceneName, "Soapbox");
  EXPECT_EQ(platform::SceneManager::ActiveSceneName(), "Loading");
}

// Exactly 40 pays for the bus and leaves 0; the train takes 130 down to 30. Walking leaves the
// money alone with 39 as with 500. The names become part of the test names, so they must be unique
// and free of spaces.
INSTANTIATE_TEST_SUITE_P(Trips, TravelTripTest,
                         ::testing::Values(TripCase{"BusFromExactly40", 40, kBus, 0, 0},
                                           TripCase{"TrainFrom130", 130, kTrain, 30, 30},
                                           TripCase{"WalkFrom39", 39, kWalk, 39, -10},
                                           TripCase{"WalkWithMoney", 500, kWalk, 500, -10}),
                         [](const auto& info) { return std::string(info.param.name); });

// The button only follows the slider's changes; a fare that the money no longer covers
// when the press comes is refused, and nothing is paid, saved or left.
TEST_F(TravelPanelTest, AFareTheMoneyNoLongerCoversIsRefusedAtThePress) {
  Player().Money = 150;
  OpenTravelPanel();
  Slide(kTrain);
  ASSERT_TRUE(IsInteractive(CONST_TravelConfirmPath));
  // 60 lies between the bus fare and the train fare, so the chosen train is no longer covered
  // although the button was enabled a moment ago.
  Room()->UpdateMoney(60);
  // Called directly in place of a button press, so that the method's own check of the money is
  // what gets tested.
  Room()->TrySpendFreeToSoapBox();
  m_Harness.Step();
  EXPECT_EQ(Player().Money, 60);
  EXPECT_FALSE(StoredRecord().has_value());
  EXPECT_EQ(ZanthoStaticData::s_SoapBoxSceneExtraSec, 0);
  EXPECT_EQ(platform::SceneManager::ActiveSceneName(), "Room");
  EXPECT_TRUE(
      m_Harness.Log().ContainsPrefix("TrySpendFreeToSoapBox() the fare 100 is more than the money 60"));
  EXPECT_FALSE(IsInteractive(CONST_TravelConfirmPath)) << "the button is brought up to date";
}

// Reopening with the slider already where it should start sends no change; the button
// and the label are still brought up to date with the money of now.
TEST_F(TravelPanelTest, ReopeningOnTheSamePositionStillRefreshesTheButton) {
  Player().Money = 150;
  OpenTravelPanel();
  Slide(kTrain);
  Slide(kBus);
  PressAndSettle(CONST_TravelClosePath);
  // 45 still covers the bus at 40 but not the train at 100, so an enabled button after reopening
  // fits the bus position only.
  Player().Money = 45;
  Slider()->SetValue(kTrain);  // left there with the panel closed (no handler moves it back)
  Room()->UpdateMoney(45);
  PressAndSettle(CONST_DoorPath);
  // Reopening chooses the starting position anew from the money and does not keep the train
  // position left on the slider.
  EXPECT_FLOAT_EQ(Slider()->Value(), kBus);
  EXPECT_TRUE(IsInteractive(CONST_TravelConfirmPath));
  EXPECT_EQ(ConfirmText(), ReplacePlaceholder(Text("Room.GoToSoapBox.CostDefault"), "(cost)", "40"));
}

TEST_F(TravelPanelTest, FollowersAtTheTopLevelAreCountedThenLeaveAndThatIsSavedEvenOnFoot) {
  // Two old men, one of them at level 7, and one young woman. Counted times eight that gives 2 x 8
  // = 16 and 1 x 8 = 8. The level-7 man is included in the count and leaves afterwards, so one old
  // man remains; the other order would lose him from the sum.
  AddFollower("OldMan", 7);
  AddFollower("OldMan", 2);
  AddFollower("YoungWoman", 1);
  Player().Money = 0;
  OpenTravelPanel();
  ASSERT_FLOAT_EQ(Slider()->Value(), kWalk);
  ASSERT_TRUE(m_Harness.Press(CONST_TravelConfirmPath));
  // While a level-7 follower exists every follower counts eight times.
  EXPECT_EQ(ZanthoStaticData::s_WightedFollowerNum["OldMan"], 16);
  EXPECT_EQ(ZanthoStaticData::s_WightedFollowerNum["YoungWoman"], 8);
  EXPECT_EQ(Player().GetFollowerNumber("OldMan"), 1);
  const std::optional<platform::Json> stored = StoredRecord();
  ASSERT_TRUE(stored.has_value());
  const platform::Json& followers = (*stored)["m_FollowerArray"];
  // Checked before the loop, since an empty array would let the level check pass without looking
  // at a single follower.
  ASSERT_EQ(followers.size(), 2u);
  for (const platform::Json& follower : followers)
    EXPECT_LT(follower["ReligionLevel"].get<int>(), 7) << follower.dump();
}

// Says which parts of the skill line a case expects: the line itself, the skill's name after the
// prefix, and the notice on a second line that followers are too few.
struct SkillLineCase {
  const char* name;
  const char* skill;
  int youngMen;
  bool shown;
  bool named;
  bool tooFew;
};
void PrintTo(const SkillLineCase& c, std::ostream* out) { *out << c.name; }

class TravelSkillLineTest : public TravelPanelTest, public ::testing::WithParamInterface<SkillLineCase> {};

TEST_P(TravelSkillLineTest, TheSkillLineNamesTheEquippedSkillAndWhetherItCanBeUsed) {
  const SkillLineCase& c = GetParam();
  Player().EquippedSkillKey = c.skill;
  for (int i = 0; i < c.youngMen; ++i) AddFollower("YoungMan", 1);
  OpenTravelPanel();
  const std::string line = "UIRoot/GoToSoapBoxConfirmPanel/Background/CurrentSkillBackground";
  EXPECT_EQ(Active(line), c.shown);
  // Once the line is known to be hidden, its text does not matter.
  if (!c.shown) return;
  // Built up in the order the panel shows it. A key without a skill row leaves just the prefix: no
  // name and no notice, even with no followers at all.
  std::string expected = Text("Room.GoToSoapBox.EquipSkill");
  if (c.named) expected += Text("Skill.Name.RapKing");
  if (c.tooFew) expected += "\n" + Text("Room.GoToSoapBox.FollowerNotEnough");
  EXPECT_EQ(LabelText(line + "/CurrentSkill"), expected);
}

// RapKing asks for two young men.
INSTANTIATE_TEST_SUITE_P(Skills, TravelSkillLineTest,
                         ::testing::Values(SkillLineCase{"NothingEquipped", "", 0, false, false, false},
                                           SkillLineCase{"TooFewFollowers", "RapKing", 1, true, true, true},
                                           SkillLineCase{"EnoughFollowers", "RapKing", 2, true, true, false},
                                           SkillLineCase{"NoRowForTheSkill", "NoSuchSkill", 0, true, false,
                                                         false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TravelPanelTest, TheCloseButtonIsOnTheStackOnceWhileOpenAndTheBackKeyClosesIt) {
  PassTutorial();
  OpenRoom();
  // Taken after the room has opened, so buttons the room itself may have put on the stack are not
  // counted as the panel's.
  const std::size_t before = UiButtonInvokeChain::Count();
  PressAndSettle(CONST_DoorPath);
  ASSERT_EQ(UiButtonInvokeChain::Count(), before + 1);
  // The back key acts on the top of the stack, so the close button must be there for the key to
  // close this panel.
  EXPECT_EQ(UiButtonInvokeChain::Top(), m_Harness.Get<platform::Button>(CONST_TravelClosePath));
  BackAndSettle();
  EXPECT_FLOAT_EQ(PanelAlpha(CONST_TravelPanelPath), 0.0f);
  EXPECT_EQ(UiButtonInvokeChain::Count(), before);
  // One back key closes the panel and goes no further; the player is still in the room.
  EXPECT_EQ(platform::SceneManager::ActiveSceneName(), "Room");
}

}  // namespace
}  // namespace zantho::test
