/*
 * Checks random numbers, JSON records, resource lookup and log capture. A record names its members
 * once, in a Members template that hands each name and reference to a visitor, and both writing
 * and reading work from that list. Random and Resources keep process-wide state, so the random
 * tests seed the generator first and the tests that change the resource root put it back at the
 * end.
 */
#include "platform/services/Json.h"
#include "platform/services/Log.h"
#include "platform/services/Random.h"
#include "platform/services/Resources.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <set>

namespace platform {
namespace {

// With 2000 draws over the five values -2 to 2, missing one is practically impossible, so a set of
// five shows that both -2 and 2 can come up. An empty or reversed range yields its first argument:
// (9, 2) gives 9.
TEST(RandomTest, IntegerRangeExcludesTopAndDegenerateRangeGivesA) {
  Random::Seed(42);
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) {
    const int v = Random::Range(-2, 3);
    ASSERT_GE(v, -2);
    ASSERT_LT(v, 3);
    seen.insert(v);
  }
  EXPECT_EQ(seen.size(), 5u);
  EXPECT_EQ(Random::Range(4, 4), 4);
  EXPECT_EQ(Random::Range(9, 2), 9);
}

// Unlike the integer overload, the float one may return its upper end, hence ASSERT_LE.
TEST(RandomTest, RealRangeStaysInsideBothEnds) {
  Random::Seed(1);
  for (int i = 0; i < 2000; ++i) {
    const float v = Random::Range(0.5f, 1.5f);
    ASSERT_GE(v, 0.5f);
    ASSERT_LE(v, 1.5f);
  }
  EXPECT_EQ(Random::Range(2.0f, 2.0f), 2.0f);
}

TEST(RandomTest, SameSeedSameSequence) {
  Random::Seed(7);
  std::vector<int> first;
  for (int i = 0; i < 10; ++i) first.push_back(Random::Range(0, 1000));
  Random::Seed(7);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(Random::Range(0, 1000), first[i]);
}

struct Pair {
  std::string Key;
  int Number = 0;
  template <class V>
  void Members(V&& v) {
    v("Key", Key);
    v("Number", Number);
  }
};

// The initial values matter to the reading test, which expects them back wherever the JSON offers
// nothing usable. The order of the calls in Members is the order in the written text.
struct Sample {
  float Reaction = 1.0f;
  int Money = 10;
  bool Flag = false;
  std::string Name = "default";
  std::vector<std::string> Names;
  std::vector<Pair> Pairs;
  template <class V>
  void Members(V&& v) {
    v("Reaction", Reaction);
    v("Money", Money);
    v("Flag", Flag);
    v("Name", Name);
    v("Names", Names);
    v("Pairs", Pairs);
  }
};

TEST(JsonRecordTest, WritesMembersInDeclarationOrderWithoutWhiteSpace) {
  Sample s;
  // 0.1f must be written in its shortest form; widened to double it would come out as
  // 0.10000000149011612.
  s.Reaction = 0.1f;
  s.Pairs.push_back({"Book", 2});
  EXPECT_EQ(
      ToJsonText(s),
      R"({"Reaction":0.1,"Money":10,"Flag":false,"Name":"default","Names":[],"Pairs":[{"Key":"Book","Number":2}]})");
}

TEST(JsonRecordTest, ReadingKeepsDefaultsForAbsentAndMistypedMembersAndIgnoresUnknownOnes) {
  const auto json = ParseJson(R"({"Money":"lots","Flag":true,"Unknown":[1,2],"Pairs":[{"Key":"A"}]})");
  ASSERT_TRUE(json.has_value());
  Sample s;
  std::vector<std::string> problems;
  // A mistyped member does not fail the whole record: the call returns true and only "Money" is
  // listed as a problem. Absent and unknown members are not listed at all.
  ASSERT_TRUE(FromJson(*json, s, &problems));
  EXPECT_EQ(s.Money, 10);
  EXPECT_TRUE(s.Flag);
  EXPECT_EQ(s.Name, "default");
  ASSERT_EQ(s.Pairs.size(), 1u);
  EXPECT_EQ(s.Pairs[0].Key, "A");
  EXPECT_EQ(s.Pairs[0].Number, 0);
  EXPECT_EQ(problems, std::vector<std::string>{"Money"});
}

TEST(JsonRecordTest, NumbersOutsideAnIntegerMemberAreRefused) {
  struct Case {
    const char* json;
    bool accepted;
    int expected;
  };
  // Fractions are cut towards zero, so 2.9 gives 2. 4294967296 is 2^32, which a plain narrowing
  // would turn into 0, and -2147483649 is one below the lowest int. A quoted "7" is text and is
  // not converted.
  const Case cases[] = {
      {"12", true, 12},           {"-3", true, -3},
      {"2.9", true, 2},           {"1e20", false, 10},
      {"-1e20", false, 10},       {"4294967296", false, 10},
      {"-2147483649", false, 10}, {"2147483647", true, 2147483647},
      {"\"7\"", false, 10},
  };
  for (const Case& c : cases) {
    // Starting from 10 shows that a refused number leaves the variable as it was.
    int value = 10;
    EXPECT_EQ(FromJson(*ParseJson(c.json), value), c.accepted) << c.json;
    EXPECT_EQ(value, c.expected) << c.json;
  }
  int64_t wide = 1;
  EXPECT_FALSE(FromJson(*ParseJson("9.3e18"), wide));  // 2^63 and above do not fit
  // As a double this is exactly -2^63, the lowest int64_t, so it is accepted although +2^63 would
  // not fit.
  EXPECT_TRUE(FromJson(*ParseJson("-9.2233720368547758e18"), wide));
  EXPECT_EQ(wide, INT64_MIN);
  unsigned small = 5;
  // Converted without a check, -1 would wrap to the largest unsigned value.
  EXPECT_FALSE(FromJson(*ParseJson("-1"), small));
  EXPECT_EQ(small, 5u);
}

TEST(JsonRecordTest, TextThatIsNotUtf8IsWrittenWithReplacementCharacters) {
  // E9 is é in Latin-1 but an unfinished sequence in UTF-8. It is replaced by EF BF BD, the
  // encoding of U+FFFD, so the output can be parsed again.
  Pair p{std::string("caf\xE9"), 1};
  const std::string text = ToJsonText(p);
  EXPECT_EQ(text, "{\"Key\":\"caf\xEF\xBF\xBD\",\"Number\":1}");
  EXPECT_TRUE(ParseJson(text).has_value());
}

TEST(JsonRecordTest, TruncatedDocumentIsReportedNotThrown) {
  std::string error;
  EXPECT_FALSE(ParseJson(R"({"Money":1,"Na)", &error).has_value());
  EXPECT_FALSE(error.empty());
  EXPECT_FALSE(ParseJson("").has_value());
}

TEST(ResourcesTest, FindsTextByPathWithoutExtensionAndRefusesEscapes) {
  const auto dir = std::filesystem::temp_directory_path() / ("zantho-res-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir / "Sub");
  // The temporary stream closes at the end of the statement, so the file is complete before
  // LoadText reads it.
  std::ofstream(dir / "Sub" / "Table.tsv") << "a\tb\n";
  const auto saved = Resources::Root();
  Resources::SetRoot(dir);
  EXPECT_EQ(Resources::LoadText("Sub/Table"), std::optional<std::string>("a\tb\n"));
  EXPECT_FALSE(Resources::LoadText("Sub/Missing").has_value());
  // Paths that climb out with ".." or start at "/" give an empty result, just like a missing file.
  EXPECT_FALSE(Resources::LoadText("../etc/passwd").has_value());
  EXPECT_FALSE(Resources::LoadText("/etc/passwd").has_value());
  Resources::SetRoot(saved);
  std::filesystem::remove_all(dir);
}

TEST(ResourcesTest, TheTestsRootIsSearchedAfterTheRoot) {
  // Test programs add tests/resources (tests/support/TestMain.cpp); the game adds nothing.
  ASSERT_EQ(Resources::Roots().size(), 2u);
  const std::filesystem::path testRoot = Resources::Roots()[1];
  const auto onlyInTests = Resources::FindFile("materials/TestShared.material.json");
  ASSERT_TRUE(onlyInTests.has_value());
  EXPECT_EQ(*onlyInTests, testRoot / "materials" / "TestShared.material.json");
  EXPECT_FALSE(Resources::FindFile("../materials/TestShared.material.json").has_value());

  // A file both roots hold comes from the root.
  const auto dir = std::filesystem::temp_directory_path() / ("zantho-roots-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir / "materials");
  std::ofstream(dir / "materials" / "TestShared.material.json") << "{}";
  const auto saved = Resources::Root();
  // SetRoot replaces the first root only; the tests' root stays second, so both now hold this file
  // and the first must win.
  Resources::SetRoot(dir);
  EXPECT_EQ(Resources::FindFile("materials/TestShared.material.json"),
            dir / "materials" / "TestShared.material.json");
  // Only the last extension is left off: "TestShared.material" finds TestShared.material.json.
  EXPECT_EQ(Resources::LoadText("materials/TestShared.material"), std::optional<std::string>("{}"));
  Resources::SetRoot(saved);
  std::filesystem::remove_all(dir);
}

TEST(LogTest, CaptureSeesExactLinesAndLevels) {
  LogCapture capture;
  Log::Info("null == moneyValue");
  Log::Error("InitializeCustomerTemplate() load fail");
  EXPECT_TRUE(capture.Contains("null == moneyValue"));
  EXPECT_TRUE(capture.ContainsPrefix("InitializeCustomerTemplate()"));
  EXPECT_EQ(capture.Count(LogLevel::Error), 1);
  ASSERT_EQ(capture.Lines().size(), 2u);
  EXPECT_EQ(capture.Lines()[0], (LogLine{LogLevel::Info, "null == moneyValue"}));
  // ParseLogLevel returns success and hands the level back through its second argument, so the
  // level is read only after a true result.
  LogLevel level;
  EXPECT_TRUE(ParseLogLevel("Warning", level));
  EXPECT_EQ(level, LogLevel::Warning);
  EXPECT_FALSE(ParseLogLevel("loud", level));
}

}  // namespace
}  // namespace platform
