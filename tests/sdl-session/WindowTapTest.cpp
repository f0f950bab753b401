// The game in the window answers a finger: every control is tapped at the centre of what
// is drawn of it, with mouse events pushed through the window's own input path, and taps
// on bare pavement change nothing. Hidden panels (faded out, still active) lie over most
// of these controls; none of them may take the tap.

#include "ScreenFixture.h"

#include "app/ComponentTypes.h"
#include "app/launch/GameSettings.h"
#include "app/launch/LocalServer.h"
#include "data/ZanthoConstant.h"
#include "data/ZanthoSkillSetting.h"
#include "data/ZanthoStaticData.h"
#include "platform/backends/pointer/SurfaceMapping.h"
#include "platform/backends/pointer/TapReach.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/net/HttpClient.h"
#include "platform/services/DataDirectory.h"
#include "platform/services/KeyValueStore.h"
#include "platform/services/Random.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Localization.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/Widget.h"
#include "progress/ZanthoPlayerData.h"
#include "soapbox/SkillButtonController.h"
#include "soapbox/SoapBoxInteractiveHelper.h"
#include "soapbox/SoapBoxSceneManager.h"
#include "soapbox/rules/SoapBoxCalculation.h"
#include "soapbox/rules/SoapBoxCustomerAI.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <unistd.h>
#include <vector>

namespace zantho::test {
namespace {

constexpr const char* CONST_DuelOffer = "UIRoot/EnterDuelDialog";
constexpr const char* CONST_Continue = "UIRoot/VictoryPanel/ContinueButton";
constexpr const char* CONST_PausePanel = "UIRoot/PausePanel";
constexpr const char* CONST_IntroductionPanel = "UIRoot/IntroductionPanel";

// A test opens a scene, runs frames until the control it wants is up, taps it by its path and then
// reads the game's own state to see whether the tap arrived. Each scripted wait has an upper
// limit, so a control that does not appear fails the test and does not hang it.
class WindowTapTest : public platform::test::ScreenFixture {
 protected:
  void SetUp() override {
    ScreenFixture::SetUp();
    ResetProcessState();
    // The fixed seed makes the random draws repeat from run to run, so a failing tap can be
    // reproduced.
    platform::Random::Seed(20270105);
    // A failed ASSERT in SetUp makes GoogleTest skip the test body, so no test runs without the
    // shipped texts.
    ASSERT_TRUE(platform::Localization::LoadShipped());
  }
  void TearDown() override {
    // GoogleTest calls this even after a test stopped at a failed ASSERT, so the next test does
    // not depend on how far this one got.
    ScreenFixture::TearDown();
    ResetProcessState();
  }

  static platform::KeyValueStore& Store() { return platform::KeyValueStore::Current(); }
  // Looked up anew at every call, because a tap may replace the scene. It is null once no
  // SceneController with this component is loaded, so call through it only after OpenSession
  // returned true and while the session scene is still up.
  static SoapBoxSceneManager* Session() {
    platform::GameObject* controller = platform::GameObject::FindInScenes("SceneController");
    return controller != nullptr ? controller->GetComponent<SoapBoxSceneManager>() : nullptr;
  }
  static float PanelAlpha(const char* path) {
    const platform::GameObject* object = platform::GameObject::FindInScenes(path);
    const platform::Panel* panel = object != nullptr ? object->GetComponent<platform::Panel>() : nullptr;
    // A missing object or panel gives -1, which no wait for full alpha accepts but a wait for "at
    // most 0" does. The tests therefore see a panel at 1 before they wait for it to fade.
    return panel != nullptr ? panel->Alpha() : -1.0f;
  }

  // Where a finger would aim: the centre of the object's widget, through the camera of the
  // interface it lies in. Worked out from the drawing, not from the tap router.
  static glm::vec2 CentreOf(const char* path) {
    const platform::GameObject* object = platform::GameObject::FindInScenes(path);
    if (object == nullptr) {
      // ASSERT macros cannot be used in a function that returns a value, so the failure is
      // recorded and a point just outside the window is returned. The caller goes on and clicks
      // there.
      ADD_FAILURE() << "no object at " << path;
      return {-1.0f, -1.0f};
    }
    const platform::Widget* widget = object->GetComponent<platform::Widget>();
    if (widget == nullptr) {
      ADD_FAILURE() << "no widget at " << path;
      return {-1.0f, -1.0f};
    }
    // The climb starts at the object itself and ends at the first camera met on the way to the
    // root, so the nearest one wins.
    const platform::Camera* camera = nullptr;
    for (const platform::GameObject* o = object; o != nullptr && camera == nullptr; o = o->Parent())
      camera = platform::CameraOnOrBeside(*o);
    // The middle of the bounds is used and not the object's own position, since a widget need not
    // be drawn around its origin: bounds from (0, 0) to (300, 90) give (150, 45). That local point
    // goes to world space first and from there to window pixels.
    const platform::UiBounds bounds = widget->LocalBounds();
    const glm::vec2 middle = (bounds.min + bounds.max) * 0.5f;
    return platform::SurfaceMapping(camera).ToSurface(
        object->GetTransform().TransformPoint({middle.x, middle.y, 0.0f}));
  }
  void Tap(const char* path) {
    const glm::vec2 centre = CentreOf(path);
    // The casts drop the fraction, so 640.7 becomes 640; the click is less than a pixel off the
    // centre.
    ClickAt(static_cast<int>(centre.x), static_cast<int>(centre.y));
  }

  // A returning player's session, past its first duel, long enough not to end by itself.
  bool OpenSession() {
    // The preferences and the extra seconds are written before Show, so that the scene already
    // finds them when it starts.
    Store().SetInt(ZanthoConstant::PrefsKey_IsShowSoapBoxIntroduction, -1);
    Store().SetInt(ZanthoConstant::PrefsKey_IsPassedFirstBattle, 3);
    ZanthoStaticData::s_SoapBoxSceneExtraSec = 300;
    if (!Show("SoapBox")) return false;
    m_Backend.Run(3);
    return Session() != nullptr;
  }
  // The first passer-by, standing at that recognition (on fire from 70: the duel offer is
  // up for it then).
  SoapBoxCustomerAI* Standing(float recognition) {
    // Waits up to 600 frames for a customer. Empty entries of the list are skipped, and if one
    // frame brings several customers the last of them is taken. Callers must check for null, which
    // means that nobody came.
    SoapBoxCustomerAI* customer = nullptr;
    for (int i = 0; i < 600 && customer == nullptr; ++i) {
      m_Backend.Run(1);
      for (const auto& present : Session()->Customers()) {
        if (present.Get() != nullptr) customer = present.Get();
      }
    }
    if (customer == nullptr) return nullptr;
    customer->SetState(SoapBoxCustomerState::StandBy);
    customer->ResetCheckLeaveEndTime();
    // Two steps, so that the second call is the one that crosses 70: for 75 the calls pass 65 and
    // then 75. For 40 both pass 40 and nothing is crossed.
    customer->UpdateRecognition(std::min(recognition, 65.0f));
    customer->UpdateRecognition(recognition);
    m_Backend.Run(2);
    return customer;
  }
  bool RunUntil(const std::function<bool()>& condition, int frames) {
    // The condition is tested before each frame, so none is run if it already holds. It is asked
    // once more at the end, which covers the last frame, so it must give the same answer when
    // asked twice.
    for (int i = 0; i < frames && !condition(); ++i) m_Backend.Run(1);
    return condition();
  }
};

TEST_F(WindowTapTest, TapsOnBarePavementKeepTheSessionAsItWas) {
  SDL_TEST_NEEDS_DISPLAY();
  ASSERT_TRUE(OpenSession());
  // The introduction and the pause panel shown and put away again by their own buttons:
  // both lie over the street afterwards, faded out.
  Tap("UIRoot/Header/HelpButton");
  ASSERT_TRUE(RunUntil([] { return PanelAlpha(CONST_IntroductionPanel) >= 1.0f; }, 120));
  Tap("UIRoot/IntroductionPanel/Window/CloseButton");
  ASSERT_TRUE(RunUntil([] { return PanelAlpha(CONST_IntroductionPanel) <= 0.0f; }, 120));
  Tap("UIRoot/Header/PauseButton");
  ASSERT_TRUE(RunUntil([] { return PanelAlpha(CONST_PausePanel) >= 1.0f; }, 120));
  EXPECT_TRUE(Session()->IsPause());
  // A tap straight after resuming, while the panel is still fading out over the street,
  // lands where its "back to my room" button is.
  Tap("UIRoot/PausePanel/Window/ResumeButton");
  // Makes sure the panel is still partly visible; had it already gone, the next click would not
  // test a fading panel.
  ASSERT_GT(PanelAlpha(CONST_PausePanel), 0.0f);
  ClickAt(640, 462);
  ASSERT_EQ(platform::SceneManager::ActiveSceneName(), "SoapBox") << "the fading pause panel took the tap";
  ASSERT_TRUE(RunUntil([] { return PanelAlpha(CONST_PausePanel) <= 0.0f; }, 120));
  ASSERT_FALSE(Session()->IsPause());

  // Read only after the session has resumed. The four taps below run at least 20 frames, in which
  // the clock has to move on.
  const float elapsed = Session()->ElapsedTime();
  for (const auto& [x, y] :
       std::vector<std::pair<int, int>>{{640, 462}, {640, 380}, {300, 470}, {980, 470}}) {
    ClickAt(x, y);
    // Five frames give a wrongly taken tap time to show as a scene change, a pause or a panel
    // fading in.
    m_Backend.Run(5);
    ASSERT_EQ(platform::SceneManager::ActiveSceneName(), "SoapBox") << "a tap at " << x << "," << y;
    EXPECT_FALSE(Session()->IsPause()) << x << "," << y;
    EXPECT_FLOAT_EQ(PanelAlpha(CONST_PausePanel), 0.0f);
    EXPECT_FLOAT_EQ(PanelAlpha(CONST_IntroductionPanel), 0.0f);
  }
  EXPECT_GT(Session()->ElapsedTime(), elapsed) << "the session clock stopped";
}

TEST_F(WindowTapTest, TheDuelOfferAndTheOptionsAnswerATapOnTheirCentre) {
  SDL_TEST_NEEDS_DISPLAY();
  ASSERT_TRUE(OpenSession());
  ASSERT_TRUE(
      RunUntil([] { return !Session()->ShownButtons().empty() && !Session()->IsButtonAnimating(); }, 600));
  // Kept as a string of its own, because Tap takes a bare pointer to the characters.
  const std::string option = Session()->ShownButtons().front()->GetGameObject().Path();
  Tap(option.c_str());
  EXPECT_TRUE(Session()->IsButtonAnimating()) << "the option took no tap";

  SoapBoxCustomerAI* customer = Standing(75.0f);
  ASSERT_NE(customer, nullptr);
  ASSERT_TRUE(Session()->IsDuelOfferShowing());
  Tap(CONST_DuelOffer);
  EXPECT_TRUE(Session()->IsInDuelMode()) << "the duel offer took no tap";
  EXPECT_FALSE(Session()->IsPause());
  EXPECT_EQ(Session()->DuelCustomer(), customer);
}

TEST_F(WindowTapTest, ABonusIconOverAHeadAnswersATapOnItsCentre) {
  SDL_TEST_NEEDS_DISPLAY();
  ASSERT_TRUE(OpenSession());
  SoapBoxCustomerAI* customer = Standing(40.0f);
  ASSERT_NE(customer, nullptr);
  const int followersBefore = static_cast<int>(Session()->CustomerFollowerList().size());
  SoapBoxInteractiveHelper* icon = Session()->CreateAnInteractives("AddFollowers", *customer);
  ASSERT_NE(icon, nullptr);
  // A few frames pass between making the icon and aiming at it, so that it is tapped where it is
  // drawn after its first updates.
  m_Backend.Run(3);
  // The path is copied before the tap, as the icon is expected to be gone from the list
  // afterwards.
  const std::string path = icon->GetGameObject().Path();
  Tap(path.c_str());
  EXPECT_TRUE(Session()->Interactives().empty()) << "the icon took no tap";
  EXPECT_EQ(static_cast<int>(Session()->CustomerFollowerList().size()), followersBefore + 1);
}

TEST_F(WindowTapTest, TheSkillButtonAnswersATapOnItsCentre) {
  SDL_TEST_NEEDS_DISPLAY();
  // The settings must be loaded first: the lookup of "Comedian" below is dereferenced unchecked.
  // Skill, followers and cooldown are all set before the session opens.
  ASSERT_TRUE(ZanthoSkillSetting::InitializeSkillSetting());
  ZanthoStaticData::PlayerData().EquippedSkillKey = "Comedian";
  for (const std::string& kind : ZanthoStaticData::CustomerNames())
    ZanthoStaticData::s_WightedFollowerNum[kind] = 5;
  // Half a second lets the button become ready well within the 600 frames waited for it.
  ZanthoStaticData::m_SkillSetting.find("Comedian")->second.CooldownTime = 0.5f;
  ASSERT_TRUE(OpenSession());
  auto* button =
      platform::GameObject::FindInScenes("UIRoot/SkillButtonZone")->GetComponent<SkillButtonController>();
  ASSERT_TRUE(RunUntil([&] { return button->IsReady() && button->ButtonInteractive(); }, 600));
  m_Backend.Run(40);  // slid in
  Tap("UIRoot/SkillButtonZone/SkillButton");
  EXPECT_FALSE(SoapBoxCalculation::s_ActiveSkill.empty()) << "the skill button took no tap";
}

TEST_F(WindowTapTest, TheEndPanelsContinueAnswersATapOnItsCentre) {
  SDL_TEST_NEEDS_DISPLAY();
  ASSERT_TRUE(OpenSession());
  Session()->SwitchVictory();
  const platform::GameObject* button = nullptr;
  ASSERT_TRUE(RunUntil(
      [&] {
        // Found again in each round, so the wait also covers a button that does not exist yet; the
        // null check has to come before its alpha is read.
        button = platform::GameObject::FindInScenes(CONST_Continue);
        return button != nullptr && button->GetComponent<platform::Widget>()->FinalAlpha() >= 1.0f;
      },
      600));
  Tap(CONST_Continue);
  // Any scene other than the session counts, so the test does not depend on where the button
  // leads.
  EXPECT_TRUE(RunUntil([] { return platform::SceneManager::ActiveSceneName() != "SoapBox"; }, 120))
      << "continue took no tap";
}

// Every interface control a tap reaches shows something: nothing invisible lies in wait.
TEST_F(WindowTapTest, TheRoomsDoorDeskAndBookshelfOpenTheirPanelsAndCloseOnATap) {
  SDL_TEST_NEEDS_DISPLAY();
  Store().SetInt(ZanthoConstant::PrefsKey_IsPassedFirstBattle, -1);
  ZanthoStaticData::PlayerData().Money = 500;
  ASSERT_TRUE(Show("Room"));
  m_Backend.Run(60);
  struct Case {
    const char* furniture;
    const char* panel;
    const char* close;
  };
  const Case cases[] = {
      {"UIRoot/Room/RoomRegion/Background/DoorDummy", "UIRoot/GoToSoapBoxConfirmPanel",
       "UIRoot/GoToSoapBoxConfirmPanel/Background/CloseButton"},
      {"UIRoot/Room/RoomRegion/Background/Computer", "UIRoot/StudyPanel", "UIRoot/StudyPanel/Back"},
      {"UIRoot/Room/RoomRegion/Background/BookShelf", "UIRoot/SkillPanel", "UIRoot/SkillPanel/Back"},
  };
  // Each panel has to be closed before the next round, or it would lie over the next piece of
  // furniture. The checks do not stop the test, so one failing piece still leaves the others
  // tried, and the trace names it.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.furniture);
    Tap(c.furniture);
    EXPECT_TRUE(RunUntil([&c] { return PanelAlpha(c.panel) >= 1.0f; }, 120)) << PanelAlpha(c.panel);
    Tap(c.close);
    EXPECT_TRUE(RunUntil([&c] { return PanelAlpha(c.panel) <= 0.0f; }, 120)) << PanelAlpha(c.panel);
  }
  EXPECT_EQ(platform::SceneManager::ActiveSceneName(), "Room") << "no tap went through to what lies behind";
}

TEST_F(WindowTapTest, TheStartUpsUpdateDialogAnswersATapOnItsLaterButton) {
  SDL_TEST_NEEDS_DISPLAY();
  const std::filesystem::path temp =
      std::filesystem::temp_directory_path() / ("zantho-window-update-" + std::to_string(::getpid()));
  std::filesystem::remove_all(temp);
  platform::DataDirectory::Set(temp / "data");
  Store().SetString("Language", "English");
  // A real server that recommends an update: the start-up asks whether to update now.
  LocalServer server;
  LocalServer::Launch launch;
  launch.binary = ZANTHO_SERVER_BINARY;
  launch.dataDir = temp / "server";
  launch.extraArguments = {"--recommend-update-version", "9.0", "--server-version", "7.7.7"};
  ASSERT_TRUE(server.Start(launch));
  GameSettings settings;
  // The address and the certificate are read from the server once it has started, and installed
  // before the start-up scene is shown, which needs them for its first request.
  settings.server = server.BaseUrl();
  settings.bundleUrl = server.BaseUrl() + std::string(GameSettings::CONST_BundlePath);
  settings.caFile = server.CertificateFile().string();
  settings.Install();

  ASSERT_TRUE(Show("Entry"));
  constexpr const char* kDialog = "UIRoot/VersionConfirmPanel";
  // The limit is real time and not a number of frames, because the server's answers take real time
  // however fast the frames run. The ASSERT after the loop tells a shown dialog from a passed
  // deadline.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (PanelAlpha(kDialog) < 1.0f && std::chrono::steady_clock::now() < deadline) {
    platform::HttpClient::WaitForActivity(5);
    m_Backend.Run(1);
  }
  ASSERT_GE(PanelAlpha(kDialog), 1.0f) << "the update dialog did not show";
  Tap("UIRoot/VersionConfirmPanel/Dialog/Buttons/CancelButton");
  EXPECT_TRUE(RunUntil([] { return platform::SceneManager::ActiveSceneName() == "Title"; }, 1200))
      << "\"later\" leads on to the title";
  // The window closes before the server stops and the folder is deleted, so no frame runs against
  // a server or files that are gone.
  m_Backend.Close();
  server.Stop();
  std::filesystem::remove_all(temp);
}

TEST_F(WindowTapTest, EveryControlATapReachesIsDrawn) {
  SDL_TEST_NEEDS_DISPLAY();
  Store().SetInt(ZanthoConstant::PrefsKey_IsPassedFirstBattle, -1);
  for (const char* scene : {"SoapBox", "Tutorial", "Title", "Room"}) {
    SCOPED_TRACE(scene);
    ASSERT_TRUE(Show(scene));
    // Opening fades get time to finish, so a control that is still coming in is not taken for an
    // invisible one.
    m_Backend.Run(120);
    int controls = 0;
    for (const platform::GameObject* object : platform::ReachableObjects(platform::SceneSnapshot::Take())) {
      if (object->GetComponent<platform::Widget>() == nullptr) continue;  // the street's own things
      ++controls;
      // The strongest alpha among the widgets counts: a control with a bare hit area at 0 and a
      // caption at 0.8 passes with 0.8. Only a control with nothing drawn stays at 0.
      float alpha = 0.0f;
      for (const platform::Widget* widget : object->GetComponentsInChildren<platform::Widget>())
        alpha = std::max(alpha, widget->DrawAlpha());
      EXPECT_GT(alpha, 0.0f) << object->Path() << " takes taps but is not drawn";
    }
    // Without this, a scene in which no control can be reached would pass unnoticed.
    EXPECT_GT(controls, 0);
    m_Backend.Close();
  }
}

}  // namespace
}  // namespace zantho::test
