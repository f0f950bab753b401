// The end of a session: what goes into the player record and the store, and the victory
// record, with the session's winnings set through the probe.

#include "SessionFixture.h"

#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "progress/LoadPlayerData.h"
#include "soapbox/CustomerStatiscsController.h"
#include "soapbox/VictoryPanelController.h"

#include <algorithm>
#include <map>

namespace zantho::test {
namespace {

// Checks what the end of a session writes. Most tests open a session that has a probe, set its
// winnings with SetWon and call SwitchVictory; the last two set the weighted counts and call
// SummirizeFollowersToPlayerData directly. The results are then read from the player record in
// memory, the key-value store, the victory record and the widgets. Memory and store are compared
// separately because a settlement can change the first without saving the second. ZanthoStaticData
// is static state shared by the probe and the helpers, so a session has to be opened before a test
// puts its own values there.
std::string GivenName(const std::string& fullName) {
  // Traditional Chinese puts the family name first.
  const auto space = fullName.find(' ');
  return space == std::string::npos ? "" : fullName.substr(space + 1);
}

// An empty item, which is what GivenName returns for a name without a space, matches only if the
// list itself holds an empty string.
bool Contains(const std::vector<std::string>& list, const std::string& item) {
  return std::find(list.begin(), list.end(), item) != list.end();
}

class SettlementTest : public SessionTest {
 protected:
  // Has to run first in a test, since the tests use Probe() without checking it again. It returns
  // void because ASSERT_NE needs that, and a failure there ends this helper, not the test that
  // called it.
  void OpenProbe() {
    OpenSession(11, true);
    m_Harness->Step(2);
    ASSERT_NE(Probe(), nullptr);
  }
  // Looks the page up with find, so asking for a kind without followers gives an empty list and
  // adds no page to the record.
  static std::vector<ZanthoFollowerRef> FollowersOf(const std::string& kind) {
    auto& pages = ZanthoStaticData::PlayerData().FollowerData().Pages;
    const auto page = pages.find(kind);
    return page == pages.end() ? std::vector<ZanthoFollowerRef>{} : page->second.Followers;
  }
  static std::vector<int> LevelsOf(const std::string& kind) {
    std::vector<int> levels;
    for (const ZanthoFollowerRef& follower : FollowersOf(kind)) levels.push_back(follower->ReligionLevel);
    // Sorting through reverse iterators puts the highest level first, so levels 1, 5, 2 come back
    // as {5, 2, 1} whatever order the page holds them in.
    std::sort(levels.rbegin(), levels.rend());
    return levels;
  }
  // Sets only the kind and the level; the other fields keep their defaults. Two equal levels add
  // two separate followers.
  static void AddFollowers(const std::string& kind, const std::vector<int>& levels) {
    for (int level : levels) {
      ZanthoFollowerData follower;
      follower.Prefab = kind;
      follower.ReligionLevel = level;
      ZanthoStaticData::PlayerData().AddFollower(follower);
    }
  }
};

TEST_F(SettlementTest, ThreeFollowersWonBecomeNamedLevelOneFollowersInOrder) {
  OpenProbe();
  SettlementProbe& probe = *Probe();
  // The repeated kind is deliberate: it shows that two followers of one kind stay separate. The
  // final true marks the winnings as earned by collection, which is what makes the settlement
  // save.
  probe.SetWon({"OldWoman", "YoungMan", "OldWoman"}, 0, true);
  probe.SwitchVictory();

  const auto women = FollowersOf("OldWoman");
  const auto men = FollowersOf("YoungMan");
  ASSERT_EQ(women.size(), 2u);
  ASSERT_EQ(men.size(), 1u);
  const auto femaleNames = Localized("FemaleFollowerName.", 11);
  const auto maleNames = Localized("MaleFollowerName.", 11);
  for (const ZanthoFollowerRef& follower : women) {
    EXPECT_TRUE(Contains(femaleNames, GivenName(follower->FollowerName))) << follower->FollowerName;
    EXPECT_EQ(follower->ReligionLevel, 1);
    EXPECT_EQ(follower->ReligionValue, 0.0f);
    EXPECT_GT(follower->Time, 0);
  }
  EXPECT_TRUE(Contains(maleNames, GivenName(men[0]->FollowerName))) << men[0]->FollowerName;
  // Three pairwise comparisons cover all three followers, including the two that share a kind.
  EXPECT_NE(women[0]->ID, women[1]->ID);
  EXPECT_NE(women[0]->ID, men[0]->ID);
  EXPECT_NE(women[1]->ID, men[0]->ID);
  // The queues were filled for exactly these followers and emptied by them.
  EXPECT_EQ(ZanthoStaticData::s_TempMaleFollwerNames.size(), 2u);
  // Both sizes fit three names queued for each sex: one man taken leaves 2, two women taken leave
  // 1.
  EXPECT_EQ(ZanthoStaticData::s_TempFemaleFollwerNames.size(), 1u);

  const SoapBoxVictoryData victory = Victory();
  // Order and duplicates are kept, so the fans number is 3, the length of the list, and not 2, the
  // number of kinds.
  EXPECT_EQ(victory.Customers, (std::vector<std::string>{"OldWoman", "YoungMan", "OldWoman"}));
  EXPECT_EQ(victory.FansNumberValue, "3");
  EXPECT_EQ(victory.MoneyNumberValue, "0");
  // The follower row shows them in order, and the no-follower sentence is off.
  const platform::GameObject& row = FindInScene<CustomerStatiscsController>()->GetGameObject();
  const auto icon = [&row](int i) {
    return platform::ComponentOn<platform::Sprite>(row.Find("Customer" + std::to_string(i)));
  };
  for (int i = 0; i < 3; ++i) {
    ASSERT_NE(icon(i), nullptr);
    EXPECT_TRUE(icon(i)->Enabled());
    EXPECT_EQ(icon(i)->SpriteName(), victory.Customers[static_cast<std::size_t>(i)]);
  }
  // Index 3 is the first icon past the three followers, so it shows that unused icons are switched
  // off.
  EXPECT_FALSE(icon(3)->Enabled());
  VictoryPanelController* panel = FindInScene<VictoryPanelController>();
  EXPECT_TRUE(panel->IsShown());
  EXPECT_FALSE(panel->UIs().GetFirstLabel("NoFollowerSentence")->Enabled());
  EXPECT_EQ(panel->UIs().GetFirstLabel("FansNumberValue")->Text(), "3");

  // Won by collection: saved, with the three followers.
  const auto stored = StoredRecord();
  ASSERT_TRUE(stored.has_value());
  EXPECT_EQ((*stored)["m_FollowerArray"].size(), 3u);
  // The default of 0 is what an unwritten key would give, so reading 1 proves that the shift was
  // stored.
  EXPECT_EQ(platform::KeyValueStore::Current().GetInt("CalanderShift", 0), 1);
}

TEST_F(SettlementTest, MoreFollowersThanIconsShowTheFirstOnesAndAllAreKept) {
  OpenProbe();
  const platform::GameObject& row = FindInScene<CustomerStatiscsController>()->GetGameObject();
  const std::size_t icons = FindInScene<CustomerStatiscsController>()->Count();
  // With no icons the loop below would check nothing and the test would still pass.
  ASSERT_GT(icons, 0u);
  std::vector<std::string> won;
  // Two more followers than icons, whatever number the scene has. Alternating the kinds makes an
  // icon that shows its neighbour's follower fail.
  for (std::size_t i = 0; i < icons + 2; ++i) won.push_back(i % 2 == 0 ? "AdultWoman" : "OldMan");
  Probe()->SetWon(won, 0, true);
  Probe()->SwitchVictory();
  EXPECT_EQ(Victory().Customers, won);
  EXPECT_EQ(Victory().FansNumberValue, std::to_string(won.size()));
  for (std::size_t i = 0; i < icons; ++i) {
    const auto* icon = platform::ComponentOn<platform::Sprite>(row.Find("Customer" + std::to_string(i)));
    ASSERT_NE(icon, nullptr);
    EXPECT_TRUE(icon->Enabled());
    EXPECT_EQ(icon->SpriteName(), won[i]);
  }
  // Followers without an icon are counted too: 6 icons would mean 8 won, 4 on each page.
  EXPECT_EQ(FollowersOf("AdultWoman").size() + FollowersOf("OldMan").size(), won.size());
}

TEST_F(SettlementTest, NothingEarnedByCollectionIsNotSavedButKeptInMemory) {
  OpenProbe();
  // Taken after the session is open, so anything stored while opening is already part of the
  // baseline.
  const std::string before = platform::KeyValueStore::Current().GetString("PlayerData");
  // A follower from the bonus icon only, and no money.
  Probe()->SetWon({"AdultMan"}, 0, false);
  Probe()->SwitchVictory();
  EXPECT_EQ(platform::KeyValueStore::Current().GetString("PlayerData"), before);
  EXPECT_EQ(FollowersOf("AdultMan").size(), 1u);
  EXPECT_EQ(ZanthoStaticData::PlayerData().Money, 0);
  // The calendar still moves on.
  EXPECT_EQ(platform::KeyValueStore::Current().GetInt("CalanderShift", 0), 1);
}

TEST_F(SettlementTest, MoneyWithoutFollowersMakesTheExactVictoryRecordAndIsSaved) {
  OpenProbe();
  // Starting from 4 and expecting 5 shows that the stored shift is increased, not set to 1.
  platform::KeyValueStore::Current().SetInt("CalanderShift", 4);
  ZanthoStaticData::PlayerData().Money = 30;
  Probe()->SetWon({}, 120, false);
  Probe()->SwitchVictory();
  // Compared as raw text, which also pins the field order, the numbers written as strings and the
  // empty array.
  EXPECT_EQ(ZanthoStaticData::s_SoapBoxVictoryData,
            R"({"MoneyNumberValue":"120","FansNumberValue":"0","Customers":[]})");
  // The record adds the winnings to what was there, 30 + 120 = 150, while the victory record shows
  // the session's 120 alone.
  EXPECT_EQ(ZanthoStaticData::PlayerData().Money, 150);
  const auto stored = StoredRecord();
  ASSERT_TRUE(stored.has_value());
  EXPECT_EQ((*stored)["Money"], 150);
  VictoryPanelController* panel = FindInScene<VictoryPanelController>();
  EXPECT_TRUE(panel->UIs().GetFirstLabel("NoFollowerSentence")->Enabled());
  EXPECT_EQ(panel->UIs().GetFirstLabel("MoneyNumberValue")->Text(), "120");
  EXPECT_EQ(platform::KeyValueStore::Current().GetInt("CalanderShift", 0), 5);
}

TEST_F(SettlementTest, CashStillFlyingIsPaidAndTheConsultedSetIsEmptied) {
  OpenProbe();
  // One entry is put in first so that finding the set empty afterwards means something.
  ZanthoStaticData::s_HasConsulted.insert(std::make_shared<ZanthoFollowerData>());
  Probe()->SetWon({}, 50, false);
  Probe()->SetFlyingCash(20);
  Probe()->SwitchVictory();
  // Cash that has not reached the counter is still paid: 50 + 20 = 70, and the victory record and
  // the money label show the same sum.
  EXPECT_EQ(ZanthoStaticData::PlayerData().Money, 70);
  EXPECT_EQ(Victory().MoneyNumberValue, "70");
  ASSERT_NE(Probe()->MoneyLabel(), nullptr);
  EXPECT_EQ(Probe()->MoneyLabel()->Text(), "70");
  EXPECT_TRUE(ZanthoStaticData::s_HasConsulted.empty());
  EXPECT_TRUE(Probe()->IsNormalTimerStop());
}

TEST_F(SettlementTest, FollowersSpentOnSkillsLeaveLowestFirst) {
  struct Case {
    const char* name;
    std::string kind;
    std::vector<int> levels;
    int remaining;  // weighted count left after the session's skill uses
    std::vector<int> kept;
  };
  // Kept levels are written highest first because LevelsOf returns them that way, so {1, 2} with
  // nothing spent is expected as {2, 1}.
  const std::vector<Case> cases{
      // Weighted 4, 1 left: the level-2 follower no longer fits, one level-1 does.
      {"lowFollowers", "OldMan", {1, 1, 2}, 1, {1}},
      // Weighted 3 x 3 = 9 (one above level 3), 4 left: from the level-5 one on each weighs 3.
      {"highLevelFirst", "OldWoman", {5, 2, 1}, 4, {5}},
      // Nothing spent: every follower stays.
      {"nothingSpent", "AdultMan", {1, 2}, 3, {2, 1}},
      // All spent.
      {"allSpent", "YoungWoman", {1, 1}, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one test body, so each calls SetUp and TearDown itself to begin with a fresh
    // session and record.
    SetUp();
    OpenProbe();
    AddFollowers(c.kind, c.levels);
    // These two followers are of a kind that spends nothing and must survive every case.
    AddFollowers("YoungMan", {1, 1});
    ZanthoStaticData::PlayerData().CalculateAndSetWeightedFollowers(ZanthoStaticData::CustomerNames());
    // Set after the counts are calculated, so that the case's remainder is the value the
    // settlement works from.
    ZanthoStaticData::s_WightedFollowerNum[c.kind] = c.remaining;
    Probe()->SetCurrentSkill("RapKing");
    // A case spends something exactly when it keeps fewer followers than it added. That also
    // decides whether a stored record is expected.
    const bool spent = c.levels.size() != c.kept.size();
    Probe()->SummirizeFollowersToPlayerData();
    EXPECT_EQ(LevelsOf(c.kind), c.kept);
    EXPECT_EQ(LevelsOf("YoungMan"), (std::vector<int>{1, 1}));
    EXPECT_EQ(StoredRecord().has_value(), spent);
    if (spent) {
      // The saved record holds what is left.
      ZanthoStaticData::ClearPlayerData();
      // Memory is cleared before loading, so the levels checked next can come only from the store.
      LoadPlayerData::Load();
      EXPECT_EQ(LevelsOf(c.kind), c.kept);
    }
    TearDown();
  }
}

TEST_F(SettlementTest, WithoutASkillOrAKindsCountNothingLeaves) {
  OpenProbe();
  AddFollowers("OldMan", {1, 1, 1});
  // A count of 0 would send all three away if a skill were set, so keeping them shows that the
  // empty skill name stops the removal.
  ZanthoStaticData::s_WightedFollowerNum["OldMan"] = 0;
  Probe()->SetCurrentSkill("");
  Probe()->SummirizeFollowersToPlayerData();
  EXPECT_EQ(LevelsOf("OldMan").size(), 3u);

  // A kind missing from the counts is skipped with a warning; the others still settle.
  ZanthoStaticData::s_WightedFollowerNum.clear();
  ZanthoStaticData::s_WightedFollowerNum["OldMan"] = 1;
  Probe()->SetCurrentSkill("RapKing");
  Probe()->SummirizeFollowersToPlayerData();
  EXPECT_TRUE(m_Harness->Log().Contains("customerNumber is empty"));
  // Each level-1 follower weighs 1, so a count of 1 leaves one of the three.
  EXPECT_EQ(LevelsOf("OldMan"), (std::vector<int>{1}));
}

}  // namespace
}  // namespace zantho::test
