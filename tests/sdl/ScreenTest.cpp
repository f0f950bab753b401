// The window draws real scene files: widgets with their colours and depths, labels in the
// real font, missing pictures as shapes, the street's objects through their camera.

#include "ScreenFixture.h"

#include "platform/core/GameObject.h"
#include "platform/services/Log.h"
#include "platform/time/GameClock.h"
#include "platform/widgets/ColorCodes.h"
#include "platform/widgets/Label.h"
#include "platform/world/Camera.h"
#include "platform/world/Mesh.h"
#include "platform/world/Renderer.h"

#include <gmock/gmock.h>

namespace platform::test {
namespace {

bool Yellow(const Rgb& p) { return p.r > 200 && p.g > 200 && p.b < 90; }
bool White(const Rgb& p) { return p.r > 220 && p.g > 220 && p.b > 220; }

using ScreenTest = ScreenFixture;

TEST_F(ScreenTest, SceneDrawsWidgetsLabelsAndStreetAfter120Frames) {
  SDL_TEST_NEEDS_DISPLAY();
  ASSERT_TRUE(Show("TestSdlScreen"));
  ASSERT_EQ(m_Backend.Run(120), 120);
  const Screenshot shot = Capture();
  ASSERT_TRUE(shot.Valid());
  ASSERT_EQ(shot.Width(), 1280);
  ASSERT_EQ(shot.Height(), 720);
  EXPECT_GT(shot.DistinctColours(), 8) << "the screen is blank";

  // The title (centred at 640, 40; 600 x 60): its coloured word and its plain words.
  EXPECT_GT(shot.Count(340, 10, 940, 70, Yellow), 150);
  EXPECT_GT(shot.Count(340, 10, 940, 70, White), 150);
  EXPECT_EQ(shot.Count(0, 0, 330, 720, Yellow), 0) << "yellow outside the title";
  // The bar under it, drawn beneath the label.
  EXPECT_TRUE(Near(shot.At(100, 40), {0x20, 0x30, 0x60}));
  // The button's picture is missing: a tinted shape with its dark caption on it.
  EXPECT_FALSE(Near(shot.At(500, 610), {0, 0, 0}));
  EXPECT_GT(shot.Count(540, 585, 740, 635, [](const Rgb& p) { return Near(p, {0x10, 0x20, 0x40}, 30); }), 40);
  // A quarter of a radial fill from the top, clockwise: only the top-right quadrant.
  EXPECT_TRUE(Near(shot.At(1170, 580), {0x40, 0xC0, 0x40}));
  EXPECT_TRUE(Near(shot.At(1110, 580), {0, 0, 0}));
  EXPECT_TRUE(Near(shot.At(1170, 640), {0, 0, 0}));
  // The walker (no picture) stands as a figure in its material colour, left of centre.
  EXPECT_GT(shot.Count(0, 200, 640, 720, [](const Rgb& p) { return Near(p, {0xC0, 0x80, 0x40}); }), 500);
  // The sparkle's particles, right of centre.
  EXPECT_GT(shot.Count(640, 100, 1280, 600, [](const Rgb& p) { return p.r > 150 && p.g > 100 && p.b < 80; }),
            20);
}

TEST_F(ScreenTest, MissingPictureIsLoggedOnceAndUnchangedLabelsArePrintedOnce) {
  SDL_TEST_NEEDS_DISPLAY();
  ASSERT_TRUE(Show("TestSdlScreen"));
  m_Backend.Run(30);
  const auto printed = m_Backend.Painter()->Texts().PrintCount();
  EXPECT_EQ(printed, 2u);  // the title and the caption, one line each
  m_Backend.Run(60);
  EXPECT_EQ(m_Backend.Painter()->Texts().PrintCount(), printed);
  int missing = 0;
  for (const LogLine& line : m_Harness->Log().Lines())
    missing += line.text == "image missing: TestSdl/NoSuchButton";
  EXPECT_EQ(missing, 1);

  // A changed text is printed anew.
  m_Harness->Get<Label>("UIRoot/Title")->SetText("Changed");
  m_Backend.Run(1);
  EXPECT_EQ(m_Backend.Painter()->Texts().PrintCount(), printed + 1);
}

TEST_F(ScreenTest, TraditionalChineseHasEveryGlyphAndIsDrawn) {
  SDL_TEST_NEEDS_DISPLAY();
  ASSERT_TRUE(Show("TestSdlChinese"));
  ASSERT_FALSE(m_Backend.Fonts().Files().empty());
  EXPECT_THAT(m_Backend.Fonts().Files().front().family, testing::HasSubstr("CJK"));
  const std::vector<std::string> paths{"UIRoot/Headline", "UIRoot/Mixed", "UIRoot/Wrapped"};
  for (const std::string& path : paths) {
    const Label* label = m_Harness->Get<Label>(path);
    ASSERT_NE(label, nullptr) << path;
    EXPECT_TRUE(m_Backend.Fonts().ProvidesAll(StripColorCodes(label->Text())))
        << path << " has a missing glyph";
  }
  // A character no font has is caught (the check is not always true).
  EXPECT_FALSE(m_Backend.Fonts().ProvidesAll("\xF3\xB0\x80\x80"));

  // Wrapped with the real font: several lines, none wider than the label.
  const Label* wrapped = m_Harness->Get<Label>("UIRoot/Wrapped");
  ASSERT_GE(wrapped->Layout().lines.size(), 2u);
  for (const std::string& line : wrapped->Layout().lines)
    EXPECT_LE(m_Backend.Fonts().LineWidth(line, 32), 500);

  m_Backend.Run(120);
  const Screenshot shot = Capture();
  ASSERT_TRUE(shot.Valid());
  // The headline (centred at 640, 210; 1000 x 80) is printed in white.
  EXPECT_GT(shot.Count(140, 170, 1140, 250, White), 800);
  // "金錢" in green on the mixed label's first line.
  EXPECT_GT(shot.Count(190, 350, 1090, 410, [](const Rgb& p) { return p.g > 200 && p.r < 80 && p.b < 80; }),
            100);
}

TEST_F(ScreenTest, BuiltMeshIsAFilledPolygonWhereItsCameraProjectsIt) {
  SDL_TEST_NEEDS_DISPLAY();
  ASSERT_TRUE(Show("TestSdlScreen"));
  // A triangle built in code, as the radar chart is, in the street camera's view.
  GameObject& radar = GameObject::Create("Radar", m_Harness->Find("Street"));
  auto mesh = std::make_shared<Mesh>();
  mesh->SetVertices({{-1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, {0.0f, 2.0f, 0.0f}});
  ASSERT_TRUE(mesh->SetTriangles({0, 1, 2}));
  radar.AddComponent<MeshFilter>().SetMesh(mesh);
  auto material = std::make_shared<Material>("Radar");
  material->SetMainColor(Color{1.0f, 0.0f, 1.0f, 1.0f});
  radar.AddComponent<MeshRenderer>().SetSharedMaterials({material});
  m_Backend.Run(2);
  const Screenshot shot = Capture();
  ASSERT_TRUE(shot.Valid());
  const Camera* camera = m_Harness->Get<Camera>("Camera");
  auto pixelAt = [&](const glm::vec3& world) {
    const glm::vec3 screen = camera->WorldToScreenPoint(world);
    return shot.At(static_cast<int>(screen.x), 720 - static_cast<int>(screen.y));
  };
  EXPECT_TRUE(Near(pixelAt({0.0f, 0.6f, 0.0f}), {0xFF, 0x00, 0xFF}));
  EXPECT_FALSE(Near(pixelAt({0.9f, 1.8f, 0.0f}), {0xFF, 0x00, 0xFF}));  // outside the triangle
}

TEST_F(ScreenTest, SceneryRunningUnderAndBesideTheCameraIsCutAtTheScreen) {
  SDL_TEST_NEEDS_DISPLAY();
  // The road spreads far under and behind the camera, a long wall passes beside it at an
  // angle: their faces are cut at the camera's near distance and reach far off the screen.
  ASSERT_TRUE(Show("TestSdlNearGround"));
  m_Backend.Run(5);
  const Screenshot shot = Capture();
  ASSERT_TRUE(shot.Valid());
  // The road, tinted orange, fills the bottom of the view.
  EXPECT_GT(shot.Count(0, 600, 1280, 720, [](const Rgb& p) { return p.r > 120 && p.b < 40 && p.g < p.r; }),
            1280 * 120 / 2);
  // The wall, tinted green (and shaded as a side), on the right.
  EXPECT_GT(shot.Count(640, 0, 1280, 600, [](const Rgb& p) { return p.g > 20 && p.g > 2 * (p.r + p.b); }),
            5000);
}

TEST_F(ScreenTest, LetterboxKeepsTheReferenceShapeInATallWindow) {
  SDL_TEST_NEEDS_DISPLAY();
  ASSERT_TRUE(Show("TestSdlScreen"));
  SDL_SetWindowSize(m_Backend.Window(), 800, 800);
  m_Backend.Run(10);
  const Screenshot shot = Capture();
  ASSERT_TRUE(shot.Valid());
  ASSERT_EQ(shot.Width(), 800);
  ASSERT_EQ(shot.Height(), 800);
  // 1280 x 720 scaled to 800 x 450, centred: bars of 175 pixels above and below.
  EXPECT_EQ(shot.Count(0, 0, 800, 170, [](const Rgb& p) { return !Near(p, {0, 0, 0}, 4); }), 0);
  EXPECT_EQ(shot.Count(0, 630, 800, 800, [](const Rgb& p) { return !Near(p, {0, 0, 0}, 4); }), 0);
  // The top bar now sits at the top of the picture area.
  EXPECT_TRUE(Near(shot.At(40, 200), {0x20, 0x30, 0x60}));
}

}  // namespace
}  // namespace platform::test

namespace platform::test {
namespace {

// A replayable run: with a fixed step every frame adds exactly that much game time, however
// long it took; without one the game follows the measured time.
TEST_F(ScreenTest, AFixedStepAdvancesTheGameByTheSameTimeEveryFrame) {
  ASSERT_TRUE(m_Harness->LoadScene("TestSdlScreen"));
  for (const double step : {1.0 / 60.0, 0.0}) {
    SCOPED_TRACE(step);
    SdlOptions options;
    options.fixedStep = step;
    ASSERT_TRUE(m_Backend.OpenOffscreen(options));
    const double before = GameClock::TimeExact();
    ASSERT_EQ(m_Backend.Run(20), 20);
    const double advanced = GameClock::TimeExact() - before;
    // Measured frames are never all exactly a 60th of a second long.
    if (step > 0.0) {
      EXPECT_NEAR(advanced, 20 * step, 1e-9);
    } else {
      EXPECT_GT(std::abs(advanced - 20.0 / 60.0), 1e-9);
    }
  }
}

}  // namespace
}  // namespace platform::test
