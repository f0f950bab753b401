// The tables that ship with the game read cleanly and fit what the code relies on.

#include "data/CustomerKind.h"
#include "data/SoapBoxCustomerData.h"
#include "data/ZanthoSkill.h"
#include "data/ZanthoSkillSetting.h"
#include "data/ZanthoStudySetting.h"
#include "platform/services/Log.h"
#include "platform/services/Resources.h"
#include "platform/widgets/LocalizationTable.h"

#include <gtest/gtest.h>
#include <optional>
#include <set>

namespace zantho {
namespace {

// The log capture is a member, so it is in place before SetUp and still there in TearDown: a
// loader that returns true but logs a warning fails its test all the same.
class ShippedTablesTest : public ::testing::Test {
 protected:
  void SetUp() override { platform::Resources::SetRoot(ZANTHO_SHIPPED_RESOURCES); }
  // Every key a table names must have its text, or the player would read the key.
  static void ExpectText(std::string_view key) {
    // Parsed on the first call and then kept for the whole process, so that call must come after
    // SetUp has set the root. A failed load is kept too, as nullopt.
    static const std::optional<platform::LocalizationTable> table = [] {
      std::string error;
      const auto text = platform::Resources::LoadText("Localization");
      return text ? platform::LocalizationTable::FromCsv(*text, error) : std::nullopt;
    }();
    // Returns from this helper only; the calling test goes on.
    ASSERT_TRUE(table.has_value());
    EXPECT_TRUE(table->HasKey(key)) << "no text for " << key;
  }
  void TearDown() override {
    EXPECT_EQ(m_Log.Count(platform::LogLevel::Warning) + m_Log.Count(platform::LogLevel::Error), 0);
  }
  platform::LogCapture m_Log;
};

TEST_F(ShippedTablesTest, TemplatesListTheSixKindsInIndexOrder) {
  std::vector<SoapBoxCustomerData> list;
  ASSERT_TRUE(SoapBoxCustomerData::LoadCustomerTemplate(list));
  // Fatal, as the loop below indexes the list up to CONST_Count.
  ASSERT_EQ(list.size(), static_cast<size_t>(CustomerKind::CONST_Count));
  for (int i = 0; i < CustomerKind::CONST_Count; ++i) {
    const SoapBoxCustomerData& kind = list[i];
    EXPECT_EQ(kind.PrefabName, CustomerKind::CONST_Keys[i]);
    EXPECT_GT(kind.Cash, 0) << kind.PrefabName;
    const RoleAttribute& role = kind.m_RoleAttribute;
    EXPECT_EQ(role.Female, CustomerKind::IsFemale(kind.PrefabName) ? 1 : 0) << kind.PrefabName;
    // With Female fixed just above, a sum of 1 fixes Male as its opposite.
    EXPECT_EQ(role.Male + role.Female, 1) << kind.PrefabName;
    EXPECT_EQ(role.Old + role.Adult + role.Young, 1) << kind.PrefabName;
    // Kinds 0 and 1 are old and those from 4 on are young. For 2 and 3 both flags are 0, so the
    // age sum of 1 makes them adult.
    EXPECT_EQ(role.Old, i < 2 ? 1 : 0) << kind.PrefabName;
    EXPECT_EQ(role.Young, i >= 4 ? 1 : 0) << kind.PrefabName;
    EXPECT_GT(kind.m_DialogStrings.size(), 1u) << kind.PrefabName;
    ExpectText(kind.CustomerDisplayName);
    ExpectText(kind.Description);
    for (const std::string& remark : kind.m_DialogStrings) ExpectText(remark);
  }
}

TEST_F(ShippedTablesTest, EverySkillIsInTheTableAndUsableWithinASession) {
  ZanthoSkillTable table;
  ASSERT_TRUE(ZanthoSkillSetting::InitializeSkillSetting(table));
  // The same size here and every name found below mean that the table holds no key the enum lacks.
  EXPECT_EQ(table.size(), EnumCount<ZanthoSkill>());
  for (const auto& entry : EnumNames<ZanthoSkill>::s_Entries) {
    const auto found = table.find(entry.m_Name);
    ASSERT_NE(found, table.end()) << entry.m_Name;
    const ZanthoSkillSetting& skill = found->second;
    EXPECT_GT(skill.ElapsedTime, 0.0f) << skill.SkillKey;
    // A skill must cool down well inside the basic session to be of use.
    EXPECT_LT(skill.CooldownTime, ZanthoConstant::CONST_SoapBoxBasicRoundSec) << skill.SkillKey;
    ASSERT_EQ(skill.Conditions.size(), static_cast<size_t>(CustomerKind::CONST_Count)) << skill.SkillKey;
    // Adds up what the skill asks for: EitherCondition plus the count for each kind. Single counts
    // may be 0, but if EitherCondition and all the counts are 0, the sum is 0 and the check fails.
    int needed = skill.EitherCondition;
    for (std::string_view kind : CustomerKind::CONST_Keys) {
      // Checked first because at() throws on a missing key.
      ASSERT_TRUE(skill.Conditions.contains(kind)) << skill.SkillKey << " " << kind;
      needed += skill.Conditions.at(std::string(kind));
    }
    EXPECT_GT(needed, 0) << skill.SkillKey << " costs nothing";
    ExpectText(skill.DisplayName);
    ExpectText(skill.Description);
  }
}

TEST_F(ShippedTablesTest, StudyItemsCoverEveryAttribute) {
  std::vector<ZanthoStudySetting> list;
  ASSERT_TRUE(ZanthoStudySetting::InitializeStudySetting(list));
  EXPECT_GE(list.size(), 12u);
  std::set<std::string> keys;
  std::array<int, CONST_PlayerAttributeCount> total{};
  for (const ZanthoStudySetting& item : list) {
    // insert gives false in second for a key seen before, so duplicates show here.
    EXPECT_TRUE(keys.insert(item.StudyKey).second) << item.StudyKey;
    EXPECT_GT(item.Price, 0) << item.StudyKey;
    ExpectText(item.DisplayName);
    ExpectText(item.Description);
    int gain = 0;
    for (int i = 0; i < CONST_PlayerAttributeCount; ++i) {
      EXPECT_GE(item.Data[i], 0) << item.StudyKey;
      total[i] += item.Data[i];
      gain += item.Data[i];
    }
    EXPECT_GT(gain, 0) << item.StudyKey;
    // The first limit is 10; no single item may jump past it.
    EXPECT_LE(gain, static_cast<int>(ZanthoConstant::CONST_AttributeLimitInit)) << item.StudyKey;
  }
  for (int i = 0; i < CONST_PlayerAttributeCount; ++i) EXPECT_GT(total[i], 0) << "attribute " << i;
}

}  // namespace
}  // namespace zantho
