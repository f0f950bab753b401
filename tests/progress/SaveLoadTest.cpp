/*
 * Saves a player record through LoadPlayerData into the key-value store, starts again in memory
 * and loads it back, checking both the stored JSON text and the record that comes out. The record
 * lives under "PlayerData"; text that could not be loaded in full is kept under
 * "PlayerDataBackup". A test fills Record() or plants raw text with StoreText, goes through Save,
 * Restart or Load, and then inspects the record, the next follower number, the log and the backup.
 * SaveLoadFileTest takes the same path on a real SQLite file, to see what reaches the disk.
 */
#include "platform/services/Json.h"
#include "platform/services/Log.h"
#include "progress/LoadPlayerData.h"
#include "tests/progress/ProgressFixture.h"

#include <array>
#include <cstdio>
#include <filesystem>
#include <gtest/gtest.h>
#include <iterator>
#include <limits>
#include <set>
#include <string>
#include <unistd.h>

namespace zantho {
namespace {

using platform::KeyValueStore;

// The names a saved document must have, in order and with their odd spellings. Stored records are
// read back by these names, so a renamed member would lose its value in older saves. The live
// m_StudyAmount is stored as SavedStudyAmount.
const std::vector<std::string> kMemberOrder = {"Reaction",
                                               "Thoughtfulness",
                                               "Charm",
                                               "Reasoning",
                                               "Convincing",
                                               "Money",
                                               "EquippedSkillKey",
                                               "HaveLearnedSkills",
                                               "ReceivedRoomDataArray",
                                               "ReceivedRoomItemArray",
                                               "VisitedSoapBox",
                                               "ReadyToReceiveRoomItemNum",
                                               "m_CurrentAttributeLimit",
                                               "m_FollowerArray",
                                               "m_FollowerMaxLevel",
                                               "EquipedSkillKeys",
                                               "FollowerOldMan",
                                               "FollowerOldWoman",
                                               "FollowerAdultMan",
                                               "FollowerAdultWoman",
                                               "FollowerYoungMan",
                                               "FollowerYoungWoman",
                                               "IsThinker",
                                               "IsExpert",
                                               "m_UsedStrategyList",
                                               "SavedStudyAmount",
                                               "IsActiveReplayFeature",
                                               "StrategyUpperLimit",
                                               "LastTimeTotalAchievePoints",
                                               "UnLockStrategyUpperLimitForNewClient",
                                               "m_PlayerDataAchievement",
                                               "IsShowNiche",
                                               "m_CurrentForbiddens",
                                               "JustClearForbidden"};

// Gives the top-level names in the order in which the parsed document holds them. Text that does
// not parse, or is not an object, gives an empty list, so a caller's comparison fails instead of
// the test crashing.
std::vector<std::string> MemberNames(const std::string& text) {
  std::vector<std::string> names;
  const auto document = platform::ParseJson(text);
  if (!document || !document->is_object()) return names;
  for (const auto& item : document->items()) names.push_back(item.key());
  return names;
}

std::string SavedText() { return KeyValueStore::Current().GetString("PlayerData"); }

class SaveLoadTest : public ProgressTest {
 protected:
  // A new run: the store stays, everything in memory starts again.
  static void Restart() {
    // Reset has to come first: it puts s_TempMaxFollowerID back to 0 and drops the live record,
    // and Load then sets both from the store. The other way round, the loaded record would be
    // wiped.
    ZanthoStaticData::Reset();
    LoadPlayerData::Load();
  }
  // Bypasses Save, so a test can plant text that no save would write.
  static void StoreText(std::string_view text) { KeyValueStore::Current().SetString("PlayerData", text); }
};

TEST_F(SaveLoadTest, SavedDocumentHasTheThirtyFourMembersInOrderCompactly) {
  // Both 0.1f and 0.3f must be printed in the short form that reads back as the same float, not as
  // 0.10000000149.
  Record().SetData(0, 0.1f);
  // The arguments are kind, level, value and ID, so the text below must show ReligionLevel 2,
  // ReligionValue 0.3 and ID 1.
  Record().AddFollower(Follower("OldMan", 2, 0.3f, 1));
  ASSERT_TRUE(LoadPlayerData::Save());
  const std::string text = SavedText();
  EXPECT_EQ(MemberNames(text), kMemberOrder);
  EXPECT_EQ(text.find('\n'), std::string::npos);
  EXPECT_EQ(text.find(": "), std::string::npos);
  // rfind with position 0 can match only at the start, so this is a prefix check. Whole floats
  // keep their fraction: 0.0, not 0.
  EXPECT_EQ(text.rfind("{\"Reaction\":0.1,\"Thoughtfulness\":0.0,", 0), 0u) << text.substr(0, 60);
  EXPECT_NE(text.find("\"m_FollowerArray\":[{\"Prefab\":\"OldMan\",\"ReligionValue\":0.3,\"ReligionLevel\":2,"
                      "\"ID\":1,\"FollowerName\":\"\",\"Time\":1}]"),
            std::string::npos);
  // A table without entries is still written as an object with its two arrays.
  EXPECT_NE(text.find("\"m_FollowerMaxLevel\":{\"Keys\":[],\"Values\":[]}"), std::string::npos);
  EXPECT_NE(text.find("\"SavedStudyAmount\":[]"), std::string::npos);
}

// Pins the whole text of an untouched record. VisitedSoapBox, IsActiveReplayFeature and
// IsShowNiche start as true, the attribute limit as 10 and the strategy limit as 300. A changed
// default shows up here, and it also changes what an older document gets for a member it lacks.
TEST_F(SaveLoadTest, ANewRecordSavesItsDefaults) {
  ASSERT_TRUE(LoadPlayerData::Save());
  EXPECT_EQ(SavedText(),
            "{\"Reaction\":0.0,\"Thoughtfulness\":0.0,\"Charm\":0.0,\"Reasoning\":0.0,\"Convincing\":0.0,"
            "\"Money\":0,"
            "\"EquippedSkillKey\":\"\",\"HaveLearnedSkills\":[],\"ReceivedRoomDataArray\":[],"
            "\"ReceivedRoomItemArray\":[],\"VisitedSoapBox\":true,\"ReadyToReceiveRoomItemNum\":0,"
            "\"m_CurrentAttributeLimit\":10.0,\"m_FollowerArray\":[],\"m_FollowerMaxLevel\":{\"Keys\":[],"
            "\"Values\":[]},\"EquipedSkillKeys\":[],\"FollowerOldMan\":0,\"FollowerOldWoman\":0,"
            "\"FollowerAdultMan\":0,\"FollowerAdultWoman\":0,\"FollowerYoungMan\":0,\"FollowerYoungWoman\":0,"
            "\"IsThinker\":false,\"IsExpert\":false,\"m_UsedStrategyList\":[],\"SavedStudyAmount\":[],"
            "\"IsActiveReplayFeature\":true,\"StrategyUpperLimit\":300,\"LastTimeTotalAchievePoints\":0,"
            "\"UnLockStrategyUpperLimitForNewClient\":false,\"m_PlayerDataAchievement\":{\"Keys\":[],"
            "\"Values\":[]},\"IsShowNiche\":true,\"m_CurrentForbiddens\":[],\"JustClearForbidden\":false}");
}

// Every key of a saved record is looked up once while loading; a record of many distinct
// counters and study items (tampered, say) still loads whole and in its order, and its many
// followers of kinds the game does not have are dropped, all in one pass.
TEST_F(SaveLoadTest, ARecordOfManyDistinctKeysLoadsWholeInOrder) {
  // Large enough for a slow lookup to be felt: scanning a list for each of 20000 keys would take
  // about 200 million comparisons per table.
  constexpr int count = 20000;
  ZanthoPlayerData& record = Record();
  for (int i = 0; i < count; ++i) {
    const std::string key = "K" + std::to_string(i);
    record.AddFollower(Follower(key, 1, 0.0f, i + 1));
    record.m_PlayerDataAchievement.SetSpecifiedValue(key, i);
    record.m_StudyAmount[key] = i;
  }
  ASSERT_TRUE(LoadPlayerData::Save());

  Restart();
  const ZanthoPlayerData& loaded = Record();
  EXPECT_EQ(loaded.CalculateTotalFollowerNumber(), 0);
  ASSERT_EQ(loaded.m_PlayerDataAchievement.Dict().size(), static_cast<size_t>(count));
  ASSERT_EQ(loaded.m_StudyAmount.size(), static_cast<size_t>(count));
  EXPECT_EQ(loaded.m_PlayerDataAchievement.GetSpecifiedValue("K12345"), 12345);
  // The last entry must be K19999, the last one added. A table sorted by key would end with K9999
  // instead.
  EXPECT_EQ(std::prev(loaded.m_StudyAmount.end())->second, count - 1);
}

TEST_F(SaveLoadTest, ARestartGivesBackEverythingButTheRunFlags) {
  ZanthoPlayerData& record = Record();
  // Gives 10.5, 21, 31.5, 42 and 52.5, which a float holds exactly, so the checks below can ask
  // for equality. They also lie above the attribute limit in force, which shows that neither
  // SetData nor the load cuts them down to it.
  for (int i = 0; i < 5; ++i) record.SetData(i, 10.5f * (i + 1));
  record.Money = 777;
  record.EquippedSkillKey = "Gossip";
  record.HaveLearnedSkills = {"Gossip", "Alpha"};
  record.GetHaveGotRoomItems().push_back({"Teapoy", 637000000000000000});
  record.VisitedSoapBox = false;
  record.ReadyToReceiveRoomItemNum = 3;
  // Raises the attribute limit one step, from the default 10 to the 20 expected after the load.
  record.AttributeLevelUp();
  // The two kinds are mixed on purpose. After the load the OldMan page must still hold ID 4 before
  // ID 9, and the largest ID, 9, makes 10 the next number.
  record.AddFollower(Follower("OldMan", 3, 1.25f, 4));
  record.AddFollower(Follower("YoungWoman", 1, 0.0f, 2));
  record.AddFollower(Follower("OldMan", 1, 7.5f, 9));
  record.m_FollowerMaxLevel.TryAdd("OldMan", "3");
  record.IsThinker = true;
  record.IsExpert = true;
  record.m_UsedStrategyList = {"S.3", "S.1"};
  record.m_StudyAmount["Book"] = 2;
  // Added after "Book" although it sorts before it, and with an amount of 0. The load must keep
  // both the order and the zero entry.
  record.m_StudyAmount["Art"] = 0;
  record.IsActiveReplayFeature = false;
  record.SetStrategyUpperLimit(330);
  record.LastTimeTotalAchievePoints = 30;
  record.m_PlayerDataAchievement.IncrementStrategyUseTimes("Joke");
  record.IsShowNiche = false;
  record.m_CurrentForbiddens.push_back({"Room/Forbidden/0", {0.25f, 3.5f}, 7});
  record.JustClearForbidden = true;
  ASSERT_TRUE(LoadPlayerData::Save());

  Restart();
  ZanthoPlayerData& loaded = Record();
  // The run flags are not saved, so they tell a record read back from one kept in memory
  // (an address would not: the new record may well take the old one's place).
  ASSERT_FALSE(loaded.IsThinker) << "the record was kept in memory, not read back";
  for (int i = 0; i < 5; ++i) EXPECT_EQ(loaded.GetData(i), 10.5f * (i + 1));
  EXPECT_EQ(loaded.Money, 777);
  EXPECT_EQ(loaded.EquippedSkillKey, "Gossip");
  EXPECT_EQ(loaded.HaveLearnedSkills, (std::vector<std::string>{"Gossip", "Alpha"}));
  ASSERT_EQ(loaded.GetHaveGotRoomItems().size(), 1u);
  EXPECT_EQ(loaded.GetHaveGotRoomItems()[0].Key, "Teapoy");
  EXPECT_EQ(loaded.GetHaveGotRoomItems()[0].Time, 637000000000000000);
  // Set to false above, yet true again here, just as IsThinker and IsExpert come back as false:
  // these flags take their start values after a load.
  EXPECT_TRUE(loaded.VisitedSoapBox);
  EXPECT_EQ(loaded.ReadyToReceiveRoomItemNum, 3);
  EXPECT_EQ(loaded.GetCurrentLevelDataLimit(), 20.0f);
  const auto& oldMen = loaded.FollowerData().Pages["OldMan"].Followers;
  ASSERT_EQ(oldMen.size(), 2u);
  EXPECT_EQ(oldMen[0]->ID, 4);
  EXPECT_EQ(oldMen[0]->ReligionValue, 1.25f);
  EXPECT_EQ(oldMen[1]->ID, 9);
  EXPECT_EQ(loaded.GetFollowerNumber("YoungWoman"), 1);
  EXPECT_EQ(loaded.m_FollowerMaxLevel.GetInt("OldMan"), 3);
  EXPECT_FALSE(loaded.IsExpert);
  EXPECT_EQ(loaded.m_UsedStrategyList, (std::vector<std::string>{"S.3", "S.1"}));
  EXPECT_EQ(loaded.m_StudyAmount.size(), 2u);
  EXPECT_EQ(loaded.m_StudyAmount.begin()->first, "Book");
  EXPECT_FALSE(loaded.IsActiveReplayFeature);
  EXPECT_EQ(loaded.GetStrategyUpperLimit(), 330);
  // The flag is meant for a stored limit below the default of 300, so 330 leaves it off.
  EXPECT_FALSE(loaded.UnLockStrategyUpperLimitForNewClient);
  EXPECT_EQ(loaded.LastTimeTotalAchievePoints, 30);
  EXPECT_EQ(loaded.m_PlayerDataAchievement.GetStrategyUseTimes("Joke"), 1);
  EXPECT_FALSE(loaded.IsShowNiche);
  ASSERT_EQ(loaded.m_CurrentForbiddens.size(), 1u);
  EXPECT_EQ(loaded.m_CurrentForbiddens[0].Path, "Room/Forbidden/0");
  EXPECT_EQ(loaded.m_CurrentForbiddens[0].ColliderSize.y, 3.5f);
  EXPECT_EQ(loaded.m_CurrentForbiddens[0].InitDepth, 7);
  EXPECT_TRUE(loaded.JustClearForbidden);
  EXPECT_EQ(ZanthoStaticData::s_TempMaxFollowerID, 10);
}

TEST_F(SaveLoadTest, NextFollowerNumberFollowsTheLargestStoredID) {
  struct Case {
    std::vector<int> ids;
    int next;
  };
  // The next number is the largest stored ID plus one, but at least 1: {3, 7} gives 8, while {-5}
  // would give -4 and is lifted to 1. No followers, or just followers with ID 0, also give 1.
  const Case cases[] = {{{3, 7}, 8}, {{4, 9}, 10}, {{}, 1}, {{0, 0}, 1}, {{-5}, 1}};
  for (const Case& c : cases) {
    // Without this the followers of the case before would still be there and could raise the
    // largest ID.
    ResetProcessState();
    // Written straight into the saved array: ID 0 stands for a follower of an older record.
    for (int id : c.ids) Record().m_FollowerArray.push_back(Follower("AdultMan", 1, 0.0f, id));
    ASSERT_TRUE(LoadPlayerData::Save());
    Restart();
    EXPECT_EQ(ZanthoStaticData::s_TempMaxFollowerID, c.next) << ::testing::PrintToString(c.ids);
    // A follower built without an ID gets its number from AddFollower. The counter therefore holds
    // the number to hand out next, not the last one used.
    EXPECT_EQ(Record().AddFollower(Follower("AdultMan", 1))->ID, c.next);
  }
}

TEST_F(SaveLoadTest, PlantedValuesAreDroppedWithAWarningAndTheRestLoads) {
  const std::string huge(100000, 'x');
  // Mixes good values with overlong ones and with names the game does not know. The three
  // followers differ on purpose: a known kind with an overlong name, an overlong kind, and the
  // unknown kind "Dragon".
  StoreText(R"({"Money":55,"EquippedSkillKey":")" + huge +
            R"(","HaveLearnedSkills":["Gossip","NoSuchSkill"],)"
            R"("m_FollowerArray":[{"Prefab":"OldMan","ID":4,"FollowerName":")" +
            huge +
            R"("},)"
            R"({"Prefab":")" +
            huge +
            R"(","ID":5},{"Prefab":"Dragon","ID":6}],)"
            R"("ReceivedRoomDataArray":[{"Key":"Teapoy","Time":1},{"Key":"Throne","Time":2}],)"
            R"("m_PlayerDataAchievement":{"Keys":["SkillLearnTimes",")" +
            huge + R"("],"Values":["10","1"]}})");
  // The capture has to exist before the load, or the warnings checked below would be missed.
  platform::LogCapture log;
  LoadPlayerData::Load();
  ZanthoPlayerData& loaded = Record();
  EXPECT_EQ(loaded.Money, 55);
  EXPECT_EQ(loaded.EquippedSkillKey, "");
  EXPECT_EQ(loaded.HaveLearnedSkills, std::vector<std::string>{"Gossip"});
  // Just the first follower stays. A bad name costs a follower its name, but a bad kind costs the
  // whole entry, since no page could hold it.
  ASSERT_EQ(loaded.CalculateTotalFollowerNumber(), 1);
  // Loaded followers are counted in the live table; this copies them back into the array so that
  // their fields can be read there.
  loaded.ClearAndPrepareFollowerArray();
  ASSERT_EQ(loaded.m_FollowerArray.size(), 1u);
  EXPECT_EQ(loaded.m_FollowerArray[0].ID, 4);
  EXPECT_EQ(loaded.m_FollowerArray[0].FollowerName, "");
  EXPECT_EQ(loaded.m_PlayerDataAchievement.GetSpecifiedValue("SkillLearnTimes"), 10);
  // The overlong key takes its value "1" with it, so the remaining keys and values still pair up.
  EXPECT_EQ(loaded.m_PlayerDataAchievement.Dict().size(), 1u);
  EXPECT_TRUE(log.ContainsPrefix("LoadPlayerData.Load() member \"EquippedSkillKey\" is too long"));
  EXPECT_TRUE(log.ContainsPrefix(
      "LoadPlayerData.Load() member \"HaveLearnedSkills\" has an entry that names no known skill"));
  EXPECT_TRUE(log.ContainsPrefix(
      "LoadPlayerData.Load() member \"m_FollowerArray\" has an entry that names no known passer-by kind"));
  ASSERT_EQ(loaded.GetHaveGotRoomItems().size(), 1u);
  EXPECT_EQ(loaded.GetHaveGotRoomItems()[0].Key, "Teapoy");
  // What was stored stays, in case the rules were wrong about it.
  EXPECT_GT(KeyValueStore::Current().GetString("PlayerDataBackup").size(), huge.size());
}

TEST_F(SaveLoadTest, AWholeNumberStoredWithAFractionLoadsItsWholePartAndSaysSo) {
  // Money and ID are whole numbers in the record, while Reaction is a float. The first two lose
  // their fraction with a warning, 12.75 becoming 12, and 2.5 is read as it stands without one.
  StoreText(R"({"Money":12.75,"Reaction":2.5,"m_FollowerArray":[{"Prefab":"OldMan","ID":3.5}]})");
  platform::LogCapture log;
  LoadPlayerData::Load();
  EXPECT_EQ(Record().Money, 12);
  EXPECT_EQ(Record().Reaction, 2.5f);
  EXPECT_TRUE(log.ContainsPrefix("LoadPlayerData.Load() member \"Money\" is not a whole number"));
  // The warning names the member inside the follower, not the array around it.
  EXPECT_TRUE(log.ContainsPrefix("LoadPlayerData.Load() member \"ID\" is not a whole number"));
  EXPECT_FALSE(log.ContainsPrefix("LoadPlayerData.Load() member \"Reaction\""));
  // The fraction would be lost for good at the next save, so the original text must be in the
  // backup.
  EXPECT_EQ(KeyValueStore::Current().GetString("PlayerDataBackup").rfind("{\"Money\":12.75", 0), 0u);
}

TEST_F(SaveLoadTest, ARecordStoredAsANumberIsKeptAsABackupAndANewRunStarts) {
  // Stores an integer instead of text under the record's key. It cannot be a record, but it is
  // still kept, turned into the text "5".
  KeyValueStore::Current().SetInt("PlayerData", 5);
  platform::LogCapture log;
  LoadPlayerData::Load();
  EXPECT_EQ(Record().Money, ZanthoPlayerData().Money);
  EXPECT_EQ(KeyValueStore::Current().GetString("PlayerDataBackup"), "5");
  EXPECT_TRUE(log.ContainsPrefix("LoadPlayerData.Load() the saved player record is stored as a number"));
}

TEST_F(SaveLoadTest, NumbersPastTheLargestIntStayUniqueAndPositive) {
  constexpr int kLargest = std::numeric_limits<int>::max();
  // A planted follower holds the largest number; before, the next ones repeated it and
  // then went negative.
  for (int id : {kLargest, 1, 3}) Record().m_FollowerArray.push_back(Follower("OldMan", 1, 0.0f, id));
  ASSERT_TRUE(LoadPlayerData::Save());
  Restart();
  // Starts with the stored numbers, so a new follower that repeats one of them is caught as well
  // as one that repeats another new number.
  std::set<int> ids{kLargest, 1, 3};
  for (int i = 0; i < 4; ++i) {
    const int id = Record().AddFollower(Follower("OldMan", 1))->ID;
    EXPECT_GT(id, 0);
    // insert reports false in second when the number is already in the set.
    EXPECT_TRUE(ids.insert(id).second) << "number " << id << " handed out twice";
  }
  // One past the largest int would overflow, so the new numbers come from the gaps. With 1 and 3
  // taken, the four followers get 2, 4, 5 and 6.
  EXPECT_EQ(ids, (std::set<int>{1, 2, 3, 4, 5, 6, kLargest}));
}

TEST_F(SaveLoadTest, SavingBeforeAnythingReadTheFollowersKeepsThem) {
  // As after a load: the followers are in the saved array and the table is not built yet.
  Record().m_FollowerArray = {Follower("OldMan", 1, 0.0f, 2), Follower("OldWoman", 1, 0.0f, 5)};
  // A save that refilled the array from the unbuilt table would write no followers and lose both.
  ASSERT_TRUE(LoadPlayerData::Save());
  Restart();
  EXPECT_EQ(Record().CalculateTotalFollowerNumber(), 2);
}

TEST_F(SaveLoadTest, ARemovedLastFollowerDoesNotComeBack) {
  Record().AddFollower(Follower("OldWoman", 1, 0.0f, 1));
  ASSERT_TRUE(LoadPlayerData::Save());
  Restart();
  // The follower has level 1 and is removed, so the given level itself counts as "above".
  Record().RemoveAboveSpecifiedLevelFollower("OldWoman", 1, 1);
  ASSERT_TRUE(LoadPlayerData::Save());
  // The counterpart of the test before: here the table is built and has no one left in it. If Save
  // took that for a table not yet built, it would write the array from the load again and the
  // removed follower would return.
  EXPECT_NE(SavedText().find("\"m_FollowerArray\":[]"), std::string::npos);
  Restart();
  EXPECT_EQ(Record().CalculateTotalFollowerNumber(), 0);
}

// The planted text has the older layout: a list of equipped skills, of which the first becomes
// EquippedSkillKey, and one number per follower kind beside the array. Members it lacks keep their
// defaults, such as the strategy limit of 300.
TEST_F(SaveLoadTest, OlderDocumentsLoadThroughTheCompatibilitySteps) {
  StoreText(
      "{\"Money\":50,\"EquippedSkillKey\":\"\",\"EquipedSkillKeys\":[\"OldFirst\",\"Gossip\"],"
      "\"m_FollowerArray\":[{\"Prefab\":\"OldMan\",\"ReligionValue\":2,\"ReligionLevel\":2,\"ID\":6,"
      "\"FollowerName\":\"Wei\",\"Time\":5}],\"FollowerYoungMan\":5,\"FollowerAdultWoman\":2}");
  LoadPlayerData::Load();
  ZanthoPlayerData& record = Record();
  EXPECT_EQ(record.Money, 50);
  EXPECT_EQ(record.EquippedSkillKey, "OldFirst");
  EXPECT_EQ(record.GetFollowerNumber("OldMan"), 1);
  // The stored 5 gives one follower, not five; AdultWoman with 2 gives one as well.
  EXPECT_EQ(record.GetFollowerNumber("YoungMan"), 1);
  EXPECT_EQ(record.GetFollowerNumber("AdultWoman"), 1);
  // Followers made from the older numbers carry ID 0. They do not count towards the next number,
  // which comes from the OldMan with ID 6 and so is 7.
  EXPECT_EQ(record.FollowerData().Pages["YoungMan"].Followers[0]->ID, 0);
  EXPECT_EQ(record.GetStrategyUpperLimit(), 300);
  EXPECT_FALSE(record.UnLockStrategyUpperLimitForNewClient);
  EXPECT_TRUE(record.IsActiveReplayFeature);
  EXPECT_EQ(record.GetCurrentLevelDataLimit(), 10.0f);
  EXPECT_EQ(ZanthoStaticData::s_TempMaxFollowerID, 7);
}

TEST_F(SaveLoadTest, AStoredLimitBelowTheDefaultIsFlaggedOnLoad) {
  StoreText("{\"StrategyUpperLimit\":100}");
  platform::LogCapture log;
  LoadPlayerData::Load();
  // The stored 100 is not raised to the default of 300. The load sets the flag instead and logs
  // it.
  EXPECT_EQ(Record().GetStrategyUpperLimit(), 100);
  EXPECT_TRUE(Record().UnLockStrategyUpperLimitForNewClient);
  EXPECT_TRUE(log.Contains("this.UnLockStrategyUpperLimitForNewClient"));
}

TEST_F(SaveLoadTest, NothingStoredMeansANewGame) {
  // nullptr leaves the key out of the store, while the other case stores a text. Both are an
  // ordinary first start, so there must be no log line and no backup.
  for (const char* text : std::initializer_list<const char*>{"", nullptr}) {
    ResetProcessState();
    if (text != nullptr) StoreText(text);
    platform::LogCapture log;
    LoadPlayerData::Load();
    EXPECT_EQ(Record().Money, 0);
    EXPECT_EQ(Record().CalculateTotalFollowerNumber(), 0);
    EXPECT_EQ(ZanthoStaticData::s_TempMaxFollowerID, 1);
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_FALSE(KeyValueStore::Current().HasKey(LoadPlayerData::PrefsKey_PlayerDataBackup));
  }
}

TEST_F(SaveLoadTest, AnUnreadableRecordIsKeptAsABackupAndANewRunStarts) {
  // Some of these are broken JSON, such as the cut-off first text and the extra brace in the last.
  // Others parse well but are an array, a string, a number or null; a record has to be an object.
  const char* unreadable[] = {"{\"Money\":12,\"Reaction\":",
                              "[1,2,3]",
                              "\"PlayerData\"",
                              "42",
                              "null",
                              "not json at all",
                              "{\"Money\":1}}"};
  for (const char* text : unreadable) {
    ResetProcessState();
    StoreText(text);
    platform::LogCapture log;
    LoadPlayerData::Load();
    EXPECT_EQ(Record().Money, 0) << text;
    EXPECT_EQ(ZanthoStaticData::s_TempMaxFollowerID, 1);
    // One error for the whole record, not one for each member that could not be read.
    EXPECT_EQ(log.Count(platform::LogLevel::Error), 1) << text;
    EXPECT_TRUE(log.ContainsPrefix("LoadPlayerData.Load()")) << text;
    EXPECT_EQ(KeyValueStore::Current().GetString("PlayerDataBackup"), text);

    // The new run now saves over "PlayerData", which leaves the backup as the one copy of the old
    // text. Neither this save nor the good load after it may touch it.
    Record().Money = 5;
    ASSERT_TRUE(LoadPlayerData::Save());
    EXPECT_EQ(KeyValueStore::Current().GetString("PlayerDataBackup"), text);
    Restart();
    EXPECT_EQ(Record().Money, 5);
    EXPECT_EQ(KeyValueStore::Current().GetString("PlayerDataBackup"), text);
  }
}

TEST_F(SaveLoadTest, ALaterUnreadableRecordLeavesTheEarlierBackupAndSaysSo) {
  StoreText("{broken");
  LoadPlayerData::Load();
  Restart();  // still the same unreadable text: it is already kept
  // There is room for one backup and the first text keeps it, so this different text is reported
  // but not copied.
  StoreText("[\"another\"");
  // Begins after the earlier loads, so the single error counted below comes from the last Restart.
  platform::LogCapture log;
  Restart();
  EXPECT_EQ(KeyValueStore::Current().GetString("PlayerDataBackup"), "{broken");
  ASSERT_EQ(log.Count(platform::LogLevel::Error), 1);
  EXPECT_NE(log.Lines()[0].text.find("an earlier record is still kept under \"PlayerDataBackup\""),
            std::string::npos)
      << log.Lines()[0].text;
}

TEST_F(SaveLoadTest, AMistypedMemberKeepsItsDefaultAndTheRestLoads) {
  struct Case {
    const char* text;
    const char* member;
  };
  // The bad member stands before, between or after the good ones. A loader that stopped at the
  // first wrong type would miss Charm or StrategyUpperLimit in some of these. Near misses count as
  // wrong too: 0 for a bool, and "3" for a number.
  const Case cases[] = {
      {"{\"Money\":\"lots\",\"Charm\":5,\"StrategyUpperLimit\":320}", "Money"},
      {"{\"Charm\":5,\"IsShowNiche\":0,\"StrategyUpperLimit\":320}", "IsShowNiche"},
      {"{\"Charm\":5,\"HaveLearnedSkills\":\"Alpha\",\"StrategyUpperLimit\":320}", "HaveLearnedSkills"},
      {"{\"Charm\":5,\"m_PlayerDataAchievement\":[],\"StrategyUpperLimit\":320}", "m_PlayerDataAchievement"},
      {"{\"Charm\":5,\"StrategyUpperLimit\":320,\"m_FollowerArray\":[{\"Prefab\":\"OldMan\",\"ID\":\"3\"}]}",
       "ID"},
  };
  for (const Case& c : cases) {
    ResetProcessState();
    StoreText(c.text);
    platform::LogCapture log;
    LoadPlayerData::Load();
    EXPECT_EQ(Record().Charm, 5.0f) << c.text;
    EXPECT_EQ(Record().GetStrategyUpperLimit(), 320) << c.text;
    EXPECT_EQ(Record().Money, 0);
    EXPECT_TRUE(Record().IsShowNiche);
    EXPECT_TRUE(Record().HaveLearnedSkills.empty());
    EXPECT_TRUE(log.Contains("LoadPlayerData.Load() member \"" + std::string(c.member) +
                             "\" has the wrong type; it keeps its default"))
        << c.text;
    // A wrong type costs one member, not the record, so it must not be logged as an error.
    EXPECT_EQ(log.Count(platform::LogLevel::Error), 0);
    // Part of the record did not load; the next save must not be the only copy left.
    EXPECT_EQ(KeyValueStore::Current().GetString("PlayerDataBackup"), c.text);
  }
}

TEST_F(SaveLoadTest, UnknownMembersAreIgnoredQuietly) {
  // The unknown member holds an object with an array inside, so the loader has to pass over nested
  // values too. This is not a failed load, hence no log line and no backup.
  StoreText("{\"Money\":9,\"SomethingNew\":{\"a\":[1,2]},\"Charm\":2}");
  platform::LogCapture log;
  LoadPlayerData::Load();
  EXPECT_EQ(Record().Money, 9);
  EXPECT_EQ(Record().Charm, 2.0f);
  EXPECT_TRUE(log.Lines().empty());
  EXPECT_FALSE(KeyValueStore::Current().HasKey("PlayerDataBackup"));
}

TEST_F(SaveLoadTest, CounterStoreOfUnequalArraysLoadsEmptyAndTheRestLoads) {
  StoreText(
      "{\"Money\":4,\"m_PlayerDataAchievement\":{\"Keys\":[\"SkillLearnTimes\",\"ConsultVictoryTimes\"],"
      "\"Values\":[\"10\"]},\"m_FollowerMaxLevel\":{\"Keys\":[\"OldMan\"],\"Values\":[\"4\"]}}");
  platform::LogCapture log;
  LoadPlayerData::Load();
  EXPECT_EQ(Record().Money, 4);
  // With two keys and one value it is not certain which key the "10" belongs to, so no pair is
  // taken, not even the first.
  EXPECT_TRUE(Record().m_PlayerDataAchievement.Dict().empty());
  // Values are stored as text; GetInt turns "4" into 4.
  EXPECT_EQ(Record().m_FollowerMaxLevel.GetInt("OldMan"), 4);
  EXPECT_TRUE(log.Contains("this.Keys.Length != this.Values.Length"));
  EXPECT_NE(KeyValueStore::Current().GetString("PlayerDataBackup").find("\"ConsultVictoryTimes\""),
            std::string::npos);
}

// The store file as another program sees it.
class SaveLoadFileTest : public SaveLoadTest {
 protected:
  void SetUp() override {
    SaveLoadTest::SetUp();
    // The process number and the test's name keep test programs that run at the same time out of
    // each other's folders.
    m_Dir = std::filesystem::temp_directory_path() /
            ("zantho-progress-" + std::to_string(::getpid()) + "-" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // A run that was stopped early may have left a folder of the same name, and its store file
    // would bring old data into the test.
    std::filesystem::remove_all(m_Dir);
    std::filesystem::create_directories(m_Dir);
  }
  // The reset closes the store file before its folder goes.
  void TearDown() override {
    SaveLoadTest::TearDown();
    std::filesystem::remove_all(m_Dir);
  }
  std::filesystem::path StoreFile() const { return m_Dir / "prefs.sqlite3"; }

  // Output of the sqlite3 command-line tool for a query on the store file.
  std::string QueryWithSqliteTool(const std::string& sql) const {
    // The shell gets the query inside double quotes, so the query may hold single quotes, as those
    // below do, but not double ones.
    const std::string command = "sqlite3 '" + StoreFile().string() + "' \"" + sql + "\"";
    FILE* pipe = ::popen(command.c_str(), "r");
    // No output looks like a query without a result, so the caller's comparison fails.
    if (pipe == nullptr) return {};
    // Read in pieces because a record can be longer than the buffer. The line end that the tool
    // adds is cut off, so that the result can be compared with the stored text.
    std::string output;
    std::array<char, 4096> buffer{};
    size_t n;
    while ((n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0) output.append(buffer.data(), n);
    ::pclose(pipe);
    while (!output.empty() && output.back() == '\n') output.pop_back();
    return output;
  }

  std::filesystem::path m_Dir;
};

TEST_F(SaveLoadFileTest, TheSqliteToolReadsTheSavedRecordWithItsMembersInOrder) {
  // From here on Current() is the store in this file, so this has to come before the save.
  ASSERT_TRUE(KeyValueStore::OpenFile(StoreFile()));
  Record().Money = 1234;
  Record().AddFollower(Follower("YoungMan", 2, 0.5f, 1));
  ASSERT_TRUE(LoadPlayerData::Save());
  // The tool is another process and sees just what has been committed, so this shows that Save
  // wrote through to the file.
  const std::string text = QueryWithSqliteTool("select value from prefs where key='PlayerData'");
  EXPECT_EQ(MemberNames(text), kMemberOrder) << text.substr(0, 200);
  EXPECT_NE(text.find("\"Money\":1234"), std::string::npos);
  EXPECT_EQ(text, SavedText());
}

TEST_F(SaveLoadFileTest, ABackupReachesTheFileAtOnceAndOutlivesTheNextSave) {
  ASSERT_TRUE(KeyValueStore::OpenFile(StoreFile()));
  StoreText("{\"Money\":3,");
  // Puts the cut-off record on disk, so that the store opened next reads it from the file.
  ASSERT_TRUE(KeyValueStore::Current().Save());
  ASSERT_TRUE(KeyValueStore::OpenFile(StoreFile()));
  LoadPlayerData::Load();
  // Asked before any further save: Load itself must have written the backup to the file.
  EXPECT_EQ(QueryWithSqliteTool("select value from prefs where key='PlayerDataBackup'"), "{\"Money\":3,");
  ASSERT_TRUE(LoadPlayerData::Save());
  ASSERT_TRUE(KeyValueStore::OpenFile(StoreFile()));
  EXPECT_EQ(KeyValueStore::Current().GetString("PlayerDataBackup"), "{\"Money\":3,");
  // The cut-off text has been replaced by a whole record, while the backup read above is
  // unchanged.
  EXPECT_EQ(MemberNames(KeyValueStore::Current().GetString("PlayerData")).size(), kMemberOrder.size());
}

TEST_F(SaveLoadFileTest, ARecordSurvivesReopeningTheStoreFile) {
  ASSERT_TRUE(KeyValueStore::OpenFile(StoreFile()));
  Record().Money = 88;
  Record().AddFollower(Follower("OldWoman", 4, 2.0f, 3));
  ASSERT_TRUE(LoadPlayerData::Save());
  // Opening the file again makes the store read from disk, and Restart then drops the record in
  // memory. Without both, the values could come from memory.
  ASSERT_TRUE(KeyValueStore::OpenFile(StoreFile()));
  Restart();
  EXPECT_EQ(Record().Money, 88);
  EXPECT_EQ(Record().SummarizeFollowerNumber("OldWoman", 4), 1);
  EXPECT_EQ(ZanthoStaticData::s_TempMaxFollowerID, 4);
}

}  // namespace
}  // namespace zantho
