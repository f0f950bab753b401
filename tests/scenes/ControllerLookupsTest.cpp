// Every object a scene's controllers look up when they start is in the real scene: a
// renamed or moved object fails here, not only in a log line of the running game.

#include "SessionFixture.h"

#include "platform/services/Device.h"

#include <string>

namespace zantho::test {
namespace {

struct RealScene {
  const char* name;
  // Scenes after the entry one find the content loader it leaves behind.
  bool afterEntry;
};
void PrintTo(const RealScene& scene, std::ostream* out) { *out << scene.name; }

class ControllerLookupsTest : public SessionTest, public ::testing::WithParamInterface<RealScene> {};

TEST_P(ControllerLookupsTest, EveryObjectLookedUpAtSetUpIsThere) {
  m_Harness = std::make_unique<platform::SceneHarness>();
  // Start-up runs on the shipped content; no request leaves the machine.
  platform::Device::SetOffline(true);
  if (GetParam().afterEntry) ZanthoStaticData::GetABFetcher();
  ASSERT_TRUE(m_Harness->LoadScene(GetParam().name));
  m_Harness->Step(3);
  std::vector<std::string> misses;
  for (const platform::LogLine& line : m_Harness->Log().Lines()) {
    // SceneFind's lookups and the controllers' own checks both say "null == <what>".
    if (line.level == platform::LogLevel::Error || line.text.find("null ==") != std::string::npos)
      misses.push_back(line.text);
  }
  EXPECT_TRUE(misses.empty()) << ::testing::PrintToString(misses);
}

INSTANTIATE_TEST_SUITE_P(RealScenes, ControllerLookupsTest,
                         ::testing::Values(RealScene{"Entry", false}, RealScene{"Download", true},
                                           RealScene{"Title", true}, RealScene{"SoapBox", true},
                                           RealScene{"Tutorial", true}, RealScene{"Room", true},
                                           RealScene{"Consult", true}, RealScene{"StrategyExamination", true},
                                           RealScene{"TarnwickCrossAdvertisement", false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zantho::test
