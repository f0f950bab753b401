// The toolkit's widgets as a scene file builds them, driven through the headless harness.

#include "platform/backends/headless/SceneHarness.h"
#include "platform/core/ProcessState.h"
#include "platform/core/SceneFile.h"
#include "platform/time/EngineResets.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/InputField.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Localization.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/ScrollView.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/Table.h"
#include "platform/widgets/TextLayout.h"
#include "platform/widgets/Toggle.h"
#include "platform/widgets/TweenTypes.h"
#include "platform/widgets/WidgetRegistration.h"

#include <functional>
#include <gtest/gtest.h>

namespace platform {
namespace {

// Gives each test a freshly loaded TestUiWidgets scene that has already run one step, so tests may
// read the first layout without asking for it. The paths and starting values they rely on come
// from that scene.
class WidgetSceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterEngineResets();
    RegisterWidgetComponents();
    ProcessState::ResetAll();
    // Loaded after the reset and before the scene, so the table is there when the scene's
    // localized label is built.
    ASSERT_TRUE(Localization::LoadCsv("KEY,English,TraditionalChinese\nTitle.Start,Start,Kaishi\n"));
    ASSERT_TRUE(m_Harness.LoadScene("TestUiWidgets"));
    m_Harness.Step();
  }
  // Runs while m_Harness and its scene still exist, as the fixture's members are destroyed only
  // after TearDown.
  void TearDown() override { ProcessState::ResetAll(); }

  // The position is relative to the parent. The path must name an existing object, as the result
  // of Find is used unchecked.
  glm::vec3 PositionOf(std::string_view path) { return m_Harness.Find(path)->GetTransform().LocalPosition(); }

  SceneHarness m_Harness;
};

TEST_F(WidgetSceneTest, AlphaCombinesWithEveryWidgetAndPanelAbove) {
  auto* window = m_Harness.Get<Sprite>("UIRoot/Window");
  auto* title = m_Harness.Get<Label>("UIRoot/Window/Title");
  ASSERT_NE(window, nullptr);
  ASSERT_NE(title, nullptr);
  EXPECT_FLOAT_EQ(window->FinalAlpha(), 0.25f);
  // The title's own alpha is 1, so its 0.25 comes entirely from what is above it.
  EXPECT_FLOAT_EQ(title->FinalAlpha(), 0.25f);
  EXPECT_EQ(m_Harness.Get<Panel>("UIRoot")->Depth(), 3);
  EXPECT_EQ(window->GetColor(), (Color{1.0f, 128.0f / 255.0f, 0.0f, 1.0f}));
  // Only the combined alpha drops to 0; the title's own value stays 1, so raising the panel's
  // alpha again would bring it back.
  m_Harness.Get<Panel>("UIRoot")->SetAlpha(0.0f);
  EXPECT_FLOAT_EQ(title->FinalAlpha(), 0.0f);
  EXPECT_FLOAT_EQ(title->Alpha(), 1.0f);
  // Top-left pivot: the rectangle hangs right and down from the origin.
  const UiBounds bounds = window->LocalBounds();
  // With y growing upward, a rectangle 200 wide and 100 tall below its origin covers y from -100
  // to 0.
  EXPECT_EQ(bounds.min, glm::vec2(0, -100));
  EXPECT_EQ(bounds.max, glm::vec2(200, 0));
}

TEST_F(WidgetSceneTest, LabelsWrapAtTheirWidthAndReportThePrintedSize) {
  auto* title = m_Harness.Get<Label>("UIRoot/Window/Title");
  // Colour codes take no width: "ab cd" is five letters of 10 units, hence 50, while adding " ef"
  // would make 80 and overflow the line. Two lines of 20 give the height of 40.
  EXPECT_EQ(title->Layout().lines, (std::vector<std::string>{"[FF0000]ab[-] cd", "ef"}));
  EXPECT_FLOAT_EQ(title->PrintedWidth(), 50.0f);
  EXPECT_FLOAT_EQ(title->Height(), 40.0f);
  title->SetText("ab\ncd\nef");
  EXPECT_FLOAT_EQ(title->Height(), 60.0f);
  // At 200 units the eight characters, 80 units in all, no longer need to wrap.
  title->SetWidth(200.0f);
  title->SetText("ab cd ef");
  EXPECT_EQ(title->Layout().lines.size(), 1u);
  // A free label takes the size of its text.
  auto* free = m_Harness.Get<Label>("UIRoot/Name/Text");
  free->SetText("\xE4\xBD\xA0\xE5\xA5\xBD!");
  // Two ideographs of 20 units and one "!" of 10.
  EXPECT_FLOAT_EQ(free->Width(), 50.0f);
}

TEST_F(WidgetSceneTest, LabelsAreLaidOutAgainOnlyWhenTheirTextFontOrWrapWidthChanges) {
  // Each layout measures its lines, so the measurer counts the layouts.
  int measured = 0;
  const TextMeasurer fixed = FixedTextMeasurer();
  // The counter is captured by reference and the real measurer by value, so widths stay as before
  // and only the calls are counted.
  SetTextMeasurer({[&measured, fixed](std::string_view line, int size) {
                     ++measured;
                     return fixed.LineWidth(line, size);
                   },
                   fixed.LineHeight});
  auto* title = m_Harness.Get<Label>("UIRoot/Window/Title");  // wraps at its width
  auto* free = m_Harness.Get<Label>("UIRoot/Name/Text");      // takes the size of its text
  struct Case {
    const char* what;
    Label* label;
    std::function<void()> change;
    bool laidOut;
  };
  // The cases run in order on the same two labels, each starting from what the last one left. The
  // new values are therefore taken relative to the current ones, which makes sure they really
  // differ.
  const Case cases[] = {
      {"the same text", title, [&] { title->SetText(title->Text()); }, false},
      {"a new text", title, [&] { title->SetText("ab cd ef gh"); }, true},
      {"a new height", title, [&] { title->SetHeight(title->Height() + 5.0f); }, false},
      {"a new width", title, [&] { title->SetWidth(title->Width() + 30.0f); }, true},
      {"the same font size", title, [&] { title->SetFontSize(title->FontSize()); }, false},
      {"a new font size", title, [&] { title->SetFontSize(title->FontSize() + 2); }, true},
      {"a free label's new width", free, [&] { free->SetWidth(free->Width() + 40.0f); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    measured = 0;
    c.change();
    // Read straight after the change, with no step between, so the layout must happen inside the
    // setter. One layout may measure several pieces of text, so only zero or not zero is compared.
    EXPECT_EQ(measured > 0, c.laidOut);
  }
  // A free label keeps the size of its text whatever it is given.
  EXPECT_FLOAT_EQ(free->Width(), free->PrintedWidth());
  // The counting measurer refers to a local variable, so it must be replaced before the test
  // returns.
  SetTextMeasurer(fixed);
}

TEST_F(WidgetSceneTest, LocalizedLabelFollowsTheLanguage) {
  auto* hello = m_Harness.Get<Label>("UIRoot/Window/Hello");
  // No language has been chosen yet, so this is the text of the default one, TraditionalChinese.
  EXPECT_EQ(hello->Text(), "Kaishi");
  ASSERT_TRUE(Localization::SetLanguage("English"));
  EXPECT_EQ(hello->Text(), "Start");
  // A destroyed label's subscription goes with it.
  GameObject::Destroy(*m_Harness.Find("UIRoot/Window/Hello"));
  // The step lets the destruction finish before the language changes again; a subscription left
  // behind would then call into a label that is gone.
  m_Harness.Step();
  EXPECT_TRUE(Localization::SetLanguage("TraditionalChinese"));
  EXPECT_EQ(Localization::OnLocalize().Count(), 1u);
}

// The object at PlayButton carries a Button, a Sprite and a Toggle, so one press can be followed
// through all three. The fader is never started by the test itself: if it runs, the button's
// binding from the scene did it.
TEST_F(WidgetSceneTest, ButtonBindingsRunOnClickUnlessNotInteractive) {
  auto* fader = m_Harness.Get<TweenAlpha>("UIRoot/Fader");
  auto* button = m_Harness.Get<Button>("UIRoot/PlayButton");
  auto* sprite = m_Harness.Get<Sprite>("UIRoot/PlayButton");
  int clicks = 0;
  std::vector<bool> presses;
  button->Clicked().Add([&] { ++clicks; });
  button->Pressed().Add([&](bool down) { presses.push_back(down); });

  ASSERT_TRUE(m_Harness.Hold("UIRoot/PlayButton"));
  EXPECT_TRUE(button->IsPressed());
  EXPECT_LT(sprite->GetColor().r, 1.0f);
  ASSERT_TRUE(m_Harness.Release("UIRoot/PlayButton"));
  EXPECT_EQ(sprite->GetColor(), Color::White());
  EXPECT_EQ(presses, (std::vector<bool>{true, false}));
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(fader->IsRunning());

  // Stops the run begun by the first click, so that IsRunning later tells whether the second press
  // started it again.
  fader->SetEnabled(false);
  button->SetInteractive(false);
  EXPECT_EQ(sprite->GetColor(), (Color{0.5f, 0.5f, 0.5f, 1.0f}));
  EXPECT_FALSE(Button::AcceptsInput(*m_Harness.Find("UIRoot/PlayButton")));
  auto* toggle = m_Harness.Get<Toggle>("UIRoot/PlayButton");
  // The first click may have flipped the toggle too, so its value is noted here instead of
  // assumed.
  const bool toggled = toggle->Value();
  // The press itself still reports success; what must be missing is its effect on the counters,
  // the fader and the toggle.
  ASSERT_TRUE(m_Harness.Press("UIRoot/PlayButton"));
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(presses.size(), 2u);
  EXPECT_FALSE(fader->IsRunning());
  // No other behaviour of the object is tapped either; the click message still reaches them.
  EXPECT_EQ(toggle->Value(), toggled);
  // The message reaches the toggle, yet the button's own Clicked handlers stay silent, so the
  // count remains 1.
  button->SendClickMessage();
  m_Harness.Step();
  EXPECT_NE(toggle->Value(), toggled);
  EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetSceneTest, GridLaysActiveChildrenOutInSiblingOrder) {
  // Cells are 50 by 30 in two columns. B is inactive and takes no cell, so C moves up to the
  // second one and D starts the next row.
  EXPECT_EQ(PositionOf("UIRoot/Grid/A"), glm::vec3(0, 0, 0));
  EXPECT_EQ(PositionOf("UIRoot/Grid/C"), glm::vec3(50, 0, 0));
  EXPECT_EQ(PositionOf("UIRoot/Grid/D"), glm::vec3(0, -30, 0));
  m_Harness.Find("UIRoot/Grid/B")->SetActive(true);
  // The order is now D, A, B, C. B, third in line, goes to column 0 of row 1, which is (0, -30).
  m_Harness.Find("UIRoot/Grid/D")->SetSiblingIndex(0);
  auto* grid = m_Harness.Get<Grid>("UIRoot/Grid");
  grid->Reposition();
  EXPECT_EQ(PositionOf("UIRoot/Grid/D"), glm::vec3(0, 0, 0));
  EXPECT_EQ(PositionOf("UIRoot/Grid/A"), glm::vec3(50, 0, 0));
  EXPECT_EQ(PositionOf("UIRoot/Grid/B"), glm::vec3(0, -30, 0));
  EXPECT_EQ(PositionOf("UIRoot/Grid/C"), glm::vec3(50, -30, 0));

  // Smoothly: the children glide and arrive.
  grid->SetAnimateSmoothly(true);
  // Back to A, B, C, D, so A has to travel from x = 50 to x = 0.
  m_Harness.Find("UIRoot/Grid/D")->SetSiblingIndex(3);
  grid->Reposition();
  // A smooth Reposition only sets the targets; the first movement comes with the next step.
  EXPECT_EQ(PositionOf("UIRoot/Grid/A"), glm::vec3(50, 0, 0));
  m_Harness.Step();
  const glm::vec3 between = PositionOf("UIRoot/Grid/A");
  EXPECT_GT(between.x, 0.0f);
  EXPECT_LT(between.x, 50.0f);
  EXPECT_TRUE(grid->IsMoving());
  m_Harness.StepSeconds(2.0f);
  EXPECT_FALSE(grid->IsMoving());
  EXPECT_EQ(PositionOf("UIRoot/Grid/A"), glm::vec3(0, 0, 0));
  EXPECT_EQ(PositionOf("UIRoot/Grid/D"), glm::vec3(50, -30, 0));
}

// The layout comes from loading the scene and its first step. The distances are uneven, 27 across
// from Wide to Tall and 19 down from Tall to Small, where a Grid would keep one cell size.
TEST_F(WidgetSceneTest, TableSizesCellsByWhatEachChildShows) {
  EXPECT_EQ(PositionOf("UIRoot/Table/Wide"), glm::vec3(21, -7, 0));
  EXPECT_EQ(PositionOf("UIRoot/Table/Tall"), glm::vec3(48, -17, 0));
  EXPECT_EQ(PositionOf("UIRoot/Table/Small"), glm::vec3(1, -36, 0));
}

TEST_F(WidgetSceneTest, TogglesOfAGroupAreRadioButtons) {
  auto* one = m_Harness.Get<Toggle>("UIRoot/Options/One");
  auto* two = m_Harness.Get<Toggle>("UIRoot/Options/Two");
  auto* free = m_Harness.Get<Toggle>("UIRoot/Options/Free");
  EXPECT_FLOAT_EQ(m_Harness.Get<Sprite>("UIRoot/Options/One/Check")->Alpha(), 1.0f);
  EXPECT_FLOAT_EQ(m_Harness.Get<Sprite>("UIRoot/Options/Two/Check")->Alpha(), 0.0f);
  std::vector<std::pair<std::string, bool>> changes;
  for (Toggle* toggle : {one, two}) {
    // Toggle::Current() names the toggle whose handlers are running, which lets one handler serve
    // both. Outside a notification it is null, as the last line of the test checks.
    toggle->Changed().Add(
        [&] { changes.emplace_back(Toggle::Current()->GetGameObject().Name(), Toggle::Current()->Value()); });
  }
  ASSERT_TRUE(m_Harness.Press("UIRoot/Options/Two"));
  EXPECT_TRUE(two->Value());
  EXPECT_FALSE(one->Value());
  // The toggle that loses its place reports first, so a handler for the new choice already finds
  // the old one off.
  EXPECT_EQ(changes, (std::vector<std::pair<std::string, bool>>{{"One", false}, {"Two", true}}));
  EXPECT_FLOAT_EQ(m_Harness.Get<Sprite>("UIRoot/Options/Two/Check")->Alpha(), 1.0f);
  // Pressing the chosen toggle again neither clears it nor reports a change, since the group would
  // be left with nothing chosen.
  ASSERT_TRUE(m_Harness.Press("UIRoot/Options/Two"));
  EXPECT_TRUE(two->Value());
  EXPECT_EQ(changes.size(), 2u);
  ASSERT_TRUE(m_Harness.Press("UIRoot/Options/Free"));
  // Two presses turn this toggle on and off again, which the group's rule would have prevented.
  ASSERT_TRUE(m_Harness.Press("UIRoot/Options/Free"));
  EXPECT_FALSE(free->Value());
  EXPECT_EQ(Toggle::Current(), nullptr);
}

TEST_F(WidgetSceneTest, SliderSnapsToItsStepsAndMovesItsParts) {
  auto* slider = m_Harness.Get<Slider>("UIRoot/Spend");
  auto* fill = m_Harness.Get<Sprite>("UIRoot/Spend/Fill");
  EXPECT_FLOAT_EQ(slider->Value(), 0.5f);
  EXPECT_FLOAT_EQ(fill->FillAmount(), 0.5f);
  int changes = 0;
  slider->Changed().Add([&] { ++changes; });
  // Three steps allow the values 0, 0.5 and 1. 0.8 lies nearer to 1 than to 0.5, so it snaps up,
  // and 0.9 then lands on the same step.
  slider->SetValue(0.8f);
  EXPECT_FLOAT_EQ(slider->Value(), 1.0f);
  EXPECT_EQ(PositionOf("UIRoot/Spend/Thumb").x, 150.0f);
  slider->SetValue(0.9f);  // the same step: no change
  EXPECT_EQ(changes, 1);
  // This point is close enough to the low end to snap to 0, which counts as the second change.
  slider->SetValueFromLocalPoint({-140.0f, 0.0f});
  EXPECT_FLOAT_EQ(slider->Value(), 0.0f);
  EXPECT_FLOAT_EQ(fill->FillAmount(), 0.0f);
  EXPECT_EQ(changes, 2);
}

TEST_F(WidgetSceneTest, InputFieldCutsToItsLimitInCharacters) {
  auto* input = m_Harness.Get<InputField>("UIRoot/Name");
  auto* text = m_Harness.Get<Label>("UIRoot/Name/Text");
  EXPECT_EQ(text->Text(), "Type here");
  int changes = 0;
  int submits = 0;
  input->Changed().Add([&] { ++changes; });
  input->Submitted().Add([&] { ++submits; });
  input->Append("ab");
  // The limit is four characters: "ab" and "cdef" together would make six, so the last two are
  // dropped.
  input->Append("cdef");
  EXPECT_EQ(input->Value(), "abcd");
  EXPECT_EQ(text->Text(), "abcd");
  // Five ideographs of three bytes each are cut to four, or 12 bytes. A limit counted in bytes
  // would have kept just one and broken the next.
  input->SetValue("\xE4\xBD\xA0\xE5\xA5\xBD\xE5\x97\x8E\xE5\x95\x8A\xE5\x91\x80");
  EXPECT_EQ(input->Value(), "\xE4\xBD\xA0\xE5\xA5\xBD\xE5\x97\x8E\xE5\x95\x8A");
  input->Submit();
  // Clicked, it takes the keyboard until it is hidden.
  EXPECT_EQ(InputField::Selected(), nullptr);
  ASSERT_TRUE(m_Harness.Press("UIRoot/Name"));
  EXPECT_EQ(InputField::Selected(), input);
  m_Harness.Find("UIRoot/Name")->SetActive(false);
  EXPECT_EQ(InputField::Selected(), nullptr);
  // An empty value brings the prompt back, even while the object is inactive. The four changes are
  // the two appends and the two calls of SetValue; Submit adds none.
  input->SetValue("");
  EXPECT_EQ(text->Text(), "Type here");
  EXPECT_EQ(changes, 4);
  EXPECT_EQ(submits, 1);
}

TEST_F(WidgetSceneTest, ScrollViewDragsOnlyContentLargerThanItsClip) {
  auto* list = m_Harness.Get<ScrollView>("UIRoot/List");
  auto* bar = m_Harness.Get<ScrollBar>("UIRoot/ListBar");
  EXPECT_FALSE(list->CanDrag());
  // With all of the content in view, a drag is ignored.
  list->Drag({0.0f, 40.0f});
  EXPECT_EQ(PositionOf("UIRoot/List"), glm::vec3(0));

  for (const char* row : {"UIRoot/List/Rows/Row3", "UIRoot/List/Rows/Row4", "UIRoot/List/Rows/Row5"}) {
    m_Harness.Find(row)->SetActive(true);
  }
  // No step runs here, so Reposition has to put the new rows in their cells before CanDrag looks
  // at the size of the content.
  m_Harness.Get<Grid>("UIRoot/List/Rows")->Reposition();
  ASSERT_TRUE(list->CanDrag());
  list->Drag({30.0f, 40.0f});  // vertical only
  EXPECT_EQ(PositionOf("UIRoot/List"), glm::vec3(0, 40, 0));
  // The clip offset goes against the movement: 40 and -85 add up to -45, the middle of a 90-unit
  // window hanging from the origin. The window stays put while the rows slide under it.
  EXPECT_EQ(m_Harness.Get<Panel>("UIRoot/List")->ClipOffset(), glm::vec2(50, -85));
  list->Drag({0.0f, 500.0f});  // stops at the bottom
  EXPECT_EQ(PositionOf("UIRoot/List"), glm::vec3(0, 90, 0));
  EXPECT_FLOAT_EQ(bar->Value(), 1.0f);
  // The view can travel 90 units and half of the content shows, which fits a window of 90 over 180
  // units of rows.
  EXPECT_FLOAT_EQ(bar->BarSize(), 0.5f);
  list->ResetPosition();
  EXPECT_EQ(PositionOf("UIRoot/List"), glm::vec3(0));
  EXPECT_FLOAT_EQ(bar->Value(), 0.0f);
  bar->SetValue(0.5f);  // the bar scrolls the view
  // Half of the 90 units of travel.
  EXPECT_EQ(PositionOf("UIRoot/List"), glm::vec3(0, 45, 0));

  // A held row drags the view with the pointer.
  list->ResetPosition();
  // Placed before the hold so the drag is measured from here: going from y = 10 to y = 40 moves
  // the view by 30.
  m_Harness.MovePointer({10.0f, 10.0f});
  ASSERT_TRUE(m_Harness.Hold("UIRoot/List/Rows/Row0"));
  m_Harness.MovePointer({10.0f, 40.0f});
  m_Harness.Step();
  EXPECT_EQ(PositionOf("UIRoot/List"), glm::vec3(0, 30, 0));
  ASSERT_TRUE(m_Harness.Release("UIRoot/List/Rows/Row0", false));
  m_Harness.MovePointer({10.0f, 70.0f});
  m_Harness.Step();
  // After the release the pointer moves another 30 units, but the view neither follows nor glides
  // on.
  EXPECT_EQ(PositionOf("UIRoot/List"), glm::vec3(0, 30, 0));
}

}  // namespace
}  // namespace platform

namespace platform {
namespace {

TEST_F(WidgetSceneTest, CopiesAndWrittenFilesKeepEveryField) {
  // The copy goes under the same parent as the original, so its title is looked up from the copy
  // itself; the full path could find the original's.
  GameObject& copy = GameObject::Instantiate(*m_Harness.Find("UIRoot/Window"), m_Harness.Find("UIRoot"));
  auto* sprite = copy.GetComponent<Sprite>();
  auto* title = copy.Find("Title")->GetComponent<Label>();
  EXPECT_EQ(sprite->GetPivot(), Pivot::TopLeft);
  EXPECT_EQ(sprite->SpriteName(), "Frame");
  EXPECT_EQ(title->Overflow(), LabelOverflow::ResizeHeight);
  EXPECT_EQ(title->Layout().lines.size(), 2u);

  const Json written = SceneFile::Write({m_Harness.Find("UIRoot/Window"), m_Harness.Find("UIRoot/Spend")});
  const std::string text = written.dump();
  // Looking for fragments keeps the check free of the order and nesting of the fields. Enums must
  // appear by name, and the reference to the fill as a path that starts at the written object,
  // Spend, and not at UIRoot.
  for (const char* expected :
       {"\"m_Pivot\":\"TopLeft\"", "\"m_Overflow\":\"ResizeHeight\"", "\"m_Type\":\"Filled\"",
        "\"m_NumberOfSteps\":3", "\"m_Foreground\":\"Spend/Fill\""}) {
    EXPECT_NE(text.find(expected), std::string::npos) << expected << " in " << text;
  }
}

}  // namespace
}  // namespace platform
