// The session's texts read on what they stand on: the end panel's texts in colours with
// enough contrast to its cream face, the texts over the street outlined, the last seconds'
// count beside the preacher and above the bubbles, the bubble parked wholly off the screen,
// and a track under the skill's charge.

#include "SessionFixture.h"

#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/WidgetBounds.h"
#include "ui/CoordinateTools.h"

#include <cmath>

namespace zantho::test {
namespace {

// The face of the panel pictures the art tools draw (tools/art/svgkit.py, CREAM).
constexpr platform::Color CONST_PanelFace{1.0f, 247.0f / 255.0f, 232.0f / 255.0f, 1.0f};

// The contrast ratio of two colours as the web's accessibility guidelines define it (1 to 21).
float Contrast(const platform::Color& a, const platform::Color& b) {
  const auto luminance = [](const platform::Color& c) {
    const auto channel = [](float v) {
      return v <= 0.03928f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f);
    };
    return 0.2126f * channel(c.r) + 0.7152f * channel(c.g) + 0.0722f * channel(c.b);
  };
  const float la = luminance(a);
  const float lb = luminance(b);
  return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

class ReadabilityTest : public SessionTest {
 protected:
  void SetUp() override {
    SessionTest::SetUp();
    OpenSession(3, true);
    m_Harness->Step(2);
  }
  platform::Label* LabelAt(const std::string& path) const { return m_Harness->Get<platform::Label>(path); }
};

TEST_F(ReadabilityTest, EveryTextOfTheEndPanelReadsOnItsFace) {
  const platform::GameObject* face = m_Harness->Find("UIRoot/VictoryPanel/DataBackground");
  ASSERT_NE(face, nullptr);
  int labels = 0;
  for (const platform::GameObject* child : face->Children()) {
    const auto* label = child->GetComponent<platform::Label>();
    if (label == nullptr) continue;
    ++labels;
    // Large text (the title, the figures) reads from 3:1, the rest from 4.5:1.
    const float needed = label->FontSize() >= 36 ? 3.0f : 4.5f;
    EXPECT_GE(Contrast(label->GetColor(), CONST_PanelFace), needed) << child->Name();
  }
  EXPECT_GE(labels, 6);
}

TEST_F(ReadabilityTest, TextsOverTheStreetAreOutlinedInAContrastingColour) {
  // The number over a head is one widget per passer-by: its template is what each is made of.
  ASSERT_NE(platform::GameObject::Instantiate("SoapBox/CustomerNumberWidget", m_Harness->Find("UIRoot")),
            nullptr);
  for (const char* path : {"UIRoot/CustomerNumberWidget/Value", "UIRoot/CountDownNumber",
                           "UIRoot/SkillButtonZone/SkillButton/Label"}) {
    const platform::Label* label = LabelAt(path);
    ASSERT_NE(label, nullptr) << path;
    EXPECT_EQ(label->Effect(), platform::LabelEffect::Outline) << path;
    EXPECT_GE(Contrast(label->GetColor(), label->EffectColor()), 4.5f) << path;
    // A fall is written in red over the same outline: it reads too.
    if (std::string(path).ends_with("Value")) {
      EXPECT_GE(Contrast(platform::Color{1, 0, 0, 1}, label->EffectColor()), 3.0f);
    }
  }
}

TEST_F(ReadabilityTest, TheLastSecondsStandBesideThePreacherAndAboveTheBubbles) {
  const platform::Label* count = LabelAt("UIRoot/CountDownNumber");
  ASSERT_NE(count, nullptr);
  const platform::UiBounds b = count->LocalBounds();
  const glm::vec3 at = count->GetGameObject().GetTransform().LocalPosition();
  // The preacher on the interface, found with a scratch object.
  platform::GameObject& scratch = platform::GameObject::Create("Scratch", m_Harness->Find("UIRoot"));
  const auto onInterface = [&](const glm::vec3& world) {
    CoordinateTools::Update2DFrom3DWorldPos(Probe()->WorldCamera(), Probe()->UICamera(), world, &scratch);
    return glm::vec2(scratch.GetTransform().LocalPosition());
  };
  const glm::vec3 preacher = m_Harness->Find("World/Preacher")->GetTransform().Position();
  const glm::vec2 foot = onInterface(preacher + glm::vec3(-0.65f, -0.5f, 0.0f));
  const glm::vec2 top = onInterface(preacher + glm::vec3(0.65f, 2.0f, 0.0f));
  const float left = std::min(foot.x, top.x);
  const float right = std::max(foot.x, top.x);
  const bool over =
      at.x + b.min.x < right && at.x + b.max.x > left && at.y + b.min.y < top.y && at.y + b.max.y > foot.y;
  EXPECT_FALSE(over) << "count " << at.x + b.min.x << ".." << at.x + b.max.x << ", preacher " << left << ".."
                     << right;
  const auto* bubble = m_Harness->Get<platform::Sprite>("UIRoot/CustomerDialog/Background");
  const auto* bubbleText = m_Harness->Get<platform::Label>("UIRoot/CustomerDialog/Label");
  ASSERT_NE(bubble, nullptr);
  ASSERT_NE(bubbleText, nullptr);
  EXPECT_GT(count->Depth(), bubble->Depth());
  EXPECT_GT(count->Depth(), bubbleText->Depth());
}

TEST_F(ReadabilityTest, TheUnusedBubbleIsParkedWhollyOffTheScreen) {
  const platform::GameObject* dialog = m_Harness->Find("UIRoot/CustomerDialog");
  ASSERT_NE(dialog, nullptr);
  const auto covered = platform::RelativeWidgetBounds(*dialog);
  ASSERT_TRUE(covered.has_value());
  // Its left edge right of the 1280-wide screen's (the interface's origin is the centre).
  const float x = dialog->GetTransform().LocalPosition().x;
  EXPECT_GE(x + covered->min.x, 640.0f);
  Session()->EndDialog();
  EXPECT_GE(dialog->GetTransform().LocalPosition().x + covered->min.x, 640.0f);
}

TEST_F(ReadabilityTest, TheSkillChargeFillsATrack) {
  const auto* fill = m_Harness->Get<platform::Sprite>("UIRoot/SkillButtonZone/SkillButton");
  const auto* track = m_Harness->Get<platform::Sprite>("UIRoot/SkillButtonZone/Track");
  ASSERT_NE(fill, nullptr);
  ASSERT_NE(track, nullptr);
  EXPECT_EQ(fill->Type(), platform::SpriteType::Filled);
  EXPECT_NE(track->Type(), platform::SpriteType::Filled);
  // Under the fill, as large, and dark enough for the white label over it.
  EXPECT_LT(track->Depth(), fill->Depth());
  EXPECT_EQ(track->Width(), fill->Width());
  EXPECT_EQ(track->GetGameObject().GetTransform().LocalPosition(),
            fill->GetGameObject().GetTransform().LocalPosition());
  EXPECT_GE(Contrast(platform::Color::White(), track->GetColor()), 4.5f);
}

}  // namespace
}  // namespace zantho::test
