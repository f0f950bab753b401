// The player data panel at the wardrobe: the values, the chart's ratios, the attribute
// pop-up and the description labels.

#include "room/PlayerDataDescriptionLocalize.h"
#include "room/PlayerDataMeshGenerator.h"
#include "tests/room/StudyFixture.h"
#include "ui/UiButtonInvokeChain.h"

#include <array>
#include <vector>

namespace zantho::test {
namespace {

using PlayerDataPanelTest = StudyFixture;

// Checks the wardrobe's player data panel from the player's values to what is on screen. Pressing
// the wardrobe fills the value labels and the radar chart, which a separate camera draws over the
// panel. That camera is enabled only while the panel is fully opaque, so fading or dimming the
// panel for the attribute pop-up hides the chart. The open panel's back button sits on top of the
// invoke chain and leaves it when the panel closes. The description labels are tested apart from
// the panel, on objects made for the purpose.
const std::array<const char*, 5> CONST_Attributes{"Reaction", "Thoughtfulness", "Charm", "Reasoning",
                                                  "Convincing"};

// The three arrays share the index order of CONST_Attributes, which is also the index SetData()
// takes. A ratio is value / max(largest value, limit) + 0.1, so a value of 0 still gives 0.1 and
// the largest possible ratio is 1.1. Labels show the value with its fraction cut off.
struct RatioCase {
  const char* name;
  std::array<float, 5> values;
  float limit;
  std::array<float, 5> ratios;
  std::array<const char*, 5> labels;
};
// Has to stay in the namespace of RatioCase for GoogleTest to find it and print the case's name in
// failures.
void PrintTo(const RatioCase& c, std::ostream* out) { *out << c.name; }

class PlayerDataRatioCases : public StudyFixture, public ::testing::WithParamInterface<RatioCase> {};

TEST_P(PlayerDataRatioCases, TheChartIsScaledByTheLargerOfTheLargestValueAndTheLimit) {
  const RatioCase& c = GetParam();
  // Values and limit are set before the wardrobe is pressed, since the chart and labels are read
  // straight after the press with no further step.
  for (int k = 0; k < 5; ++k) Player().SetData(k, c.values[static_cast<std::size_t>(k)]);
  Player().m_CurrentAttributeLimit = c.limit;
  OpenRoom();
  ASSERT_TRUE(m_Harness.Press(CONST_Wardrobe));
  const auto* radar = m_Harness.Get<PlayerDataMeshGenerator>(CONST_RadarParent);
  ASSERT_NE(radar, nullptr);
  ASSERT_EQ(radar->Ratios().size(), 5u);
  for (std::size_t k = 0; k < 5; ++k) {
    // The ratios come from float division, so they are compared with a tolerance.
    EXPECT_NEAR(radar->Ratios()[k], c.ratios[k], 1e-5f) << CONST_Attributes[k];
    EXPECT_EQ(LabelText(std::string(CONST_PlayerDataPanel) + "/PlayerDataBackground/" + CONST_Attributes[k] +
                        "/Value"),
              c.labels[k]);
  }
}

// NewPlayer has only zeros, and the limit of 10 keeps the divisor above 0. BelowTheLimit divides
// by the limit: 5 / 20 + 0.1 = 0.35. AboveTheLimit divides by its largest value, 40, and not by
// 20: 40 / 40 + 0.1 = 1.1 and 2.7 / 40 + 0.1 = 0.1675, while the label of 2.7 reads "(2)".
INSTANTIATE_TEST_SUITE_P(Players, PlayerDataRatioCases,
                         ::testing::Values(RatioCase{"NewPlayer",
                                                     {0, 0, 0, 0, 0},
                                                     10,
                                                     {0.1f, 0.1f, 0.1f, 0.1f, 0.1f},
                                                     {"(0)", "(0)", "(0)", "(0)", "(0)"}},
                                           RatioCase{"BelowTheLimit",
                                                     {5, 2.5f, 0, 10, 1},
                                                     20,
                                                     {0.35f, 0.225f, 0.1f, 0.6f, 0.15f},
                                                     {"(5)", "(2)", "(0)", "(10)", "(1)"}},
                                           RatioCase{"AboveTheLimit",
                                                     {40, 10, 20, 0, 2.7f},
                                                     20,
                                                     {1.1f, 0.35f, 0.6f, 0.1f, 0.1675f},
                                                     {"(40)", "(10)", "(20)", "(0)", "(2)"}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlayerDataPanelTest, TheWardrobeOpensThePanelWithItsChartAndTheBackButtonClosesIt) {
  OpenRoom();
  ASSERT_TRUE(m_Harness.Press(CONST_Wardrobe));
  m_Harness.StepSeconds(0.5f);
  EXPECT_FLOAT_EQ(PanelAlpha(CONST_PlayerDataPanel), 1.0f);
  const auto* radar = m_Harness.Get<PlayerDataMeshGenerator>(CONST_RadarParent);
  ASSERT_NE(radar->CurrentMeshTarget(), nullptr);
  EXPECT_TRUE(radar->PlayerDataCamera()->Enabled()) << "the chart shows over the fully shown panel";
  // The chart's camera covers the panel's radar frame (400 x 400 at -180, -20 of 1280 x 720).
  const glm::vec4 rect = radar->PlayerDataCamera()->Rect();
  // The rectangle is in fractions of the screen. The frame's offset is measured from the screen's
  // centre to its own centre, so the left edge is 640 - 180 - 200 = 260 of 1280 and the lower edge
  // 360 - 20 - 200 = 140 of 720.
  EXPECT_NEAR(rect.x, (640.0f - 180.0f - 200.0f) / 1280.0f, 1e-4f);
  EXPECT_NEAR(rect.y, (360.0f - 20.0f - 200.0f) / 720.0f, 1e-4f);
  EXPECT_NEAR(rect.z, 400.0f / 1280.0f, 1e-4f);
  EXPECT_NEAR(rect.w, 400.0f / 720.0f, 1e-4f);
  EXPECT_EQ(UiButtonInvokeChain::Top(), m_Harness.Get<platform::Button>("UIRoot/PlayerDataPanel/Back"));

  ASSERT_TRUE(m_Harness.Press("UIRoot/PlayerDataPanel/Back"));
  // Read before any time is stepped. The camera draws apart from the panel's alpha, so a chart
  // left on would stay solid over a fading panel.
  EXPECT_FALSE(radar->PlayerDataCamera()->Enabled()) << "the chart goes as the panel starts to fade";
  m_Harness.StepSeconds(0.5f);
  EXPECT_FLOAT_EQ(PanelAlpha(CONST_PlayerDataPanel), 0.0f);
  // A button left in the chain would outlive the panel it closes.
  EXPECT_EQ(UiButtonInvokeChain::Count(), 0u);
  EXPECT_TRUE(Room()->IsInClearRoom());
}

TEST_F(PlayerDataPanelTest, AnAttributeOpensItsPopUpOverTheDimmedPanel) {
  // The fraction shows that the pop-up cuts the value down to 23 and does not round it to 24.
  Player().Charm = 23.6f;
  OpenRoom();
  ASSERT_TRUE(m_Harness.Press(CONST_Wardrobe));
  m_Harness.StepSeconds(0.5f);
  ASSERT_TRUE(m_Harness.Press("UIRoot/PlayerDataPanel/PlayerDataBackground/Charm"));
  m_Harness.StepSeconds(0.5f);
  EXPECT_FLOAT_EQ(PanelAlpha("UIRoot/PlayerDataPopUpPanel"), 1.0f);
  // At 0.9 the panel is still open but no longer fully shown, which is enough to switch the chart
  // off.
  EXPECT_FLOAT_EQ(PanelAlpha(CONST_PlayerDataPanel), 0.9f);
  EXPECT_EQ(LabelText("UIRoot/PlayerDataPopUpPanel/Value"), "23");
  EXPECT_EQ(LabelText("UIRoot/PlayerDataPopUpPanel/Label"), "Charm");
  EXPECT_EQ(LabelText("UIRoot/PlayerDataPopUpPanel/Description"),
            "Charm: a warm smile that wins hearts. Every 10 points make women warm up 1% more.");
  const auto* radar = m_Harness.Get<PlayerDataMeshGenerator>(CONST_RadarParent);
  EXPECT_FALSE(radar->PlayerDataCamera()->Enabled()) << "the chart is hidden while its panel is dimmed";

  // A tap anywhere closes the pop-up and leaves the panel's back button on top.
  ASSERT_TRUE(m_Harness.Press("UIRoot/PlayerDataPopUpPanel/BlockSprite"));
  m_Harness.StepSeconds(0.5f);
  EXPECT_FLOAT_EQ(PanelAlpha("UIRoot/PlayerDataPopUpPanel"), 0.0f);
  EXPECT_FLOAT_EQ(PanelAlpha(CONST_PlayerDataPanel), 1.0f);
  // The chart returns without the panel being reopened, once its alpha is back at 1.
  EXPECT_TRUE(radar->PlayerDataCamera()->Enabled());
  EXPECT_EQ(UiButtonInvokeChain::Top(), m_Harness.Get<platform::Button>("UIRoot/PlayerDataPanel/Back"));
}

TEST_F(PlayerDataPanelTest, DescriptionLabelsFillInTheEffectOfTenPoints) {
  OpenRoom();
  struct Case {
    const char* key;
    const char* text;
  };
  const std::vector<Case> cases{
      {"Reasoning",
       "Reasoning: clear thinking in a one-on-one talk. Every 10 points earn 10% more per correct duel "
       "answer."},
      {"Convincing",
       "Convincing: turning a slip of the tongue into wisdom. Every 10 points give a 1% chance."},
      // Not an attribute: no effect to fill in, and the missing key stands for itself.
      {"Luck", "PlayerData.Description.Luck"}};
  for (const Case& c : cases) {
    // Each case gets its own object under UIRoot, named after its key, so no text is carried over
    // from the case before.
    platform::GameObject& object =
        platform::GameObject::Create(std::string("Description") + c.key, m_Harness.Find("UIRoot"));
    auto& label = object.AddComponent<platform::Label>();
    object.AddComponent<PlayerDataDescriptionLocalize>().SetKey(c.key);
    // The label is read only after a frame has passed, which gives the component its turn to write
    // the text for the key set above.
    m_Harness.Step();
    EXPECT_EQ(label.Text(), c.text) << c.key;
  }
}

}  // namespace
}  // namespace zantho::test
