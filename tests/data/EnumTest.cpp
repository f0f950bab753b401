/*
 * Pins down how stored text and numbers turn into enum values and back, including what each
 * converter answers for keys it doesn't know. A template walks a whole names table in both
 * directions, and the converter tests then check the fallbacks, which differ from one converter to
 * the next. The remaining tests fix the order of the customer kinds, a few constants with their
 * resettable URLs, and a list shuffle that leaves no element in place. The URL settings and the
 * random generator are process-wide, so the tests here set or reset them themselves.
 */
#include "data/CustomerKind.h"
#include "data/EnumConverters.h"
#include "data/EnumIntConverter.h"
#include "data/ListControl.h"
#include "data/ZanthoConstant.h"
#include "data/ZanthoSkill.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace zantho {
namespace {

// Every names table maps each name to a distinct value and back again.
template <NamedEnum E>
void ExpectRoundTrip() {
  // insert() reports false for a name already present, which is how a duplicate name is caught.
  std::set<std::string_view> names;
  for (const auto& entry : EnumNames<E>::s_Entries) {
    EXPECT_TRUE(names.insert(entry.m_Name).second) << entry.m_Name;
    // This also proves the values distinct: if two entries shared a value, EnumName could give
    // back just one of the two names and the other entry would fail.
    EXPECT_EQ(EnumName(entry.m_Value), entry.m_Name);
    EXPECT_EQ(EnumFromName<E>(entry.m_Name), entry.m_Value);
  }
}

// The enums are listed by hand, so a new names table is not checked until it gets a line here.
TEST(EnumNamesTest, EveryTableRoundTrips) {
  ExpectRoundTrip<SoapBoxStrategy>();
  ExpectRoundTrip<ZanthoPlayerDataAttribute>();
  ExpectRoundTrip<PlayerDataType>();
  ExpectRoundTrip<ZanthoSkill>();
  ExpectRoundTrip<CalanderActivity>();
  ExpectRoundTrip<CalanderDay>();
  ExpectRoundTrip<SystemLanguage>();
}

// These names are the keys that stored data uses, odd spellings included. Tidying one up would
// make existing keys unreadable.
TEST(EnumNamesTest, SkillKeysKeepTheirStoredSpellings) {
  EXPECT_EQ(EnumCount<ZanthoSkill>(), 23u);
  struct Case {
    int value;
    std::string_view name;
  };
  for (const Case c : {Case{0, "RapKing"}, Case{5, "YoungProtestor"}, Case{7, "FurtuneExpert"},
                       Case{12, "GenderExperter"}, Case{14, "GenerationProtestor"}, Case{22, "Comedian"}}) {
    EXPECT_EQ(EnumName(static_cast<ZanthoSkill>(c.value)), c.name);
  }
  // Lookup is exact: neither a respelt name nor one in another case finds a value.
  for (std::string_view corrected : {"FortuneExpert", "GenderExpert", "YoungProtester", "rapking"}) {
    EXPECT_FALSE(EnumFromName<ZanthoSkill>(corrected).has_value()) << corrected;
  }
}

// A value without an entry in the names table, such as 42, still gives readable text instead of an
// empty string.
TEST(EnumNamesTest, UnnamedValueIsWrittenAsItsNumber) {
  EXPECT_EQ(EnumToString(static_cast<SoapBoxStrategy>(42)), "42");
  EXPECT_EQ(EnumToString(CalanderDay::Overmorrow), "Overmorrow");
}

// Keys are matched without trimming, so "Rap " with a trailing space is as unknown as "rap" or an
// empty key.
TEST(ConverterTest, StrategyKeysAreCaseSensitiveAndUnknownGivesUndefined) {
  SoapBoxStrategyEnumConverter converter;
  struct Case {
    std::string_view key;
    SoapBoxStrategy expected;
  };
  for (const Case c : {Case{"Rap", SoapBoxStrategy::Rap}, Case{"Lesson", SoapBoxStrategy::Lesson},
                       Case{"Fortune", SoapBoxStrategy::Fortune}, Case{"Gender", SoapBoxStrategy::Gender},
                       Case{"Joke", SoapBoxStrategy::Joke}, Case{"rap", SoapBoxStrategy::Undefined},
                       Case{"Rap ", SoapBoxStrategy::Undefined}, Case{"", SoapBoxStrategy::Undefined}}) {
    EXPECT_EQ(converter.GetEnum(c.key), c.expected) << c.key;
  }
  EXPECT_EQ(converter.GetString(SoapBoxStrategy::Joke), "Joke");
}

// These helpers have no separate value for an unknown key: "Luck" comes back as Reaction and
// "Concert" as SemesterBegin, both ordinary values, so a caller can't detect a bad key from the
// result.
TEST(ConverterTest, AttributeAndActivityHelpersFallBackToZeroValue) {
  PlayerAttributeEnumHelper attributes;
  EXPECT_EQ(attributes.GetEnum("Convincing"), ZanthoPlayerDataAttribute::Convincing);
  EXPECT_EQ(attributes.GetEnum("Luck"), ZanthoPlayerDataAttribute::Reaction);
  CalanderActivityEnumHelper activities;
  EXPECT_EQ(activities.GetEnum("HikingActivity"), CalanderActivity::HikingActivity);
  EXPECT_EQ(activities.GetEnum("KpopSinger"), CalanderActivity::KpopSinger);
  EXPECT_EQ(activities.GetEnum("Concert"), CalanderActivity::SemesterBegin);
}

// The key for a language differs from its enumerator: ChineseTraditional is written
// TraditionalChinese. A language without a key gives an empty string, and a key that merely begins
// like a known one gives Unknown.
TEST(ConverterTest, LanguageKeys) {
  ZanthoLanguageKeys keys;
  EXPECT_EQ(keys.GetString(SystemLanguage::English), "English");
  EXPECT_EQ(keys.GetString(SystemLanguage::ChineseTraditional), "TraditionalChinese");
  EXPECT_EQ(keys.GetString(SystemLanguage::ChineseSimplified), "");
  EXPECT_EQ(keys.GetEnum("TraditionalChinese"), SystemLanguage::ChineseTraditional);
  EXPECT_EQ(keys.GetEnum("TraditionalChineseNetizen"), SystemLanguage::Unknown);
}

// Several codes for one value, as an old table that renumbered its kinds would have.
class LegacyStrategyCodes : public EnumIntConverter<SoapBoxStrategy> {
 public:
  // The test below never calls this itself, so the base class runs it on first use. An override
  // has to fill the map and set the flag.
  void DoInitialize() override {
    m_Converter = {{10, SoapBoxStrategy::Rap}, {20, SoapBoxStrategy::Lesson}, {30, SoapBoxStrategy::Rap}};
    m_IsInitialized = true;
  }
};

// Reading back is ambiguous when codes share a value: Rap has 10 and 30, and the highest key wins.
// A value without a code gives 0, so a table that uses 0 as a real code could not tell the two
// apart.
TEST(ConverterTest, IntConverterLooksUpAndReturnsLastKeyOfAValue) {
  LegacyStrategyCodes codes;
  EXPECT_EQ(codes.GetEnum(20), SoapBoxStrategy::Lesson);
  EXPECT_EQ(codes.GetEnum(99), SoapBoxStrategy::Undefined);
  EXPECT_EQ(codes.GetInteger(SoapBoxStrategy::Rap), 30);
  EXPECT_EQ(codes.GetInteger(SoapBoxStrategy::Joke), 0);
  EXPECT_EQ(codes.GetString(SoapBoxStrategy::Lesson), "Lesson");
}

TEST(CustomerKindTest, IndexOrderAndSex) {
  const std::vector<std::string_view> expected{"OldMan",     "OldWoman", "AdultMan",
                                               "AdultWoman", "YoungMan", "YoungWoman"};
  // A mismatch must stop the test here, because the loop below indexes expected by kind number.
  ASSERT_EQ(std::vector<std::string_view>(CustomerKind::CONST_Keys.begin(), CustomerKind::CONST_Keys.end()),
            expected);
  for (int i = 0; i < CustomerKind::CONST_Count; ++i) {
    EXPECT_EQ(CustomerKind::IndexOf(expected[i]), i);
    // Male and female kinds alternate, so the odd indexes 1, 3 and 5 are the female ones. A kind
    // inserted out of step breaks this.
    EXPECT_EQ(CustomerKind::IsFemale(expected[i]), i % 2 == 1) << expected[i];
  }
  // An unknown kind gives -1, which a caller must check before using the result as an index.
  EXPECT_EQ(CustomerKind::IndexOf("PoliceMen"), -1);
  EXPECT_FALSE(CustomerKind::IsFemale("PoliceMen"));
}

TEST(ZanthoConstantTest, RoomItemsAndSettings) {
  EXPECT_EQ(ZanthoConstant::CONST_RoomItemList.front(), "Ashcan");
  EXPECT_EQ(ZanthoConstant::CONST_RoomItemList[12], "Mobile_phone");
  EXPECT_EQ(ZanthoConstant::CONST_RoomItemList.back(), "Wad2");
  EXPECT_EQ(ZanthoConstant::CONST_Recognition_Can_Be_Collect, 70.0f);
  ZanthoConstant::SetServerURLDirectory("https://127.0.0.1:4000/");
  EXPECT_EQ(ZanthoConstant::ServerURLDirectory(), "https://127.0.0.1:4000/");
  // The override is process-wide; without this reset it would stay in force for later tests.
  ZanthoConstant::ResetURLDirectories();
  EXPECT_EQ(ZanthoConstant::ServerURLDirectory(), "https://localhost:3102/");
  // Only the ending is compared, which leaves the start of the path free to vary.
  EXPECT_TRUE(ZanthoConstant::AssetBundleURLDirectory().ends_with("/zantho/AssetBundles/"));
}

TEST(ListControlTest, ShuffleMovesEveryElement) {
  for (uint64_t seed = 1; seed <= 50; ++seed) {
    platform::Random::Seed(seed);
    std::vector<int> two{1, 2};
    ListControl::ShuffleList(two);
    // Two elements have a single arrangement in which both move, so the result is the same for
    // every seed.
    EXPECT_EQ(two, (std::vector<int>{2, 1}));

    std::vector<int> many{0, 1, 2, 3, 4, 5, 6};
    ListControl::ShuffleList(many);
    // Each value starts at the index equal to itself, so finding i at index i means an element
    // stayed where it was.
    for (int i = 0; i < static_cast<int>(many.size()); ++i) EXPECT_NE(many[i], i) << "seed " << seed;
    // Guards the other half of the promise: moving elements must not lose or duplicate any.
    EXPECT_TRUE(std::is_permutation(many.begin(), many.end(), std::vector<int>{0, 1, 2, 3, 4, 5, 6}.begin()));
  }
  // A single element has nowhere to go and an empty list has nothing to move; both must come back
  // unchanged.
  std::vector<int> one{7};
  std::vector<int> none;
  ListControl::ShuffleList(one);
  ListControl::ShuffleList(none);
  EXPECT_EQ(one, std::vector<int>{7});
  EXPECT_TRUE(none.empty());
}

}  // namespace
}  // namespace zantho
