#pragma once
// The timing and the buttons shared by the playable advertisements: the play runs for
// 30 s; after 10 s the banner with the store buttons fades in, after 25 s the player may
// leave, and at 29 s the play is won. The variants fill in the play itself.
//
// The objects are found by path below m_UIRoot when the scene starts.

#include "crosspromo/CrossAdvertisementState.h"
#include "platform/core/Behaviour.h"
#include "platform/core/HandlerList.h"
#include "platform/core/Object.h"
#include "ui/CountDownTimer.h"

#include <string_view>
#include <utility>
#include <vector>

namespace platform {
class Button;
class Component;
class GameObject;
class Label;
}  // namespace platform

namespace zantho {

class UiPanelHelper;

class CrossAdvertisementManagerBase : public platform::Behaviour {
 public:
  static constexpr float CONST_TotalSec = 30.0f;
  // Seconds left when each step comes.
  static constexpr float CONST_BannerLeftSec = 20.0f;
  static constexpr float CONST_BackLeftSec = 5.0f;
  static constexpr float CONST_VictoryLeftSec = 1.0f;

  static constexpr std::string_view CONST_GamePanelPath = "GamePanel";
  static constexpr std::string_view CONST_AdvertisementPanelPath = "AdvertisementPanel";
  static constexpr std::string_view CONST_DescriptionPath = "GamePanel/Description";
  static constexpr std::string_view CONST_CountDownLabelPath = "CountDownLabel";
  static constexpr std::string_view CONST_EndButtonPath = "EndButton";
  static constexpr std::string_view CONST_IosStoreButtonPath = "AdvertisementPanel/IosStoreButton";
  static constexpr std::string_view CONST_AndroidStoreButtonPath = "AdvertisementPanel/AndroidStoreButton";

  // Shows the end button at once; the timing goes on as before.
  void TryPressStoreButton();
  virtual void TryPressBackButton();

  CrossAdvertisementState State() const { return m_State; }
  // Seconds of play left, never below 0.
  float LeftSec() const;

  void Fields(platform::FieldVisitor& v) override;
  void Methods(platform::MethodList& m) override;

 protected:
  void Start() override { DoInitializeManager(); }
  void Update() override { UpdateCheckChangeState(); }
  void OnDestroy() override { DoDestroyManager(); }

  virtual void DoDestroyManager();
  virtual void DoInitializeManager();
  virtual void InitializeScene();
  virtual void ShowBanner();
  virtual void SwitchShowBackButton();
  virtual void ChangeScene();
  virtual void UpdateCheckChangeState();
  virtual void DoVictory();
  virtual void UpdateCountDownLabel();

  float ElapsedSec() const;
  // Sets the instruction text to the localised text of `key`.
  void SetDescription(std::string_view key);
  // Shows or hides the object of `component` (nothing when it is missing).
  static void SetObjectActive(const platform::Component* component, bool active);
  // Adds a click handler that DoDestroyManager removes again.
  void AddClick(platform::Button* button, platform::HandlerList<>::Handler handler);
  platform::GameObject* UIRoot() const { return m_UIRoot.Get(); }

  platform::Weak<UiPanelHelper> m_GamePanel;
  platform::Weak<UiPanelHelper> m_AdvertisementPanel;
  platform::Weak<platform::Label> m_Description;
  platform::Weak<platform::Label> m_CountDownLabel;
  platform::Weak<platform::Button> m_EndButton;
  platform::Weak<platform::Button> m_IosStoreButton;
  platform::Weak<platform::Button> m_AndroidStoreButton;
  CountDownTimer m_TotalCountDownTimer{CONST_TotalSec};
  CrossAdvertisementState m_State = CrossAdvertisementState::PlayingGame;

 private:
  void InitializeBackButton();
  void SetupMarketButtons();
  void FindSceneObjects();

  // Set in the scene file.
  platform::Weak<platform::GameObject> m_UIRoot;
  std::vector<std::pair<platform::Weak<platform::Button>, platform::HandlerId>> m_AddedClicks;
};

}  // namespace zantho
