#pragma once
// The game's constants: store keys, localisation key prefixes and tuning numbers.
// The two server base addresses are settings (the host differs per deployment and
// tests run the local server on a free port).

#include <array>
#include <string>
#include <string_view>

namespace zantho {

class ZanthoConstant {
 public:
  // Game server base: "https://" host ":3102/"; each operation is base + its name.
  static const std::string& ServerURLDirectory();
  static void SetServerURLDirectory(std::string url);
  // Bundle server directory, ending in "/zantho/AssetBundles/".
  static const std::string& AssetBundleURLDirectory();
  static void SetAssetBundleURLDirectory(std::string url);
  // The game's own store pages (the room's configuration panel links the one of the
  // running platform).
  static const std::string& iOSAppStoreURL();
  static void SetiOSAppStoreURL(std::string url);
  static const std::string& GooglePlayMarketStoreURL();
  static void SetGooglePlayMarketStoreURL(std::string url);
  // The one of them a player on that platform is sent to: the App Store's on iOS, Google
  // Play's on every other platform.
  static const std::string& StorePageURL(std::string_view platformName);
  // Back to the built-in defaults (for tests).
  static void ResetURLDirectories();

  static constexpr std::string_view CONST_DefaultServerURLDirectory = "https://localhost:3102/";
  static constexpr std::string_view CONST_DefaultAssetBundleURLDirectory =
      "https://localhost:3102/zantho/AssetBundles/";
  static constexpr std::string_view CONST_DefaultiOSAppStoreURL = "https://apps.apple.com/app/id6450120317";
  static constexpr std::string_view CONST_DefaultGooglePlayMarketStoreURL =
      "https://play.google.com/store/apps/details?id=com.zantho.streetpreacher";

  // Must stay equal to one of the language values below; at present it is the same text as
  // PrefsKey_Language_TraditionalChinese, but nothing links the two.
  static constexpr std::string_view PrefsKey_DefaultLanguage = "TraditionalChinese";
  static constexpr std::string_view PrefsKey_Language_English = "English";
  static constexpr std::string_view PrefsKey_Language_TraditionalChinese = "TraditionalChinese";
  static constexpr std::string_view PrefsKey_Language_TraditionalChineseNetizen = "TraditionalChineseNetizen";

  // These texts name stored values. Changing a spelling, even that of "Calander", means values
  // saved under the old key are no longer found.
  static constexpr std::string_view PrefsKey_PlayerData = "PlayerData";
  static constexpr std::string_view PrefsKey_NetizenLanguage = "NetizenLanguage";
  static constexpr std::string_view PrefsKey_IsPassedFirstBattle = "IsPassedFirstBattle";
  static constexpr std::string_view PrefsKey_IsShowSoapBoxIntroduction = "IsShowSoapBoxIntroduction";
  static constexpr std::string_view PrefsKey_ConsultTutorial = "ConsultTutorial";
  static constexpr std::string_view PrefsKey_CalanderDateStr = "CalanderDateStr";
  static constexpr std::string_view PrefsKey_CalanderShift = "CalanderShift";

  // The closing dot belongs to the prefix, so a suffix is appended directly, without a separator
  // of its own.
  static constexpr std::string_view LOCALIZEKEY_CalanderTitleKey = "Room.Calander.Title.";
  static constexpr std::string_view LOCALIZEKEY_CalanderDescriptionKey = "Room.Calander.Description.";

  static constexpr int CONST_RoomSkillListMaxItem = 5;
  static constexpr int CONST_SoapBoxAddCustomerSec = 30;
  static constexpr float CONST_SoapBoxElaspsedCountDownStartSec = 10.0f;
  static constexpr float CONST_SoapBoxBasicRoundSec = 70.0f;
  static constexpr float CONST_SoapBoxDuelSec = 19.0f;
  static constexpr float CONST_SoapBoxPressOptionExpertSec = 1.7f;
  static constexpr float CONST_SoapBoxPressOptionThinkerSec = 3.0f;
  static constexpr float CONST_SoapBoxPressOptionThinkerSpeed = 0.5f;

  static constexpr int CONST_GoToSoapBoxNormalCost = 40;
  static constexpr int CONST_GoToSoapBoxHighCost = 100;
  static constexpr int CONST_GoToSoapBoxFreeReduceSec = 10;
  static constexpr int CONST_GoToSoapBoxHighExtraSec = 30;

  // Costs and times match by tier: 50 with 1, 100 with 2, 200 with 3. The cost per time is
  // therefore 50, 50 and about 67, so the high tier is not a plain multiple of the low one.
  static constexpr int CONST_StartConsultLowCost = 50;
  static constexpr int CONST_StartConsultNormalCost = 100;
  static constexpr int CONST_StartConsultHighCost = 200;
  static constexpr int CONST_StartConsultLowTimes = 1;
  static constexpr int CONST_StartConsultNormalTimes = 2;
  static constexpr int CONST_StartConsultHighTimes = 3;

  static constexpr float CONST_AttributeMax = 999.0f;
  static constexpr float CONST_AttributeLimitInit = 10.0f;
  static constexpr float CONST_AttributeLevelUpFactor = 3.0f;

  // The number named High is the smaller of the two; check how a rate is compared before changing
  // either.
  static constexpr int CONST_EventRateHigh = 60;
  static constexpr int CONST_EventRateLow = 90;
  static constexpr int CONST_ShowInteractiveRate = 70;
  static constexpr int CONST_RemoveNicheMoney = 1000;
  static constexpr int CONST_PayRentThreashold = 1000;
  static constexpr int CONST_PayRentMoney = 20;
  static constexpr float CONST_SoapBoxSceneHoldSec = 1.0f;
  static constexpr int CONST_RoomStudyItemRefillMin = 3;
  static constexpr int CONST_StrategyLimitLevelUpStep = 10;

  static constexpr float CONST_DuelSuccessFailRatio = 3.0f;
  static constexpr int CONST_DuelSuccessFailLowerBound = 3;
  static constexpr float CONST_DuelConnectionSec = 5.0f;
  static constexpr int CONST_EnterDuelMaxmumFailTimes = 1;

  static constexpr int CONST_FollowerMarketTradeRatio = 2;
  static constexpr int CONST_DefaultStrategyUpperLimit = 300;

  // The values rise in order, 30, 45, then the limit of 65, which stays below the collect
  // threshold of 70. Raising the limit to 70 or more would remove that gap.
  static constexpr float CONST_BaseRecgonitionFromPatrol_NoSkill = 30.0f;
  static constexpr float CONST_BaseRecgonitionFromPatrol_Skill = 45.0f;
  static constexpr float CONST_BaseRecgonitionFromPatrol_UpperLimit = 65.0f;
  // Must equal the passer-by's own CONST_RECOGNITION_CAN_BE_COLLECT.
  static constexpr float CONST_Recognition_Can_Be_Collect = 70.0f;
  // Lower and upper ends of one range, so the first must not exceed the second; both lie below the
  // collect threshold.
  static constexpr float CONST_RecgonitionFromLeaving_LowerLimit = 30.0f;
  static constexpr float CONST_RecgonitionFromLeaving_UpperLimit = 50.0f;

  static constexpr int CONST_LevelRequireToLearnSkill = 1;

  // The room's decoration items, in the order the room and its rewards index them.
  static constexpr std::array<std::string_view, 23> CONST_RoomItemList{
      "Ashcan", "Book1",  "Book2",  "Book3",  "Book4",        "Book5", "Box1",  "Box2",
      "Cup",    "Frame1", "Frame2", "Mat",    "Mobile_phone", "Mouse", "Phone", "Picture",
      "Pillow", "Potted", "Quilt",  "Teapoy", "Tissue",       "Wad1",  "Wad2"};
};

}  // namespace zantho
