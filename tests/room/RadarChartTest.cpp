// The radar chart: five axes from straight up clockwise, one triangle per axis, each end
// pulled in by its ratio; drawn only over a fully shown panel.

#include "platform/world/Mesh.h"
#include "room/PlayerDataMeshGenerator.h"
#include "tests/room/StudyFixture.h"

#include <array>
#include <cmath>

namespace zantho::test {
namespace {

using RadarChartTest = StudyFixture;

// The axis ends at length 5: Reaction at 18 degrees, then 72 degrees clockwise each, so that
// Convincing points straight up.
const std::array<glm::vec3, 5> CONST_Ends{
    glm::vec3{4.75528f, 1.54508f, 0.0f}, glm::vec3{2.93893f, -4.04508f, 0.0f},
    glm::vec3{-2.93893f, -4.04508f, 0.0f}, glm::vec3{-4.75528f, 1.54508f, 0.0f}, glm::vec3{0.0f, 5.0f, 0.0f}};

// Compares by component with a slack of 1e-4, since the expected ends are written to five decimals
// and would not match computed sines and cosines exactly.
void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, const std::string& what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
  EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
}

// The mesh drawn: triangle i is the centre, end i and end i + 1, each end times its ratio.
void ExpectFans(const PlayerDataMeshGenerator& radar, const std::array<float, 5>& ratios) {
  const platform::GameObject* object = radar.CurrentMeshTarget();
  // A failed ASSERT in here leaves this helper alone; the calling test runs on to its next line.
  ASSERT_NE(object, nullptr);
  EXPECT_EQ(object->Name(), "Mesh");
  EXPECT_EQ(object->Parent(), &radar.GetGameObject());
  EXPECT_EQ(object->GetTransform().LocalPosition(), glm::vec3(0.0f));
  const auto* filter = object->GetComponent<platform::MeshFilter>();
  ASSERT_NE(filter, nullptr);
  ASSERT_NE(object->GetComponent<platform::MeshRenderer>(), nullptr);
  const platform::Mesh& mesh = *filter->GetMesh();
  // Five triangles of three corners give 15 vertices. The centre and the shared ends are repeated
  // for each triangle, so the indices checked below simply count from 0 to 14.
  ASSERT_EQ(mesh.Vertices().size(), 15u);
  ASSERT_EQ(mesh.Triangles().size(), 15u);
  for (std::size_t i = 0; i < 5; ++i) {
    // The last triangle closes the chart: for i = 4, next is 0, so it spans Convincing and
    // Reaction.
    const std::size_t next = (i + 1) % 5;
    const std::string what = "triangle " + std::to_string(i);
    ExpectNear(mesh.Vertices()[3 * i], glm::vec3(0.0f), what);
    // With ratios {0.1, 1.0, ...} triangle 0 runs from the centre to (0.4755, 0.1545), a tenth of
    // its axis, and then to the full end (2.9389, -4.0451).
    ExpectNear(mesh.Vertices()[3 * i + 1], CONST_Ends[i] * ratios[i], what);
    ExpectNear(mesh.Vertices()[3 * i + 2], CONST_Ends[next] * ratios[next], what);
    for (std::size_t k = 0; k < 3; ++k) EXPECT_EQ(mesh.Triangles()[3 * i + k], static_cast<int>(3 * i + k));
  }
}

TEST_F(RadarChartTest, TheAxesStartAt18DegreesAndRunClockwise) {
  OpenRoom();
  const auto* radar = m_Harness.Get<PlayerDataMeshGenerator>(CONST_RadarParent);
  ASSERT_NE(radar, nullptr);
  ASSERT_EQ(radar->EndPoints().size(), 5u);
  for (std::size_t i = 0; i < 5; ++i)
    ExpectNear(radar->EndPoints()[i], CONST_Ends[i], "axis " + std::to_string(i));
  // Before anything is drawn the ratios stand at 1, so the end points above are the unscaled axes.
  EXPECT_EQ(radar->Ratios(), std::vector<float>(5, 1.0f));
  EXPECT_EQ(radar->CurrentMeshTarget(), nullptr);
  EXPECT_FALSE(radar->PlayerDataCamera()->Enabled()) << "nothing is drawn over the room";
}

TEST_F(RadarChartTest, AStudyItemsGainsAreHalfAnAxisAPointAndATenthWithout) {
  SeedStock({{"Encyclopedia", 1}, {"CharismaSeminar", 1}});
  OpenRoom();
  OpenStudy();
  auto* radar = m_Harness.Get<PlayerDataMeshGenerator>(CONST_RadarParent);
  EXPECT_EQ(radar->CurrentMeshTarget(), nullptr) << "the study panel opens with an empty chart";
  Select("Encyclopedia");  // Thoughtfulness +2, Reasoning +3
  // Two points give 2 * 0.5 = 1.0 and three give 1.5, past the axis end. The 0.1 stands in for a
  // gain of zero and is not added to the others.
  ExpectFans(*radar, {0.1f, 1.0f, 0.1f, 1.5f, 0.1f});
  const platform::GameObject* first = radar->CurrentMeshTarget();
  Select("CharismaSeminar");  // Charm +3, Convincing +2
  ExpectFans(*radar, {0.1f, 0.1f, 1.5f, 0.1f, 1.0f});
  m_Harness.Step();
  EXPECT_EQ(m_Harness.Find(CONST_RadarParent)->Children().size(), 1u) << "the earlier mesh is gone";
  // The old pointer is compared and not followed, as its object has been replaced by now.
  EXPECT_NE(radar->CurrentMeshTarget(), first);
  EXPECT_TRUE(radar->PlayerDataCamera()->Enabled());
}

TEST_F(RadarChartTest, ThePlayersChartIsBuiltFromTheAttributeRatios) {
  Player().Reaction = 20.0f;
  Player().Convincing = 10.0f;
  OpenRoom();
  ASSERT_TRUE(m_Harness.Press(CONST_Wardrobe));
  // Here the 0.1 is a base that is added: 20 gives 1.0 + 0.1 and 10 gives 0.5 + 0.1, while the
  // attributes not set above stay at 0.1.
  ExpectFans(*m_Harness.Get<PlayerDataMeshGenerator>(CONST_RadarParent), {1.1f, 0.1f, 0.1f, 0.1f, 0.6f});
}

TEST_F(RadarChartTest, TheCameraFollowsTheTargetPanelsOpacity) {
  SeedStock({{"Newspaper", 2}});
  Player().Money = 100;
  OpenRoom();
  auto* radar = m_Harness.Get<PlayerDataMeshGenerator>(CONST_RadarParent);
  ASSERT_TRUE(m_Harness.Press(CONST_Desk));
  EXPECT_FALSE(radar->PlayerDataCamera()->Enabled()) << "still fading in";
  m_Harness.StepSeconds(0.5f);
  EXPECT_TRUE(radar->PlayerDataCamera()->Enabled());
  Select("Newspaper");
  ASSERT_TRUE(m_Harness.Press(CONST_BuyButton));
  // No time is stepped between the press and this check, nor after the close below, so the camera
  // must switch with the press itself and not after a fade.
  EXPECT_FALSE(radar->PlayerDataCamera()->Enabled()) << "dimmed behind the upgrade panel";
  ASSERT_TRUE(m_Harness.Press(CONST_UpgradeClose));
  EXPECT_TRUE(radar->PlayerDataCamera()->Enabled());
}

}  // namespace
}  // namespace zantho::test
