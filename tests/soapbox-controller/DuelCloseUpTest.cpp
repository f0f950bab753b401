// The duel's close-up on the real scene: the world camera shows the partner alone over
// the backdrop (no bystander, no street), the partner stands clear of the option tray and
// the duel header, and the street comes back whole when the duel ends.

#include "SessionFixture.h"

#include "platform/core/GameObject.h"
#include "platform/world/BoxCollider.h"
#include "platform/world/Camera.h"
#include "platform/world/Renderer.h"

namespace zantho::test {
namespace {

// Interface edges on the 1280 x 720 screen, counted from the bottom: the option tray's top
// (its centre at -272, 150 high) and the duel header's lower edge (at 296, 120 high).
constexpr float CONST_TrayTop = 360.0f - 272.0f + 75.0f;
constexpr float CONST_DuelHeaderBottom = 360.0f + 296.0f - 60.0f;
// The preacher's inset: the left 32 % of the screen.
constexpr float CONST_PreacherInsetRight = 0.32f * 1280.0f;

class DuelCloseUpTest : public SessionFixture {
 protected:
  void SetUp() override {
    SessionFixture::SetUp();
    ZanthoStaticData::s_SoapBoxSceneExtraSec = 300;
  }
  platform::Camera& WorldCamera() { return *m_Harness.Get<platform::Camera>("World/WorldCamera"); }

  // A passer-by of the kind made by the session, standing at the spot and facing the
  // preacher, as one that came to listen does.
  SoapBoxCustomerAI& Listener(std::string_view kind, int spot) {
    SoapBoxCustomerAI& ai = Arrive(kind);
    platform::Transform& transform = ai.GetTransform();
    transform.SetPosition(
        m_Harness.Find("World/StandingSpots/Spot" + std::to_string(spot))->GetTransform().Position());
    glm::vec3 preacher = m_Harness.Find("World/Preacher")->GetTransform().Position();
    preacher.y = transform.Position().y;
    transform.LookAt(preacher);
    Stand(ai, 40.0f);
    return ai;
  }

  // Whether the world camera draws anything of the object (its renderers' layers).
  bool Drawn(const platform::GameObject& object) {
    for (const platform::Renderer* renderer : object.GetComponentsInChildren<platform::Renderer>()) {
      if (WorldCamera().DrawsLayer(renderer->GetGameObject().Layer())) return true;
    }
    return false;
  }
};

TEST_F(DuelCloseUpTest, ThePartnerOfEveryKindStandsAloneBetweenTheHeaderAndTheTray) {
  const char* const kinds[] = {"OldMan", "OldWoman", "AdultMan", "AdultWoman", "YoungMan", "YoungWoman"};
  for (int k = 0; k < 6; ++k) {
    SCOPED_TRACE(kinds[k]);
    TearDown();
    SetUp();
    Open();
    m_Harness.Step();
    std::vector<SoapBoxCustomerAI*> crowd;
    for (int spot = 0; spot < 4; ++spot) crowd.push_back(&Listener(kinds[(k + spot) % 6], (k + spot) % 8));
    SoapBoxCustomerAI& partner = *crowd.front();
    partner.UpdateRecognition(75.0f);
    ASSERT_TRUE(Session().IsDuelOfferShowing());
    ASSERT_TRUE(m_Harness.Press("UIRoot/EnterDuelDialog"));
    ASSERT_TRUE(Session().IsInDuelMode());
    m_Harness.StepSeconds(3.0f);  // the camera has arrived

    EXPECT_TRUE(m_Harness.Find("World/DuelBackdrop")->ActiveInHierarchy());
    EXPECT_TRUE(Drawn(partner.GetGameObject()));
    for (std::size_t i = 1; i < crowd.size(); ++i)
      EXPECT_FALSE(Drawn(crowd[i]->GetGameObject())) << "a bystander in the close-up";
    for (const char* scenery : {"World/Ground/Pavement", "World/Ground/Road", "World/Ground/Building2",
                                "World/Ground/Lamp0", "World/SoapBoxCrate", "World/Preacher"})
      EXPECT_FALSE(Drawn(*m_Harness.Find(scenery))) << scenery;

    const auto* box = partner.GetGameObject().GetComponentInChildren<platform::BoxCollider>();
    ASSERT_NE(box, nullptr);
    const platform::Transform& at = box->GetTransform();
    const glm::vec3 feet = WorldCamera().WorldToScreenPoint(
        at.TransformPoint(box->Center() - glm::vec3(0, box->Size().y * 0.5f, 0)));
    const glm::vec3 head = WorldCamera().WorldToScreenPoint(
        at.TransformPoint(box->Center() + glm::vec3(0, box->Size().y * 0.5f, 0)));
    EXPECT_GT(feet.y, CONST_TrayTop) << "the partner's feet are under the option tray";
    EXPECT_LT(head.y, CONST_DuelHeaderBottom) << "the partner's head is under the duel header";
    EXPECT_GT(head.y - feet.y, 200.0f) << "the close-up is no close-up";
    EXPECT_GT(feet.x, CONST_PreacherInsetRight) << "the partner stands in the preacher's inset";
    EXPECT_LT(feet.x, 1280.0f);

    ASSERT_TRUE(StepUntil([&] { return !Session().IsInDuelMode(); }, 20.0f));
    m_Harness.StepSeconds(3.0f);
    EXPECT_FALSE(m_Harness.Find("World/DuelBackdrop")->ActiveInHierarchy());
    for (std::size_t i = 1; i < crowd.size(); ++i) EXPECT_TRUE(Drawn(crowd[i]->GetGameObject()));
    EXPECT_TRUE(Drawn(*m_Harness.Find("World/Ground/Pavement")));
    EXPECT_TRUE(Drawn(*m_Harness.Find("World/Preacher")));
  }
}

}  // namespace
}  // namespace zantho::test
