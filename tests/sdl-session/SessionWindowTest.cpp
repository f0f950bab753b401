// The street session scene as the player sees it in the window: drawn, its header and
// talk options printed in the real font, every character of every label with a glyph.

#include "ScreenFixture.h"

#include "app/ComponentTypes.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/services/Random.h"
#include "platform/widgets/ColorCodes.h"
#include "platform/widgets/Label.h"

namespace zantho::test {
namespace {

using platform::test::Near;
using platform::test::Rgb;

class SessionWindowTest : public platform::test::ScreenFixture {
 protected:
  void SetUp() override {
    ScreenFixture::SetUp();
    ResetProcessState();
    platform::Random::Seed(3);
  }
  void TearDown() override {
    ScreenFixture::TearDown();
    ResetProcessState();
  }

  static std::vector<const platform::Label*> ShownLabels() {
    std::vector<const platform::Label*> labels;
    for (const platform::GameObject* root : platform::SceneManager::ActiveScene()->RootObjects()) {
      for (const platform::Label* label : root->GetComponentsInChildren<platform::Label>()) {
        if (!label->Text().empty()) labels.push_back(label);
      }
    }
    return labels;
  }
};

TEST_F(SessionWindowTest, SessionIsDrawnWithItsHeaderAndEveryLabelHasItsGlyphs) {
  SDL_TEST_NEEDS_DISPLAY();
  ASSERT_TRUE(Show("SoapBox"));
  m_Backend.Run(120);
  const platform::test::Screenshot shot = Capture();
  ASSERT_TRUE(shot.Valid());
  EXPECT_GT(shot.DistinctColours(), 50) << "the street is hardly drawn";

  // The clock in the header (its label at -505, 322 of the interface: 135, 38 on screen)
  // is printed in its yellow.
  EXPECT_GT(shot.Count(85, 10, 185, 66, [](const Rgb& p) { return Near(p, {0xFF, 0xD8, 0x4A}, 40); }), 60);

  const auto labels = ShownLabels();
  ASSERT_FALSE(labels.empty());
  int chinese = 0;
  for (const platform::Label* label : labels) {
    const std::string text = platform::StripColorCodes(label->Text());
    EXPECT_TRUE(m_Backend.Fonts().ProvidesAll(text)) << label->GetGameObject().Path() << ": " << text;
    for (unsigned char c : text) chinese += c >= 0xE0;  // lead bytes of three-byte characters
  }
  EXPECT_GT(chinese, 0) << "no label shows Chinese text";
}

}  // namespace
}  // namespace zantho::test
