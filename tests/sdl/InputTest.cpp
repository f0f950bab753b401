// Clicks in the window reach the object under the pointer, as the harness's presses do;
// the escape key is the back key.

#include "ScreenFixture.h"

#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/services/Device.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/InputField.h"
#include "platform/widgets/Label.h"

namespace platform::test {
namespace {

using InputTest = ScreenFixture;

TEST_F(InputTest, ClickReachesTheTopmostButtonUnderThePointer) {
  SDL_TEST_NEEDS_DISPLAY();
  ASSERT_TRUE(Show("TestSdlScreen"));
  m_Backend.Run(2);
  int startClicks = 0;
  int coverClicks = 0;
  m_Harness->Get<Button>("UIRoot/StartButton")->Clicked().Add([&] { ++startClicks; });
  m_Harness->Get<Button>("UIRoot/Cover")->Clicked().Add([&] { ++coverClicks; });

  // The button is 300 x 90 around (640, 610); its caption lies on it and does not take taps.
  ClickAt(700, 620);
  EXPECT_EQ(startClicks, 1);
  ClickAt(900, 620);  // beside it
  ClickAt(640, 100);  // the title
  EXPECT_EQ(startClicks, 1);

  // A cover of higher depth over the button takes the taps meant for it.
  m_Harness->Find("UIRoot/Cover")->SetActive(true);
  m_Backend.Run(1);
  ClickAt(700, 620);
  EXPECT_EQ(startClicks, 1);
  EXPECT_EQ(coverClicks, 1);
}

TEST_F(InputTest, ClickAfterTheSceneWasReplacedBetweenFramesReachesNothingGone) {
  SDL_TEST_NEEDS_DISPLAY();
  ASSERT_TRUE(Show("TestSdlScreen"));
  m_Backend.Run(2);
  // The scene drawn last is closed before the next frame looks at the pointer.
  ASSERT_TRUE(m_Harness->LoadScene("TestSdlChinese"));
  ClickAt(700, 620);
  EXPECT_EQ(m_Harness->Find("UIRoot/StartButton"), nullptr);
  EXPECT_NE(m_Harness->Find("UIRoot/Headline"), nullptr);
}

TEST_F(InputTest, TypedTextGoesToTheClickedFieldWithinItsLimit) {
  SDL_TEST_NEEDS_DISPLAY();
  ASSERT_TRUE(Show("TestSdlScreen"));
  m_Backend.Run(2);
  InputField* field = m_Harness->Get<InputField>("UIRoot/NameField");
  ASSERT_NE(field, nullptr);
  TypeText("lost");  // no field chosen yet
  EXPECT_EQ(field->Value(), "");

  ClickAt(190, 510);  // the field: 300 x 60 around (190, 510)
  ASSERT_EQ(InputField::Selected(), field);
  TypeText("街頭");
  TypeText("abcdef");  // cut at six characters
  EXPECT_EQ(field->Value(), "街頭abcd");
  PushKey(SDL_SCANCODE_BACKSPACE, true);
  PushKey(SDL_SCANCODE_BACKSPACE, true);
  PushKey(SDL_SCANCODE_BACKSPACE, true);
  PushKey(SDL_SCANCODE_BACKSPACE, true);
  PushKey(SDL_SCANCODE_BACKSPACE, true);
  EXPECT_EQ(field->Value(), "街");
  EXPECT_EQ(m_Harness->Get<Label>("UIRoot/NameField/Text")->Text(), "街");
  int submitted = 0;
  field->Submitted().Add([&] { ++submitted; });
  PushKey(SDL_SCANCODE_RETURN, true);
  EXPECT_EQ(submitted, 1);
}

TEST_F(InputTest, PointerPositionIsInScreenPixelsFromTheBottomLeft) {
  SDL_TEST_NEEDS_DISPLAY();
  ASSERT_TRUE(Show("TestSdlScreen"));
  m_Backend.Run(3);  // the display's own pointer events when the window appears come first
  SDL_Event event{};
  event.type = SDL_MOUSEMOTION;
  event.motion.windowID = SDL_GetWindowID(m_Backend.Window());
  event.motion.x = 100;
  event.motion.y = 20;
  SDL_PushEvent(&event);
  m_Backend.Run(1);
  EXPECT_FLOAT_EQ(Input::PointerPosition().x, 100.0f);
  EXPECT_FLOAT_EQ(Input::PointerPosition().y, 700.0f);
}

TEST_F(InputTest, EscapeAndTheAndroidBackKeyAreTheBackKey) {
  SDL_TEST_NEEDS_DISPLAY();
  ASSERT_TRUE(Show("TestSdlScreen"));
  for (SDL_Scancode code : {SDL_SCANCODE_ESCAPE, SDL_SCANCODE_AC_BACK}) {
    PushKey(code, true);
    EXPECT_TRUE(Input::KeyPressedThisFrame(Key::Escape)) << SDL_GetScancodeName(code);
    PushKey(code, false);
    EXPECT_TRUE(Input::KeyReleasedThisFrame(Key::Escape));
  }
}

TEST_F(InputTest, ClosingTheWindowQuitsTheGame) {
  SDL_TEST_NEEDS_DISPLAY();
  ASSERT_TRUE(Show("TestSdlScreen"));
  SDL_Event event{};
  event.type = SDL_QUIT;
  SDL_PushEvent(&event);
  EXPECT_EQ(m_Backend.Run(100), 1);
  EXPECT_TRUE(Device::QuitRequested());
}

}  // namespace
}  // namespace platform::test
