// Passers-by of one kind wear different outfits: each arrival puts on the outfit its kind's
// present passers-by wear least, and that outfit is the picture its body is drawn with.

#include "SessionFixture.h"

#include "platform/core/GameObject.h"
#include "platform/world/Material.h"
#include "platform/world/Renderer.h"
#include "ui/CustomerOutfit.h"

#include <set>

namespace zantho::test {
namespace {

struct LeastWornCase {
  std::vector<int> worn;
  std::set<int> chosen;  // every outfit that may come out, and does for one pick or another
};

class LeastWornTest : public ::testing::TestWithParam<LeastWornCase> {};

TEST_P(LeastWornTest, OneOfTheLeastWornComesOutAndEachOfThemForSomePick) {
  const LeastWornCase& c = GetParam();
  std::set<int> seen;
  for (int pick = -3; pick < 12; ++pick) seen.insert(SoapBoxCustomerOutfit::LeastWorn(c.worn, pick));
  EXPECT_EQ(seen, c.chosen);
}

TEST(LeastWornPickTest, PassersByOfOneKindArrivingTogetherGetTheirOwnOutfits) {
  // Three arrivals in a row, each seeing what the ones before it put on.
  std::vector<int> worn(3, 0);
  for (int number = 5; number < 8; ++number)
    ++worn[static_cast<std::size_t>(SoapBoxCustomerOutfit::LeastWorn(worn, number))];
  EXPECT_EQ(worn, (std::vector<int>{1, 1, 1}));
}

INSTANTIATE_TEST_SUITE_P(Worn, LeastWornTest,
                         ::testing::Values(LeastWornCase{{}, {0}}, LeastWornCase{{0, 0, 0}, {0, 1, 2}},
                                           LeastWornCase{{1, 0, 1}, {1}}, LeastWornCase{{2, 1, 1}, {1, 2}},
                                           LeastWornCase{{3, 3, 2}, {2}}));

class CustomerOutfitTest : public SessionFixture {
 protected:
  static int OutfitOf(const SoapBoxCustomerAI& customer) {
    return customer.GetGameObject().GetComponentInChildren<SoapBoxCustomerOutfit>()->Outfit();
  }
  static std::string BodyPicture(const SoapBoxCustomerAI& customer) {
    const auto* body = customer.GetGameObject().GetComponentInChildren<platform::SkinnedMeshRenderer>();
    return body != nullptr && body->SharedMaterial() != nullptr ? body->SharedMaterial()->MainTexture()
                                                                : "<no body>";
  }
};

TEST_F(CustomerOutfitTest, ACrowdOfOneKindWearsEveryOutfitBeforeAnyIsWornTwice) {
  for (const char* kind : {"OldMan", "OldWoman", "AdultMan", "AdultWoman", "YoungMan", "YoungWoman"}) {
    SCOPED_TRACE(kind);
    TearDown();
    SetUp();
    Open();
    std::vector<SoapBoxCustomerAI*> crowd;
    for (int i = 0; i < 3; ++i) crowd.push_back(&Arrive(kind));
    Arrive(kind == std::string("OldMan") ? "YoungWoman" : "OldMan");  // another kind counts apart
    std::set<int> outfits;
    for (const SoapBoxCustomerAI* customer : crowd) {
      const int outfit = OutfitOf(*customer);
      outfits.insert(outfit);
      const std::string picture =
          std::string("Street/") + kind + (outfit == 0 ? "" : "Outfit" + std::to_string(outfit));
      EXPECT_EQ(BodyPicture(*customer), picture);
    }
    EXPECT_EQ(outfits, (std::set<int>{0, 1, 2}));
    // The fourth wears one of the three again; when one of the first leaves, its outfit is
    // the one the next arrival puts on.
    Arrive(kind);
    const int freed = OutfitOf(*crowd[1]);
    const std::string leaving = "World/Customers/" + crowd[1]->GetGameObject().Name();
    Session().DestroyCustomer(*crowd[1]);
    m_Harness.StepSeconds(3.0f);
    ASSERT_EQ(m_Harness.Find(leaving), nullptr);
    EXPECT_EQ(OutfitOf(Arrive(kind)), freed);
  }
}

TEST_F(CustomerOutfitTest, TheBodyOfOnePasserByChangesNoOther) {
  Open();
  SoapBoxCustomerAI& first = Arrive("AdultMan");
  SoapBoxCustomerAI& second = Arrive("AdultMan");
  EXPECT_NE(BodyPicture(first), BodyPicture(second));
}

}  // namespace
}  // namespace zantho::test
