#pragma once
// The advertisement this game shows after every second session: a tiny tug of war from
// the maker's other game. An item is on offer, a bun or an emerald, drawn anew every 5 s;
// a bun fed to the elephant or an emerald given to the bard makes that unit grow, and the
// larger unit pulls the rope its way, harder as the play goes on.
//
// Where the player goes on leaving is LoadingSetting::s_CrossAdvertisementTarget: the
// session sets it before it opens this scene (the session cannot see this library).

#include "crosspromo/CrossAdvertisementManagerBase.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace platform {
class AudioSource;
class Sprite;
class TweenPosition;
}  // namespace platform

namespace zantho {

class TarnwickCrossAdvertisementManager : public CrossAdvertisementManagerBase {
 public:
  static constexpr std::string_view CONST_Bun = "Bun";
  static constexpr std::string_view CONST_Emerald = "Emerald";
  static constexpr float CONST_SampleSec = 5.0f;
  static constexpr std::int32_t CONST_UnitStartScale = 80;
  static constexpr std::int32_t CONST_UnitMaxScale = 120;

  static constexpr std::string_view CONST_MovingSampleBackgroundPath = "GamePanel/Field";
  static constexpr std::string_view CONST_UnitsCenterPath = "GamePanel/Field/UnitsCenter";
  static constexpr std::string_view CONST_ShockElephantPath = "GamePanel/Field/UnitsCenter/ShockElephant";
  static constexpr std::string_view CONST_BardPath = "GamePanel/Field/UnitsCenter/Bard";
  static constexpr std::string_view CONST_CurrentSamplePath = "GamePanel/Field/CurrentSample";
  static constexpr std::string_view CONST_MovingSamplePath = "GamePanel/Field/MovingSample";
  static constexpr std::string_view CONST_GiveShockElephantButtonPath = "GamePanel/GiveShockElephantButton";
  static constexpr std::string_view CONST_GiveBardButtonPath = "GamePanel/GiveBardButton";
  // Below the manager's own object.
  static constexpr std::string_view CONST_UpAudioPath = "UpAudio";

  static constexpr std::string_view LOCALIZEKEY_Introduction = "CrossAdvertisement.Introduction";
  static constexpr std::string_view LOCALIZEKEY_ShowBanner = "CrossAdvertisement.ShowBanner";
  static constexpr std::string_view LOCALIZEKEY_Win = "CrossAdvertisement.Win";

  // Each feeds its unit only while that unit's item is on offer.
  void TryPressGiveShockElephantButton();
  void TryPressGiveBardButton();

  std::int32_t ElephenScale() const { return m_ElephenScale; }
  std::int32_t BardScale() const { return m_BardScale; }
  float CurrentUnitRatio() const { return m_CurrentUnitRatio; }
  const std::string& CurrentGivingSamplekey() const { return m_CurrentGivingSamplekey; }

  void Methods(platform::MethodList& m) override;

 protected:
  void ChangeScene() override;
  void DoInitializeManager() override;
  void InitializeScene() override;
  void ShowBanner() override;
  void UpdateCheckChangeState() override;
  void DoVictory() override;

 private:
  void FindPlayObjects();
  void UpdateSample();
  void UpdateTugOfWar();
  // Flies the item on offer to `unit` and grows `scale` by one, up to the largest size.
  void GiveSample(std::string_view wanted, platform::Sprite* unit, std::int32_t& scale);
  void PlayUp();

  platform::Weak<platform::AudioSource> m_UpAudio;
  platform::Weak<platform::GameObject> m_UnitsCenter;
  platform::Weak<platform::Sprite> m_ShockElephant;
  platform::Weak<platform::Sprite> m_Bard;
  platform::Weak<platform::Sprite> m_CurrentSample;
  platform::Weak<platform::GameObject> m_MovingSampleBackground;
  platform::Weak<platform::Sprite> m_MovingSample;
  platform::Weak<platform::TweenPosition> m_MovingSampleTweenPos;
  platform::Weak<platform::Button> m_GiveShockElephantButton;
  platform::Weak<platform::Button> m_GiveBardButton;
  CountDownTimer m_SampleTimer{CONST_SampleSec};
  std::int32_t m_ElephenScale = CONST_UnitStartScale;
  std::int32_t m_BardScale = CONST_UnitStartScale;
  float m_CurrentUnitRatio = 0.0f;
  std::string m_CurrentGivingSamplekey;
};

}  // namespace zantho
