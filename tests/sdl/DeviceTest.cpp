// With the window open the device services are the system's: the clipboard is SDL's and
// the platform is the one SDL runs on; addresses the scheme check refuses never leave.

#include "ScreenFixture.h"

#include "platform/services/Device.h"

namespace platform::test {
namespace {

using DeviceTest = ScreenFixture;

TEST_F(DeviceTest, ClipboardIsTheSystemsBothWays) {
  SDL_TEST_NEEDS_DISPLAY();
  ASSERT_TRUE(Show("TestSdlScreen"));
  Device::SetClipboard("追隨者 12");
  char* text = SDL_GetClipboardText();
  EXPECT_STREQ(text, "追隨者 12");
  SDL_free(text);
  SDL_SetClipboardText("from another program");
  EXPECT_EQ(Device::Clipboard(), "from another program");
  EXPECT_EQ(Device::PlatformName(), SDL_GetPlatform());

  // Closed, the game keeps its clipboard in memory again.
  m_Backend.Close();
  Device::SetClipboard("kept in memory");
  SDL_SetClipboardText("not seen");
  EXPECT_EQ(Device::Clipboard(), "kept in memory");
}

TEST_F(DeviceTest, RefusedAddressesAreNotOpened) {
  SDL_TEST_NEEDS_DISPLAY();
  ASSERT_TRUE(Show("TestSdlScreen"));
  EXPECT_FALSE(Device::OpenUrl("file:///etc/passwd"));
  EXPECT_FALSE(Device::OpenUrl("javascript:alert(1)"));
  EXPECT_TRUE(Device::OpenedUrls().empty());
}

}  // namespace
}  // namespace platform::test
