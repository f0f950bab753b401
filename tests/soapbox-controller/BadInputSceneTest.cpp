// Broken content is logged and the session goes on without the missing part.

#include "SessionFixture.h"

namespace zantho::test {
namespace {

using BadInputSceneTest = SessionFixture;

TEST_F(BadInputSceneTest, AnEmptyStrategyListLeavesTheRowEmptyButTheRoundRuns) {
  // A downloaded list whose rows are all too short to be lines.
  ZanthoStaticData::s_PreloadedStrategyFileContent = "1\tToo.Short\n";
  Open();
  m_Harness.StepSeconds(5.1f);
  EXPECT_TRUE(Session().TalkStrategyPool().empty());
  EXPECT_TRUE(Session().ShownButtons().empty());
  EXPECT_FALSE(Present().empty());
  // The round lasts 70 seconds and the label rounds the rest up: after 5.1 seconds 64.9 are left,
  // shown as 65.
  EXPECT_EQ(LabelText("UIRoot/Header/TimeLabel"), "65");
}

TEST_F(BadInputSceneTest, AKindWithoutAModelIsLoggedAndNobodyOfItArrives) {
  std::vector<SoapBoxCustomerData>& kinds = ZanthoStaticData::TryGetCustomerTemplate();
  ASSERT_FALSE(kinds.empty());
  // Renames every kind, so whichever one is chosen to arrive has no model.
  for (SoapBoxCustomerData& kind : kinds) kind.PrefabName = "Ghost";
  Open();
  m_Harness.StepSeconds(3.1f);
  EXPECT_TRUE(m_Harness.Log().Contains("InitializeCustomer() null == customerModelPrefab=Ghost"));
  EXPECT_TRUE(m_Harness.Log().Contains("TryReadCustomerResponseResourceLoad() load fail"));
  EXPECT_TRUE(Session().Customers().empty());
  EXPECT_EQ(LabelText("UIRoot/Header/TimeLabel"), "67");
}

TEST_F(BadInputSceneTest, AKindWithoutResponsesKeepsWhatAnEarlierSessionRead) {
  Open();
  // The reference is used again after the second Open, so this test relies on the templates
  // staying in place between sessions.
  const SoapBoxCustomerData& oldMan = ZanthoStaticData::TryGetCustomerTemplate().at(0);
  ASSERT_EQ(oldMan.PrefabName, "OldMan");
  const size_t read = oldMan.m_ResponseMaps->size();
  ASSERT_GT(read, 0u);
  ZanthoStaticData::s_PreloadedCustomerResponses["OldMan"] = "";
  // Cleared so that the message found below can only come from the second Open.
  m_Harness.Log().Clear();
  Open();
  EXPECT_TRUE(m_Harness.Log().Contains("TryReadCustomerResponseResourceLoad() load fail"));
  EXPECT_EQ(oldMan.m_ResponseMaps->size(), read);
}

TEST_F(BadInputSceneTest, AMissingStandingSpotParentIsLogged) {
  // The scene is loaded directly, without Open, so that the parent can be renamed before the first
  // step, when the session looks for it.
  ASSERT_TRUE(m_Harness.LoadScene("SoapBox"));
  m_Harness.Find("World/StandingSpots")->SetName("Elsewhere");
  m_Harness.Step();
  EXPECT_TRUE(m_Harness.Log().Contains("null == m_CustomerPositionParent"));
  // Without spots the limit is zero, so nobody arrives, yet the clock goes on.
  EXPECT_EQ(Session().CustomerUpperLimit(), 0);
  m_Harness.StepSeconds(2.1f);
  EXPECT_TRUE(Present().empty());
  EXPECT_EQ(LabelText("UIRoot/Header/TimeLabel"), "68");
}

}  // namespace
}  // namespace zantho::test
