// A language control after the questionnaire: the netizen variant for a player who earned
// it, the plain language otherwise, and the choice stored as the toolkit's "Language".

#include "onboarding/CheckNetizenSetLocalization.h"
#include "platform/backends/headless/SceneHarness.h"
#include "platform/services/KeyValueStore.h"
#include "platform/widgets/Localization.h"

#include <gtest/gtest.h>
#include <optional>
#include <ostream>

namespace zantho {
namespace {

struct NetizenCase {
  const char* name;
  const char* key;
  std::optional<int> flag;
  const char* selected;
};

void PrintTo(const NetizenCase& c, std::ostream* out) { *out << c.name; }

class CheckNetizenSetTest : public ::testing::TestWithParam<NetizenCase> {
 protected:
  void SetUp() override {
    platform::KeyValueStore::OpenInMemory();
    platform::Localization::Reset();
  }
  void TearDown() override {
    platform::Localization::Reset();
    platform::KeyValueStore::OpenInMemory();
  }
  platform::SceneHarness m_Harness;
};

TEST_P(CheckNetizenSetTest, SelectsTheLanguageItsFlagEarns) {
  const NetizenCase& c = GetParam();
  platform::KeyValueStore::Current().SetString("Language", "TraditionalChinese");
  if (c.flag) platform::KeyValueStore::Current().SetInt("NetizenLanguage", *c.flag);
  auto& control = platform::GameObject::Create("LanguageButton").AddComponent<CheckNetizenSetLocalization>();
  control.SetLanguageKey(c.key);
  // As a control's click binding calls it.
  ASSERT_EQ(control.GetGameObject().SendMessage("CheckNetizenSet"), 1);
  EXPECT_EQ(platform::Localization::Language(), c.selected);
  EXPECT_EQ(platform::KeyValueStore::Current().GetString("Language"), c.selected);
}

INSTANTIATE_TEST_SUITE_P(
    Controls, CheckNetizenSetTest,
    ::testing::Values(NetizenCase{"AfterAPerfectQuestionnaire", "TraditionalChinese", 1,
                                  "TraditionalChineseNetizen"},
                      NetizenCase{"WithoutTheFlag", "TraditionalChinese", std::nullopt, "TraditionalChinese"},
                      NetizenCase{"WithTheFlagCleared", "TraditionalChinese", 0, "TraditionalChinese"},
                      // English has no netizen variant: the flag leaves it as it is.
                      NetizenCase{"EnglishWithTheFlag", "English", 1, "English"}),
    [](const ::testing::TestParamInfo<NetizenCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zantho
