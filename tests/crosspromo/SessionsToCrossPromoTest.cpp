// Two sessions in one run on the real scenes: the first return from the street goes to the
// room, the second passes through the mini-game, which leads on to the room. The room has
// no way out to the street yet, so the test opens the second session itself where the
// room's door will.

#include "CrossPromoFixture.h"

#include "platform/core/HandlerList.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "soapbox/autoplay/SoapBoxAutoPlayer.h"
#include "startup/LoadingSetting.h"

#include <algorithm>
#include <vector>

namespace zantho::test {
namespace {

class SessionsToCrossPromoTest : public CrossPromoFixture {
 protected:
  void SetUp() override {
    CrossPromoFixture::SetUp();
    m_Harness = std::make_unique<platform::SceneHarness>();
    // The session's step is fixed; a coarser one plays the 70 s sooner and the same way.
    m_Harness->SetFrameTime(1.0 / 30.0);
    m_Loaded = platform::SceneManager::SceneLoaded().Add(
        [this](platform::Scene& scene, platform::LoadSceneMode) { m_Opened.push_back(scene.Name()); });
  }
  void TearDown() override {
    platform::SceneManager::SceneLoaded().Remove(m_Loaded);
    CrossPromoFixture::TearDown();
  }

  // Plays the open session to its end panel, presses continue and runs until `scene` opens.
  void PlaySessionUntil(const std::string& scene) {
    ASSERT_TRUE(SoapBoxAutoPlayer::IsSessionOpen());
    SoapBoxAutoPlayer::PrepareSession();
    SoapBoxAutoPlayer& player = SoapBoxAutoPlayer::Attach(SoapBoxAutoPlayer::AtTheEnd::Continue);
    RunUntil(scene, 200.0f);
    EXPECT_TRUE(player.IsDone());
    platform::GameObject::Destroy(player.GetGameObject());
  }
  void RunUntil(const std::string& scene, float limitSec) {
    for (float waited = 0.0f; platform::SceneManager::ActiveSceneName() != scene && waited < limitSec;
         waited += 0.5f)
      m_Harness->StepSeconds(0.5f);
    ASSERT_EQ(platform::SceneManager::ActiveSceneName(), scene);
  }
  bool Opened(const std::string& scene) const {
    return std::find(m_Opened.begin(), m_Opened.end(), scene) != m_Opened.end();
  }

  std::vector<std::string> m_Opened;
  platform::HandlerId m_Loaded = 0;
};

TEST_F(SessionsToCrossPromoTest, TheSecondReturnFromTheStreetPassesThroughTheMiniGame) {
  ASSERT_TRUE(m_Harness->LoadScene("SoapBox"));
  PlaySessionUntil("Room");
  EXPECT_TRUE(Opened("Loading"));
  EXPECT_FALSE(Opened("TarnwickCrossAdvertisement")) << "the first return goes straight to the room";

  m_Opened.clear();
  ASSERT_TRUE(m_Harness->LoadScene("Soapbox"));  // where the room's door leads
  PlaySessionUntil("TarnwickCrossAdvertisement");
  EXPECT_EQ(LoadingSetting::s_CrossAdvertisementTarget, "Room");
  EXPECT_TRUE(Opened("Loading")) << "the mini-game is reached through the loading scene";

  m_Opened.clear();
  m_Harness->StepSeconds(26.0f);
  ASSERT_TRUE(m_Harness->Press(CONST_EndButtonPath));
  RunUntil("Room", 5.0f);
  EXPECT_EQ(m_Opened, (std::vector<std::string>{"Loading", "Room"}));
}

}  // namespace
}  // namespace zantho::test
