// The trader: shown by its event, its panel made on first use, the offer it proposes, its
// arrows, and the trade, which is saved at once.

#include "platform/widgets/Button.h"
#include "platform/widgets/Sprite.h"
#include "platform/world/AudioSource.h"
#include "progress/LoadPlayerData.h"
#include "room/FollowerMarketTradePanel.h"
#include "tests/room/FollowerFixture.h"

#include <algorithm>
#include <set>

namespace zantho {

// Offers read as the panel shows them in failure messages.
void PrintTo(const FollowerTradeOffer& o, std::ostream* out) {
  *out << o.Source << " x" << o.SourceNumber << " -> " << o.Target << " x" << o.TargetNumber;
}

namespace test {
namespace {

// Drives the follower trade through the room: the fixture brings the trader in, taps it and reads
// back the offer its panel holds. Each test then edits that offer with the arrows or sets it
// directly, confirms, and checks the player's followers and the stored record. In the offers the
// panel works out, the target number is half the source number, rounded down. A confirmed trade
// removes the lowest source followers, adds level-1 target followers, closes the panel and saves;
// a refused one logs a warning and leaves the followers alone. Followers are added before the
// trade is opened, because the first offer is built from them.
constexpr const char* CONST_TradePanelPath = "UIRoot/FollowerMarketTradePanel";
constexpr const char* CONST_ArrowsPath = "UIRoot/FollowerMarketTradePanel/Background/TradeFrame/";
constexpr const char* CONST_ConfirmPath = "UIRoot/FollowerMarketTradePanel/Background/ConfirmButton";

// Offer() and ConfirmEnabled() dereference the panel, which is made on first use, so a test calls
// OpenTrade() before either.
class FollowerTraderTest : public FollowerFixture {
 protected:
  // The trader comes, and the player taps it.
  void OpenTrade() {
    OpenRoom();
    // The ASSERT macros return without a value on failure, so the helpers that use them have to be
    // void.
    ASSERT_FALSE(m_Harness.Find(CONST_MerchantPath)->ActiveSelf()) << "hidden as laid out";
    Room()->ShowFollowerMarketMerchant();
    PressAndSettle(CONST_MerchantPath);
    ASSERT_NE(TradePanel(), nullptr);
  }
  FollowerMarketTradePanel* TradePanel() const { return Room()->GetFollowerMarketTradePanel(); }
  FollowerTradeOffer Offer() const { return TradePanel()->ReadOffer(); }
  bool ConfirmEnabled() const { return TradePanel()->GetConfirmButton()->IsInteractive(); }
  void PressArrow(std::string_view arrow) {
    ASSERT_TRUE(m_Harness.Press(std::string(CONST_ArrowsPath) + std::string(arrow)));
  }
  // Raw text under the player-data key. It is empty until something is saved, which the tests use
  // to show that opening the panel or a refused trade stores nothing.
  static std::string StoredRecord() { return Store().GetString(ZanthoConstant::PrefsKey_PlayerData); }
};

// All five owned are offered at first, and 5 / 2 gives 2 in whole numbers, so the odd follower
// brings nothing. The levels given up do not carry over: the two new ones start at level 1.
TEST_F(FollowerTraderTest, FiveOldMenBecomeTwoFollowersOfTheFirstOtherKindAndTheTradeIsSaved) {
  PassTutorial();
  AddFollowers("OldMan", {3, 1, 2, 1, 5});
  OpenTrade();
  EXPECT_GT(PanelAlpha(CONST_TradePanelPath), 0.99f);
  EXPECT_EQ(Offer(), (FollowerTradeOffer{"OldMan", "OldWoman", 5, 2}));
  EXPECT_TRUE(ConfirmEnabled());
  // With no record before the trade, the one read after it can only have come from the
  // confirmation.
  EXPECT_TRUE(StoredRecord().empty());

  PressAndSettle(CONST_ConfirmPath);
  EXPECT_TRUE(Levels("OldMan").empty());
  EXPECT_EQ(Levels("OldWoman"), (std::vector<int>{1, 1}));
  EXPECT_FALSE(m_Harness.Find(CONST_MerchantPath)->ActiveSelf()) << "the trader leaves";
  EXPECT_EQ(PanelAlpha(CONST_TradePanelPath), 0.0f);
  // The room is clear again, so the queued message is on show at once, with the success sound.
  EXPECT_TRUE(Room()->EventQueue().empty());
  EXPECT_EQ(LabelText("UIRoot/EventMessagePanel/Background/Title"), "Trade done: 2 Grandma joined you!");
  const auto& played = m_Harness.Get<platform::AudioSource>("UIRoot/RoomManager/AudioPlayer")->PlayedClips();
  EXPECT_NE(std::find(played.begin(), played.end(), "success"), played.end());
  // Stored at once: a run that ends now keeps the trade.
  const std::string stored = StoredRecord();
  // The stored text has to match what WriteLive() returns after the trade, so a save made between
  // the removal and the addition would fail here.
  EXPECT_EQ(stored, LoadPlayerData::WriteLive());
  EXPECT_EQ(stored.find("\"Prefab\":\"OldMan\""), std::string::npos) << stored;
}

// Followers go by lowest level and, within a level, by lowest ReligionValue. Giving up four here
// takes the level-1 entries worth 2, 7 and 3, then the level-2 one worth 1 before the one worth 5,
// which leaves {2, 4, 3}.
TEST_F(FollowerTraderTest, TheLowestFollowersAreGivenUpAndTheRestKeepTheirOrder) {
  PassTutorial();
  AddFollowers("OldMan", {2, 1, 4, 1, 2, 3, 1}, {5, 2, 0, 7, 1, 0, 3});
  OpenTrade();
  EXPECT_EQ(Offer().SourceNumber, 7);
  PressArrow("SourceNumberDown");
  PressArrow("SourceNumberDown");
  PressArrow("SourceNumberDown");
  EXPECT_EQ(Offer(), (FollowerTradeOffer{"OldMan", "OldWoman", 4, 2}));
  PressArrow("TargetIconUp");  // AdultMan; the numbers start again
  EXPECT_EQ(Offer(), (FollowerTradeOffer{"OldMan", "AdultMan", 0, 0}));
  EXPECT_FALSE(ConfirmEnabled());
  // The change of target cleared both numbers, so the count is built up again from 0.
  for (int i = 0; i < 4; ++i) PressArrow("SourceNumberUp");
  EXPECT_EQ(Offer(), (FollowerTradeOffer{"OldMan", "AdultMan", 4, 2}));
  PressAndSettle(CONST_ConfirmPath);
  // The three level-1 followers and the level-2 one of value 1 go.
  EXPECT_EQ(Levels("OldMan"), (std::vector<int>{2, 4, 3}));
  // The level list cannot tell the two level-2 followers apart; the value 5 shows which one
  // stayed.
  EXPECT_EQ(Player().FollowerData().Pages["OldMan"].Followers.front()->ReligionValue, 5.0f);
  EXPECT_EQ(Levels("AdultMan"), (std::vector<int>{1, 1}));
}

TEST_F(FollowerTraderTest, ASourceOfOneGivesNothingAndTheTradeIsRefused) {
  PassTutorial();
  AddFollowers("AdultMan", {1});
  OpenTrade();
  EXPECT_EQ(Offer(), (FollowerTradeOffer{"AdultMan", "OldMan", 1, 0}));
  EXPECT_FALSE(ConfirmEnabled()) << "nothing to receive, nothing to confirm";
  // The call goes straight to the room, past the disabled button, so it is the room's own check of
  // the offer that refuses it.
  Room()->TryConfirmFollowerMarketTrade();
  EXPECT_TRUE(m_Harness.Log().Contains("argument is empty"));
  EXPECT_EQ(Levels("AdultMan"), (std::vector<int>{1}));
  EXPECT_TRUE(Levels("OldMan").empty());
  EXPECT_TRUE(m_Harness.Find(CONST_MerchantPath)->ActiveSelf());
  EXPECT_TRUE(StoredRecord().empty());
}

// Four are owned and 4 for 2 is a valid pair of numbers, so only the matching kinds are left as a
// reason to refuse.
TEST_F(FollowerTraderTest, AnOfferOfOneKindForItselfIsRefused) {
  PassTutorial();
  AddFollowers("OldMan", {1, 1, 1, 1});
  OpenTrade();
  TradePanel()->UpdateUI("OldMan", "OldMan", 4, 2);
  Room()->TryConfirmFollowerMarketTrade();
  EXPECT_TRUE(
      m_Harness.Log().ContainsPrefix("TryConfirmFollowerMarketTrade() needs two different known kinds."));
  EXPECT_EQ(Levels("OldMan"), (std::vector<int>{1, 1, 1, 1}));
  EXPECT_TRUE(StoredRecord().empty());
}

TEST_F(FollowerTraderTest, RefusedTradesLeaveTheFollowersAsTheyWere) {
  PassTutorial();
  AddFollowers("OldMan", {1, 1});
  OpenTrade();
  // With two OldMan followers owned, each offer fails a different check: no source kind, a source
  // kind the player has none of, and 4 asked where 2 exist. The warnings differ, so a line logged
  // for an earlier case cannot satisfy a later one.
  const struct {
    FollowerTradeOffer offer;
    const char* warning;
  } cases[] = {
      {{"", "OldWoman", 2, 1}, "argument is empty"},
      {{"AdultMan", "OldWoman", 2, 1}, "followerTable.Pages.ContainsKey is empty. sourceIcon=AdultMan"},
      {{"OldMan", "OldWoman", 4, 2}, "customerNumber is not enough."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.warning);
    TradePanel()->ShowOffer(c.offer);
    Room()->TryConfirmFollowerMarketTrade();
    EXPECT_TRUE(m_Harness.Log().Contains(c.warning));
    EXPECT_EQ(Levels("OldMan"), (std::vector<int>{1, 1}));
    EXPECT_TRUE(Levels("OldWoman").empty());
  }
}

TEST_F(FollowerTraderTest, TargetArrowsNeverLandOnTheSourceAndSourceArrowsResetTheTarget) {
  PassTutorial();
  AddFollowers("AdultWoman", {1, 1});
  OpenTrade();
  const auto& kinds = RoomManager::CustomerNameList();
  // One press per kind makes a full turn, so the source ends on AdultWoman, where it began.
  for (std::size_t s = 0; s < kinds.size(); ++s) {
    PressArrow("SourceIconUp");
    const std::string source = Offer().Source;
    EXPECT_EQ(Offer().Target, source == "OldMan" ? "OldWoman" : "OldMan")
        << "the first kind that is not the source";
    std::set<std::string> seen;
    for (const char* arrow : {"TargetIconUp", "TargetIconDown"}) {
      // Seven presses exceed the five kinds other than the source, so each direction wraps round
      // and has to step over the source on the way.
      for (int i = 0; i < 7; ++i) {
        PressArrow(arrow);
        EXPECT_NE(Offer().Target, source) << arrow;
        seen.insert(Offer().Target);
      }
    }
    EXPECT_EQ(seen.size(), kinds.size() - 1) << "every other kind is reached from " << source;
  }
  // A full turn brought the source back to the first kind owned; one down is the kind before.
  PressArrow("SourceIconDown");
  EXPECT_EQ(Offer(), (FollowerTradeOffer{"AdultMan", "OldMan", 0, 0}));
}

struct NameCase {
  const char* target;
  bool female;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// NameCase.
void PrintTo(const NameCase& c, std::ostream* out) { *out << c.target; }

class FollowerTraderNamesTest : public FollowerTraderTest, public ::testing::WithParamInterface<NameCase> {};

TEST_P(FollowerTraderNamesTest, WomenKindsTakeFemaleNames) {
  PassTutorial();
  // The source has to differ from the target or the room refuses the trade, so OldMan gives way to
  // OldWoman when it is the target itself. The std::string makes == compare text instead of
  // pointers.
  AddFollowers(GetParam().target == std::string("OldMan") ? "OldWoman" : "OldMan", {1, 1, 1, 1, 1, 1});
  OpenTrade();
  const FollowerTradeOffer proposed = Offer();
  // Only the target changes from the proposal; all six followers are given up for three.
  TradePanel()->ShowOffer(FollowerTradeOffer{proposed.Source, GetParam().target, 6, 3});
  PressAndSettle(CONST_ConfirmPath);
  const auto& added = Player().FollowerData().Pages[GetParam().target].Followers;
  ASSERT_EQ(added.size(), 3u);
  std::set<std::string> female;
  std::set<std::string> male;
  // Both ends are included, so eleven keys are read for each list.
  for (int i = 0; i <= 10; ++i) {
    female.insert(platform::Localization::Get("FemaleFollowerName." + std::to_string(i)));
    male.insert(platform::Localization::Get("MaleFollowerName." + std::to_string(i)));
  }
  for (const ZanthoFollowerRef& follower : added) {
    // In English the given name comes first.
    const std::string given = follower->FollowerName.substr(0, follower->FollowerName.find(' '));
    // Testing both lists fails a name found in neither as well as one taken from the wrong list.
    EXPECT_EQ(female.contains(given), GetParam().female) << follower->FollowerName;
    EXPECT_EQ(male.contains(given), !GetParam().female) << follower->FollowerName;
    EXPECT_EQ(follower->ReligionLevel, 1);
    EXPECT_EQ(follower->ReligionValue, 0.0f);
    EXPECT_GT(follower->Time, 0);
    EXPECT_GT(follower->ID, 0);
  }
}

// The kind becomes the suffix of the test's name, so each has to be unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(Kinds, FollowerTraderNamesTest,
                         ::testing::Values(NameCase{"YoungWoman", true}, NameCase{"AdultWoman", true},
                                           NameCase{"OldWoman", true}, NameCase{"OldMan", false},
                                           NameCase{"AdultMan", false}, NameCase{"YoungMan", false}),
                         [](const auto& info) { return std::string(info.param.target); });

// A reopened panel must not offer more than is owned: with one of four followers removed, 4 for 2
// becomes 3 for 1.
TEST_F(FollowerTraderTest, ReopeningLowersASourceNumberNoLongerCovered) {
  PassTutorial();
  AddFollowers("OldMan", {1, 1, 1, 1});
  OpenTrade();
  EXPECT_EQ(Offer(), (FollowerTradeOffer{"OldMan", "OldWoman", 4, 2}));
  PressAndSettle(std::string(CONST_TradePanelPath) + "/Background/CloseButton");
  EXPECT_EQ(PanelAlpha(CONST_TradePanelPath), 0.0f);
  Player().RemoveAboveSpecifiedLevelFollower("OldMan", 1, 1);
  PressAndSettle(CONST_MerchantPath);
  EXPECT_EQ(Offer(), (FollowerTradeOffer{"OldMan", "OldWoman", 3, 1}));
}

}  // namespace
}  // namespace test
}  // namespace zantho
