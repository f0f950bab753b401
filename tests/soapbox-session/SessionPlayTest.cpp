// Whole sessions on the real scene, played by the simple player, and the snapshot, the
// messages and the speech bubble of a running session.

#include "SessionFixture.h"

#include "platform/time/GameClock.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "progress/LoadPlayerData.h"
#include "soapbox/MessageQueueController.h"
#include "soapbox/VictoryPanelController.h"
#include "ui/CoordinateTools.h"
#include "ui/ReplacePlaceholder.h"

#include <algorithm>
#include <map>

namespace zantho::test {
namespace {

// Plays whole sessions from fixed seeds with an automatic player and checks that the victory data,
// the running session, the player record and the key-value store agree with each other. The
// session tests share one path: prepare the static record and store keys, open a session, attach
// the player, step to the settlement, then clear the record and load it again. Other tests stop a
// running session to read its replay snapshot, its message line or its speech bubble through a
// probe. The record, the skill table and the follower weights are static state, so whatever a test
// changes there must be in place before it opens the session.
std::map<std::string, int> CountByKind(const std::vector<std::string>& kinds) {
  std::map<std::string, int> counts;
  for (const std::string& kind : kinds) ++counts[kind];
  return counts;
}

// Leaves out kinds whose page is empty. CountByKind never holds a zero, so a kept zero entry would
// make two otherwise equal maps differ.
std::map<std::string, int> RecordFollowersByKind() {
  std::map<std::string, int> counts;
  for (const auto& [kind, page] : ZanthoStaticData::PlayerData().FollowerData().Pages) {
    if (!page.Followers.empty()) counts[kind] = static_cast<int>(page.Followers.size());
  }
  return counts;
}

class SessionPlayTest : public SessionTest {};

TEST_F(SessionPlayTest, WholeSessionsSettleIntoTheSavedRecordExactlyAsShown) {
  int totalFollowers = 0;
  int totalMoney = 0;
  // Each seed gets a fixture of its own by calling SetUp and TearDown by hand. GoogleTest also
  // runs both around the whole body, so the first pass sets up a second time and the end tears
  // down a second time; both must bear being repeated.
  for (std::uint64_t seed : {1u, 2u, 3u}) {
    SCOPED_TRACE(seed);
    SetUp();
    // This flag and the next start at the opposite of what is expected after loading, so the
    // checks near the end of the pass can't succeed on values nobody touched.
    ZanthoStaticData::PlayerData().JustClearForbidden = true;
    ZanthoStaticData::PlayerData().VisitedSoapBox = false;
    OpenSession(seed);
    SoapBoxAutoPlayer& player = SoapBoxAutoPlayer::Attach(SoapBoxAutoPlayer::AtTheEnd::Stay);
    // PlayToTheEnd reports whether the settlement was reached. The assertion matters because
    // everything below reads the victory data, which has no meaning before that.
    ASSERT_TRUE(PlayToTheEnd(player));
    SoapBoxSceneManager* session = Session();
    EXPECT_TRUE(session->IsNormalTimerStop());
    EXPECT_GE(session->ElapsedTime(), session->SecForThisRound());
    EXPECT_TRUE(FindInScene<VictoryPanelController>()->IsShown());

    const SoapBoxVictoryData victory = Victory();
    // Compares the player's own line with the numbers shown as text. With money 120 and 3
    // followers both sides read "settlement money=120 followers=3".
    EXPECT_EQ(player.SettlementLine(),
              "settlement money=" + victory.MoneyNumberValue + " followers=" + victory.FansNumberValue);
    // The victory data holds its numbers as text. std::stoi throws on text that does not begin
    // with a number, so an empty field fails the test here.
    const int money = std::stoi(victory.MoneyNumberValue);
    const int followers = std::stoi(victory.FansNumberValue);
    EXPECT_EQ(money, session->MoneyNumber());
    // The shown follower number must equal the length of the customer list, and the next check
    // wants that list in the session's own order. The record is then compared by kind, where order
    // plays no part.
    EXPECT_EQ(static_cast<std::size_t>(followers), victory.Customers.size());
    EXPECT_EQ(victory.Customers, session->CustomerFollowerList());
    EXPECT_EQ(ZanthoStaticData::PlayerData().Money, money);
    EXPECT_EQ(RecordFollowersByKind(), CountByKind(victory.Customers));

    // What the store holds, read back as the next run would.
    ZanthoStaticData::ClearPlayerData();
    // The record was cleared just before, so what is compared from here on has to come out of the
    // store and not out of memory left by the session.
    LoadPlayerData::Load();
    EXPECT_EQ(ZanthoStaticData::PlayerData().Money, money);
    EXPECT_EQ(RecordFollowersByKind(), CountByKind(victory.Customers));
    // For a seed that wins nobody this loop has nothing to look at. The totals checked after the
    // last seed make sure that at least one follower went through it.
    for (const auto& [kind, page] : ZanthoStaticData::PlayerData().FollowerData().Pages) {
      for (const ZanthoFollowerRef& follower : page.Followers) {
        EXPECT_EQ(follower->ReligionLevel, 1);
        EXPECT_FALSE(follower->FollowerName.empty());
      }
    }
    // The default of 0 differs from the expected 1, so a key that was never written fails the
    // check instead of passing by accident.
    EXPECT_EQ(platform::KeyValueStore::Current().GetInt("CalanderShift", 0), 1);
    EXPECT_EQ(platform::KeyValueStore::Current().GetInt("IsShowSoapBoxIntroduction", 0), 1);
    // The other marks a session leaves in the saved record.
    EXPECT_TRUE(ZanthoStaticData::PlayerData().VisitedSoapBox);
    EXPECT_FALSE(ZanthoStaticData::PlayerData().JustClearForbidden);
    EXPECT_FALSE(ZanthoStaticData::PlayerData().m_UsedStrategyList.empty());
    // Summed over the seeds because a single session may end with nothing. If all of them did, the
    // equalities above would be comparing zeros and empty maps.
    totalFollowers += followers;
    totalMoney += money;
    TearDown();
  }
  // The simple player does win something.
  EXPECT_GT(totalFollowers, 0);
  EXPECT_GT(totalMoney, 0);
}

TEST_F(SessionPlayTest, TheFirstDuelIsAlwaysWonAndItsFollowerSaved) {
  // The key goes in before the session opens, and the value 2 must have become 3 by the end of the
  // session.
  platform::KeyValueStore::Current().SetInt("IsPassedFirstBattle", 2);
  OpenSession(8);
  SoapBoxAutoPlayer& player = SoapBoxAutoPlayer::Attach(SoapBoxAutoPlayer::AtTheEnd::Stay);
  ASSERT_TRUE(PlayToTheEnd(player));
  EXPECT_EQ(platform::KeyValueStore::Current().GetInt("IsPassedFirstBattle", 0), 3);
  const SoapBoxVictoryData victory = Victory();
  // Stops here on an empty list, since two empty maps would otherwise compare equal after the
  // reload and show nothing.
  ASSERT_FALSE(victory.Customers.empty());
  ZanthoStaticData::ClearPlayerData();
  LoadPlayerData::Load();
  EXPECT_EQ(RecordFollowersByKind(), CountByKind(victory.Customers));
}

// Only the start-up sequence makes the bundle fetcher: a session opened directly says once,
// at info level, that it has none, and plays without the flames without an error, also
// when passers-by catch fire (a duel is won, so one did).
TEST_F(SessionPlayTest, ADirectStartPlaysWithoutTheBundleFetcherAndLogsNoError) {
  // Uses the same key value and seed as the first-duel test, so the same won duel can be relied on
  // here.
  platform::KeyValueStore::Current().SetInt("IsPassedFirstBattle", 2);
  OpenSession(8);
  SoapBoxAutoPlayer& player = SoapBoxAutoPlayer::Attach(SoapBoxAutoPlayer::AtTheEnd::Stay);
  ASSERT_TRUE(PlayToTheEnd(player));
  EXPECT_FALSE(Victory().Customers.empty());
  const auto& lines = m_Harness->Log().Lines();
  // Counts matching lines instead of asking whether one exists: a message repeated for each
  // burning passer-by would satisfy Contains but not a count of exactly 1. The prefix match leaves
  // the rest of the line free to change.
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                          [](const platform::LogLine& line) {
                            return line.level == platform::LogLevel::Info &&
                                   line.text.starts_with("StartCheckLoadVariantEffect no bundle fetcher");
                          }),
            1);
  EXPECT_EQ(m_Harness->Log().Count(platform::LogLevel::Error), 0);
}

// Followers are paid as weight during the session and taken out of the record at its end. The test
// follows both, and tells old followers from new ones of the same kind by their Time.
TEST_F(SessionPlayTest, FollowersSpentOnTheSkillLeaveTheRecordAtTheEnd) {
  // Five old women of level 1 pay for a skill that costs one old woman a use.
  ZanthoPlayerData& record = ZanthoStaticData::PlayerData();
  record.EquippedSkillKey = "GermanGlasses";
  for (int i = 0; i < 5; ++i) {
    ZanthoFollowerData follower;
    follower.Prefab = "OldWoman";
    follower.Time = 1;  // tells the followers from before the session from those won in it
    record.AddFollower(follower);
  }
  // The weights are derived from the record, so this has to follow the additions. The assertion
  // after it fixes the ground for the later arithmetic: five followers weigh 5, one each.
  record.CalculateAndSetWeightedFollowers(ZanthoStaticData::CustomerNames());
  ASSERT_EQ(ZanthoStaticData::s_WightedFollowerNum["OldWoman"], 5);
  OpenSession(4, true);
  SoapBoxAutoPlayer& player = SoapBoxAutoPlayer::Attach(SoapBoxAutoPlayer::AtTheEnd::Stay);
  SettlementProbe& probe = *Probe();

  // The snapshot of a session with its skill active.
  for (int i = 0; i < 60 * 60 && SoapBoxCalculation::s_ActiveSkill.empty(); ++i) m_Harness->Step();
  // The loop above also ends after 3600 steps without a skill, so this tells the two endings apart
  // before a snapshot is taken.
  ASSERT_EQ(SoapBoxCalculation::s_ActiveSkill, "GermanGlasses");
  probe.TryTakeReplayInfo();
  SoapBoxReplayData replay;
  // The snapshot is kept as text in a static string. Parsing it back into the struct checks
  // writing and reading together.
  ASSERT_TRUE(platform::FromJson(*platform::ParseJson(ZanthoStaticData::s_ReplayData), replay));
  EXPECT_TRUE(replay.HasSkill);
  EXPECT_TRUE(replay.IsShowSkillAnim);
  // The skill is running when the snapshot is taken, so the button is recorded as not pressable
  // while the skill animation is recorded as shown.
  EXPECT_FALSE(replay.ButtonInteractive);
  EXPECT_EQ(replay.SkillName, platform::Localization::Get("Skill.Name.GermanGlasses"));
  EXPECT_EQ(replay.SkillCall, platform::Localization::Get("Skill.Call.GermanGlasses"));

  ASSERT_TRUE(PlayToTheEnd(player));
  // The weight left is the measure for the record. If the skill was used twice, 5 - 2 = 3 is left,
  // and exactly three followers with Time 1 must come back from the store.
  const int left = ZanthoStaticData::s_WightedFollowerNum["OldWoman"];
  EXPECT_GE(5 - left, 1) << "the skill was used";
  const SoapBoxVictoryData victory = Victory();
  // Old women won in this session share the page with the paying ones. They are counted apart, so
  // that a new follower removed in place of an old one shows up as a mismatch in both numbers.
  const auto won =
      static_cast<int>(std::count(victory.Customers.begin(), victory.Customers.end(), "OldWoman"));
  // Every old follower weighs one, so exactly as many stay as the weight left allows.
  ZanthoStaticData::ClearPlayerData();
  LoadPlayerData::Load();
  int before = 0;
  int during = 0;
  auto& pages = ZanthoStaticData::PlayerData().FollowerData().Pages;
  for (const ZanthoFollowerRef& follower : pages["OldWoman"].Followers)
    ++(follower->Time == 1 ? before : during);
  EXPECT_EQ(before, left);
  EXPECT_EQ(during, won);
}

TEST_F(SessionPlayTest, TheSimplePlayerNeverUsesTheSkillDuringADuel) {
  // During a duel the skill button is slid away: a player cannot reach it there.
  ASSERT_TRUE(ZanthoSkillSetting::InitializeSkillSetting());
  // The result of find is used without a check, which holds as long as the table was filled by the
  // call above and has this key. The reference changes the shared table, so it must be set before
  // the session opens.
  ZanthoSkillSetting& skill = ZanthoStaticData::m_SkillSetting.find("RapKing")->second;
  // One second for each time lets the skill come round many times in a session, which gives it
  // many chances to be used inside a duel if the player ever tried.
  skill.CooldownTime = 1.0f;
  skill.ElapsedTime = 1.0f;
  ZanthoPlayerData& record = ZanthoStaticData::PlayerData();
  record.EquippedSkillKey = "RapKing";
  for (int i = 0; i < 60; ++i) {
    ZanthoFollowerData follower;
    follower.Prefab = "YoungMan";
    record.AddFollower(follower);
  }
  record.CalculateAndSetWeightedFollowers(ZanthoStaticData::CustomerNames());
  OpenSession(5);
  SoapBoxAutoPlayer& player = SoapBoxAutoPlayer::Attach(SoapBoxAutoPlayer::AtTheEnd::Stay);
  int duelFrames = 0;
  int usesInDuel = 0;
  int usesOutside = 0;
  // Ends at the settlement or after 24000 steps. The assertion after the loop rejects the second
  // case, as a session cut short might have missed its duels.
  for (int i = 0; i < 60 * 400 && player.SettlementLine().empty(); ++i) {
    // Both states are read before the step, because the step itself may start the skill or change
    // the mode. A use is then seen as the change from no active skill to some active skill.
    const bool inDuel = Session()->IsInDuelMode();
    const bool wasIdle = SoapBoxCalculation::s_ActiveSkill.empty();
    m_Harness->Step();
    const bool used = wasIdle && !SoapBoxCalculation::s_ActiveSkill.empty();
    duelFrames += inDuel ? 1 : 0;
    // A use counts as inside a duel when the mode held both before and after the step. A step in
    // which the duel begins or ends goes to usesOutside, since the order of events within it can't
    // be told from here.
    if (used) ++(inDuel && Session()->IsInDuelMode() ? usesInDuel : usesOutside);
  }
  ASSERT_FALSE(player.SettlementLine().empty());
  EXPECT_GT(duelFrames, 60) << "the session must hold a duel for this to show anything";
  // Without at least one use elsewhere, a player that never presses the skill at all would also
  // give zero uses in duels.
  EXPECT_GT(usesOutside, 0);
  EXPECT_EQ(usesInDuel, 0);
}

TEST_F(SessionPlayTest, ASnapshotRecordsTheScreenOutsideAndInADuel) {
  // A player who still has to win the first duel is offered one as soon as someone catches fire.
  platform::KeyValueStore::Current().SetInt("IsPassedFirstBattle", 2);
  // The second argument is true in the tests that go on to use Probe(), which gives access to the
  // session's inner state.
  OpenSession(5, true);
  SettlementProbe& probe = *Probe();
  // Nobody answers yet: passers-by arrive and the first options show.
  m_Harness->StepSeconds(6.5f);
  ASSERT_FALSE(probe.IsInDuelMode());

  // No step is made between this snapshot and the comparisons below. Labels, positions and lists
  // must still be those it recorded, so don't step the harness in between.
  probe.TryTakeReplayInfo();
  EXPECT_TRUE(m_Harness->Log().Contains("TryTakeReplayInfo"));
  SoapBoxReplayData replay;
  ASSERT_TRUE(platform::FromJson(*platform::ParseJson(ZanthoStaticData::s_ReplayData), replay));
  // The clock is recorded as a number while the screen shows text, so the label is parsed before
  // comparing.
  EXPECT_FLOAT_EQ(replay.DisplaySec, std::stof(probe.TimeLabel()->Text()));
  EXPECT_FALSE(replay.IsInDuel);
  EXPECT_EQ(replay.DuelCustomerName, "");
  // Entries of the customer list can be empty. The snapshot is expected to hold the present ones
  // alone, in list order, so the same filter is applied here before comparing index by index.
  std::vector<std::string> present;
  for (const auto& entry : probe.Customers()) {
    if (entry.Get() != nullptr) present.push_back(entry->GetGameObject().Name());
  }
  ASSERT_FALSE(present.empty());
  // The sizes are asserted first because the loop indexes replay.Customers with positions taken
  // from present.
  ASSERT_EQ(replay.Customers.size(), present.size());
  for (std::size_t i = 0; i < present.size(); ++i) {
    EXPECT_EQ(replay.Customers[i].Name, present[i]);
    // rfind with start position 0 can match at the very beginning or not at all, so a result of 0
    // means the name starts with "Customer_".
    EXPECT_EQ(replay.Customers[i].Name.rfind("Customer_", 0), 0u);
    EXPECT_FALSE(replay.Customers[i].Prefab.empty());
  }
  std::vector<std::string> labels;
  // A button may be in the shown list while its object is inactive. Such a button adds no label,
  // and the snapshot must agree with that.
  for (const platform::Button* button : probe.ShownButtons()) {
    if (button->GetGameObject().ActiveInHierarchy())
      labels.push_back(button->GetGameObject().GetComponentInChildren<platform::Label>()->Text());
  }
  EXPECT_EQ(replay.StrategyStrings, labels);
  EXPECT_EQ(replay.MessageQueueCurrentText, probe.MessageLine()->CurrentText());

  // The text's shape, which the playback reads back: members in this order, vectors,
  // colours and rotations as objects.
  const platform::Json json = *platform::ParseJson(ZanthoStaticData::s_ReplayData);
  // Works on the parsed tree because the struct says nothing of member order. Comparing whole
  // vectors catches a member that is missing, added, renamed or moved.
  std::vector<std::string> members;
  for (const auto& item : json.items()) members.push_back(item.key());
  EXPECT_EQ(members, (std::vector<std::string>{"MessageQueueCurrentText",
                                               "MessageQueueCurrentTextPosition",
                                               "MessageQueueCurrentTextColor",
                                               "StrategyStrings",
                                               "Customers",
                                               "SingleAnswerIsShow",
                                               "IsDialogActive",
                                               "DialogContent",
                                               "DialogPosition",
                                               "DialogSpriteName",
                                               "MainCharacterClipName",
                                               "MainCharacterClipNormalizeTime",
                                               "IsInDuel",
                                               "DuelCustomerName",
                                               "DisplaySec",
                                               "HasSkill",
                                               "ButtonInteractive",
                                               "FillAmount",
                                               "IsShowSkillAnim",
                                               "SkillName",
                                               "SkillCall"}));
  // Index 0 exists: present was asserted to be non-empty and the snapshot to have the same size.
  const platform::Json& first = json["Customers"][0];
  std::vector<std::string> customerMembers;
  for (const auto& item : first.items()) customerMembers.push_back(item.key());
  EXPECT_EQ(customerMembers,
            (std::vector<std::string>{"Name", "Prefab", "Position", "Rotation", "MaterialColor", "ClipName",
                                      "NormalizeTime", "CurrentEffectName"}));
  for (const char* axis : {"x", "y", "z"}) EXPECT_TRUE(first["Position"][axis].is_number()) << axis;
  for (const char* axis : {"x", "y", "z", "w"}) EXPECT_TRUE(first["Rotation"][axis].is_number()) << axis;
  for (const char* channel : {"r", "g", "b", "a"})
    EXPECT_TRUE(json["MessageQueueCurrentTextColor"][channel].is_number()) << channel;
  // Finds the first entry that is not empty, which matches replay.Customers[0] because the
  // snapshot skips empty entries too.
  const SoapBoxCustomerAI* firstPresent = nullptr;
  for (const auto& entry : probe.Customers()) {
    if (firstPresent == nullptr) firstPresent = entry.Get();
  }
  ASSERT_NE(firstPresent, nullptr);
  const glm::vec3 where = firstPresent->GetTransform().Position();
  EXPECT_FLOAT_EQ(replay.Customers[0].Position.x, where.x);
  EXPECT_FLOAT_EQ(replay.Customers[0].Position.z, where.z);

  SoapBoxAutoPlayer& player = SoapBoxAutoPlayer::Attach(SoapBoxAutoPlayer::AtTheEnd::Stay);
  // The player was attached just now, so that the first snapshot showed a session nobody answers.
  // It gets up to 3600 steps to bring about a duel.
  for (int i = 0; i < 60 * 60 && !probe.IsInDuelMode(); ++i) m_Harness->Step();
  ASSERT_TRUE(probe.IsInDuelMode());
  // Moves well into the duel so that its clock has visibly run: 19 - 2.5 leaves 16.5 seconds to be
  // recorded.
  m_Harness->StepSeconds(2.5f);
  probe.TryTakeReplayInfo();
  // The struct from the first snapshot is filled again, so the fields checked below must be
  // overwritten by the new text.
  ASSERT_TRUE(platform::FromJson(*platform::ParseJson(ZanthoStaticData::s_ReplayData), replay));
  EXPECT_TRUE(replay.IsInDuel);
  EXPECT_EQ(replay.DuelCustomerName, probe.DuelCustomer()->GetGameObject().Name());
  // The duel clock's remaining seconds, not the session clock's whole seconds.
  EXPECT_NEAR(replay.DisplaySec, 19.0f - 2.5f, 0.1f);
  EXPECT_TRUE(player.SettlementLine().empty());
}

// Feeds the board by hand, checks it twice and expects one message for the winning attribute.
// Charm with 7 beats Reaction with 4.
TEST_F(SessionPlayTest, TheStrongestAttributeIsAnnouncedOnceAndTheBoardCleared) {
  OpenSession(3, true);
  m_Harness->Step(2);
  SettlementProbe& probe = *Probe();
  MessageQueueController* line = probe.MessageLine();
  ASSERT_NE(line, nullptr);
  m_Harness->StepSeconds(10.0f);  // let the arrival messages play out
  // Starts from an empty board, so that nothing gathered while the session ran can compete with
  // the values below.
  ZanthoStaticData::ClearPlayerDataBlackboard();
  ZanthoStaticData::IncrementalPlayerDataBlackboard(PlayerDataType::Reaction, 0, 4);
  ZanthoStaticData::IncrementalPlayerDataBlackboard(PlayerDataType::Charm, 7, 0);
  // A second entry for Charm. The text expected later carries 7, which is neither the sum 12 nor
  // the later 5.
  ZanthoStaticData::IncrementalPlayerDataBlackboard(PlayerDataType::Charm, 5, 0);
  // Counts the message being shown along with the waiting ones, so the total stays the same when a
  // message moves from the queue to the screen.
  const std::size_t queued = line->QueuedCount() + (line->InAnimation() ? 1 : 0);
  // Cleared so that the warning count covers the two calls below and nothing logged earlier.
  m_Harness->Log().Clear();
  probe.CheckPlayerDataEffect();
  // The second call meets the board the first one cleared and must add neither a message nor a
  // warning.
  probe.CheckPlayerDataEffect();
  EXPECT_TRUE(m_Harness->Log().Contains("maxIndex2"));
  EXPECT_TRUE(m_Harness->Log().Contains("maxValue2"));
  EXPECT_EQ(m_Harness->Log().Count(platform::LogLevel::Warning), 2);
  for (int i : {0, 1, 2, 3, 4}) EXPECT_EQ(ZanthoStaticData::s_PlayerDataBlackboard[i], 0);

  const std::string attribute = platform::Localization::Get("PlayerData.Charm");
  // The text is built in two layers: the value goes into the effect's sentence first, and that
  // sentence then fills "(effect)" in the message. It is taken from the localization, so changed
  // wording does not break the test.
  const std::string effect =
      ReplacePlaceholder(platform::Localization::Get("PlayerData.Effect.Charm"), "(value)", "7");
  const std::string expected = ReplacePlaceholder(
      ReplacePlaceholder(platform::Localization::Get("SoapBox.MessageQueue.PlayerDataEffect"), "(attribute)",
                         attribute),
      "(effect)", effect);
  ASSERT_EQ(line->QueuedCount() + (line->InAnimation() ? 1 : 0), queued + 1);
  bool seen = false;
  // Messages ahead in the queue are shown first, so this polls for up to 1800 steps and stops at
  // the first match.
  for (int i = 0; i < 60 * 30 && !seen; ++i) {
    m_Harness->Step();
    seen = line->CurrentText() == expected;
  }
  EXPECT_TRUE(seen) << expected;
}

// Puts one passer-by where a test wants it and finds the index the dialog calls expect. Open()
// must come first, since the helpers work on the probe of an open session.
class BubbleTest : public SessionTest {
 protected:
  // A standing passer-by at world x, with the session told to keep still.
  SoapBoxCustomerAI* StandingAt(float x) {
    // Takes the first passer-by present, whoever it is, makes it stand and moves it along x alone.
    // Returns null when the street is empty, so callers assert the result.
    for (const auto& entry : Probe()->Customers()) {
      SoapBoxCustomerAI* customer = entry.Get();
      if (customer == nullptr) continue;
      customer->SetState(SoapBoxCustomerState::StandBy);
      glm::vec3 position = customer->GetTransform().Position();
      position.x = x;
      customer->GetTransform().SetPosition(position);
      return customer;
    }
    return nullptr;
  }
  // Empty entries count towards the position, because the session addresses its speaker by place
  // in this same list. Gives -1 for a customer that is not in it.
  int IndexOf(const SoapBoxCustomerAI* customer) {
    const auto& customers = Probe()->Customers();
    for (std::size_t i = 0; i < customers.size(); ++i) {
      if (customers[i].Get() == customer) return static_cast<int>(i);
    }
    return -1;
  }
  void Open() {
    OpenSession(9, true);
    m_Harness->Step(3);
    // A failed assertion in a helper leaves that helper and not the calling test, which would
    // carry on with its next line.
    ASSERT_NE(Probe(), nullptr);
    ASSERT_NE(Probe()->Dialog(), nullptr);
    ASSERT_NE(Probe()->DialogSprite(), nullptr);
    Probe()->ActivePause(true, false);  // nobody walks off on their own
  }
};

TEST_F(BubbleTest, ABubbleKeepsClearOfThePreacherAndPointsAtItsSpeaker) {
  std::vector<std::string> sprites;
  // Covers both sides of the street, far out and close in. At 0.4 the speaker is almost at the
  // middle, where a bubble placed without care would cover the preacher.
  for (float x : {3.0f, -3.0f, 1.3f, -1.3f, 0.4f}) {
    SCOPED_TRACE(x);
    SetUp();
    Open();
    SoapBoxCustomerAI* speaker = StandingAt(x);
    ASSERT_NE(speaker, nullptr);
    SettlementProbe& probe = *Probe();
    probe.ShowCustomerDialog(IndexOf(speaker), "Interesting!");
    EXPECT_TRUE(probe.IsCustomerDialogShowing());
    EXPECT_EQ(probe.CustomerDialogCustomerIndex(), IndexOf(speaker));
    EXPECT_EQ(probe.DialogText()->Text(), "Interesting!");

    // Where the head and the preacher are on the interface, found independently with a
    // scratch object.
    platform::GameObject& scratch = platform::GameObject::Create("Scratch", probe.Dialog()->Parent());
    // Moves the scratch object to the projected point and reads back its local position. It shares
    // the dialog's parent, so its coordinates can be compared directly with the bubble's. The
    // result is a copy, so one object serves all the points.
    const auto onInterface = [&](const glm::vec3& world) {
      CoordinateTools::Update2DFrom3DWorldPos(probe.WorldCamera(), probe.UICamera(), world, &scratch);
      return glm::vec2(scratch.GetTransform().LocalPosition());
    };
    const glm::vec2 head = onInterface(speaker->HeadObject()->GetTransform().Position());
    const glm::vec3 preacher = m_Harness->Find("World/Preacher")->GetTransform().Position();
    // The preacher's outline is taken as a box from 0.5 below its position to 1.9 above it, and
    // 0.6 to either side, each point projected to the interface.
    const glm::vec2 soapboxFoot = onInterface(preacher + glm::vec3(0.0f, -0.5f, 0.0f));
    const glm::vec2 preacherTop = onInterface(preacher + glm::vec3(0.0f, 1.9f, 0.0f));
    const float preacherHalfWidth =
        std::abs(onInterface(preacher + glm::vec3(0.6f, 0.0f, 0.0f)).x - soapboxFoot.x);

    const glm::vec2 size(probe.DialogSprite()->Width(), probe.DialogSprite()->Height());
    const glm::vec2 centre(probe.Dialog()->GetTransform().LocalPosition());
    // The bubble's local position is taken as its centre, so half the size on either side gives
    // its corners.
    const glm::vec2 low = centre - size * 0.5f;
    const glm::vec2 high = centre + size * 0.5f;
    // Two boxes overlap when they do so on both axes, hence four conditions. The comparisons are
    // strict, so edges that merely touch do not count as covering.
    const bool coversPreacher = low.x < soapboxFoot.x + preacherHalfWidth &&
                                high.x > soapboxFoot.x - preacherHalfWidth && low.y < preacherTop.y &&
                                high.y > soapboxFoot.y;
    EXPECT_FALSE(coversPreacher) << "bubble " << low.x << ".." << high.x << " x " << low.y << ".." << high.y;
    // On the screen (1280 x 720 around the centre)...
    EXPECT_GE(low.x, -640.0f);
    EXPECT_LE(high.x, 640.0f);
    // ... its tail over the speaker's head: the head is under the tail's half of the bubble
    // (at its very end unless the screen's edge pushed the bubble in).
    const bool leftOfHead = centre.x < head.x;
    EXPECT_EQ(probe.DialogSprite()->SpriteName(), leftOfHead ? "DialogBubble1Right" : "DialogBubble1Left");
    if (leftOfHead) {
      // Half a unit of slack absorbs rounding in the projection.
      EXPECT_LE(head.x, high.x + 0.5f);
    } else {
      EXPECT_GE(head.x, low.x - 0.5f);
    }
    sprites.push_back(probe.DialogSprite()->SpriteName());
    TearDown();
  }
  // The bubble stands on the outer side: the two sides of the street point differently.
  ASSERT_EQ(sprites.size(), 5u);
  EXPECT_NE(sprites[0], sprites[1]);
}

TEST_F(BubbleTest, ABubbleEndsWhenItsTimeIsUpOrItsSpeakerWalksAway) {
  Open();
  SettlementProbe& probe = *Probe();
  SoapBoxCustomerAI* speaker = StandingAt(2.0f);
  ASSERT_NE(speaker, nullptr);
  const int index = IndexOf(speaker);
  probe.ShowCustomerDialog(index, "Hmm");
  // The two waits bracket the bubble's life: it is still there after 2.8 s and gone after 3.1 s.
  m_Harness->StepSeconds(2.8f);
  probe.CheckCustomerDialog();
  EXPECT_TRUE(probe.IsCustomerDialogShowing());
  m_Harness->StepSeconds(0.3f);
  probe.CheckCustomerDialog();
  EXPECT_FALSE(probe.IsCustomerDialogShowing());
  // Ending a bubble also puts the dialog back to its initial position, which is checked apart from
  // the flag.
  EXPECT_EQ(probe.Dialog()->GetTransform().LocalPosition(), SoapBoxSceneManager::CONST_CustomerDialogInitPos);

  probe.ShowCustomerDialog(index, "Hmm again");
  // No time passes between showing and checking, so the speaker's change of state is what ends
  // this bubble, not its age.
  speaker->SetState(SoapBoxCustomerState::ChangeMindLeavePlayer);
  probe.CheckCustomerDialog();
  EXPECT_FALSE(probe.IsCustomerDialogShowing());
  EXPECT_EQ(probe.Dialog()->GetTransform().LocalPosition(), SoapBoxSceneManager::CONST_CustomerDialogInitPos);
  // The speaker is remembered, so it does not speak twice in a row.
  EXPECT_EQ(probe.CustomerDialogCustomerIndex(), index);

  // A speaker that is gone counts as not standing.
  probe.ShowCustomerDialog(index, "Bye");
  // The raw pointer must not be used after this. The rest of the test works with the index taken
  // at the start.
  platform::GameObject::Destroy(speaker->GetGameObject());
  m_Harness->Step();
  probe.CheckCustomerDialog();
  EXPECT_FALSE(probe.IsCustomerDialogShowing());
}

}  // namespace
}  // namespace zantho::test
