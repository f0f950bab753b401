/*
 * Exercises the process-wide Localization calls on top of the table: lookup, language choice,
 * change handlers and replacing the table. The language lives in the KeyValueStore under
 * "Language", so a lookup depends on both the loaded table and the store. Both are shared by the
 * whole process, which is why the fixture resets them around each test and loads its own small
 * table. Handlers added to OnLocalize run when the language or the table really changes.
 */
#include "platform/core/ProcessState.h"
#include "platform/services/KeyValueStore.h"
#include "platform/services/Log.h"
#include "platform/time/EngineResets.h"
#include "platform/widgets/Localization.h"
#include "platform/widgets/WidgetRegistration.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

// Room.Rent has a comma inside quotes and no third text, which the missing-text case relies on.
constexpr std::string_view CONST_Fixture =
    "KEY,English,TraditionalChinese,TraditionalChineseNetizen\n"
    "Title.Start,Start,\xE9\x96\x8B\xE5\xA7\x8B,\xE9\x96\x8B\xE5\xB9\xB9\n"
    "Room.Rent,\"Pay (money), now\",\xE4\xBB\x98\n";

class LocalizationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterEngineResets();
    RegisterWidgetComponents();
    ProcessState::ResetAll();
    // Loaded after the reset, which would otherwise drop it; a failed ASSERT here skips the test
    // body.
    ASSERT_TRUE(Localization::LoadCsv(CONST_Fixture));
  }
  void TearDown() override { ProcessState::ResetAll(); }
};

TEST_F(LocalizationTest, TextByKeyInTheStoredLanguage) {
  EXPECT_EQ(Localization::Language(), "TraditionalChinese");
  EXPECT_EQ(Localization::Get("Title.Start"), "\xE9\x96\x8B\xE5\xA7\x8B");
  // Written straight to the store, past SetLanguage: the next Get must already use it.
  KeyValueStore::Current().SetString("Language", "English");
  EXPECT_EQ(Localization::Get("Room.Rent"), "Pay (money), now");
}

TEST_F(LocalizationTest, MissingKeyGivesTheKeyAndIsLoggedOnce) {
  LogCapture log;
  EXPECT_EQ(Localization::Get("No.Such.Key"), "No.Such.Key");
  EXPECT_EQ(Localization::Get("No.Such.Key"), "No.Such.Key");
  // Two lookups of the same missing key give one warning, so a label that asks again and again
  // does not flood the log.
  EXPECT_EQ(log.Count(LogLevel::Warning), 1);
  EXPECT_TRUE(log.Contains("Localization key not found: No.Such.Key (TraditionalChinese)"));
  EXPECT_FALSE(Localization::Exists("No.Such.Key"));
  EXPECT_TRUE(Localization::Exists("Title.Start"));
  // A row without a text in the language counts as missing there.
  ASSERT_TRUE(Localization::SetLanguage("TraditionalChineseNetizen"));
  EXPECT_EQ(Localization::Get("Room.Rent"), "Room.Rent");
}

TEST_F(LocalizationTest, SetLanguageStoresItAndNotifiesOnChangeOnly) {
  int calls = 0;
  Localization::OnLocalize().Add([&] { ++calls; });
  EXPECT_FALSE(KeyValueStore::Current().HasKey("Language"));
  // Nothing is stored yet and this is already the default, so the call writes the key but notifies
  // nobody.
  EXPECT_TRUE(Localization::SetLanguage("TraditionalChinese"));
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(KeyValueStore::Current().GetString("Language"), "TraditionalChinese");
  EXPECT_TRUE(Localization::SetLanguage("English"));
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(Localization::Get("Title.Start"), "Start");
  LogCapture log;
  EXPECT_FALSE(Localization::SetLanguage("Klingon"));
  EXPECT_EQ(Localization::Language(), "English");
  EXPECT_TRUE(log.Contains("Localization::SetLanguage() no such language Klingon"));
}

TEST_F(LocalizationTest, AHandlerMayRemoveItselfWhileTheListIsCalled) {
  int once = 0;
  int always = 0;
  // The handler captures the id by reference because Add returns it only after the lambda is made.
  HandlerId self = 0;
  self = Localization::OnLocalize().Add([&] {
    ++once;
    Localization::OnLocalize().Remove(self);
  });
  Localization::OnLocalize().Add([&] { ++always; });
  Localization::SetLanguage("English");
  Localization::SetLanguage("TraditionalChinese");
  EXPECT_EQ(once, 1);
  // Both changes reach the second handler, so the removal during the first round must not skip it.
  EXPECT_EQ(always, 2);
}

TEST_F(LocalizationTest, ABadTableKeepsTheOldOneAndAGoodOneNotifies) {
  int calls = 0;
  Localization::OnLocalize().Add([&] { ++calls; });
  LogCapture log;
  EXPECT_FALSE(Localization::LoadCsv("KEY,English\nTitle.Start,\"open"));
  EXPECT_TRUE(log.Contains("Localization::LoadCsv() a quoted text is not closed"));
  EXPECT_EQ(Localization::Get("Title.Start"), "\xE9\x96\x8B\xE5\xA7\x8B");
  EXPECT_EQ(calls, 0);
  EXPECT_TRUE(Localization::LoadCsv("KEY,TraditionalChinese\nTitle.Start,new\n"));
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(Localization::Get("Title.Start"), "new");
}

TEST(LocalizationShippedTest, FirstLookupLoadsTheShippedTable) {
  // No LoadCsv here: after Reset the call to Table() has to load by itself. The second Reset keeps
  // that table from later tests.
  KeyValueStore::OpenInMemory();
  Localization::Reset();
  EXPECT_EQ(Localization::Table().Languages(),
            (std::vector<std::string>{"English", "TraditionalChinese", "TraditionalChineseNetizen"}));
  Localization::Reset();
}

}  // namespace
}  // namespace platform
