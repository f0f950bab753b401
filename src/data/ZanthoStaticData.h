#pragma once
// The process-wide registry: everything that must outlive a scene. A class of static
// members only; nothing here is saved (the player record is saved by LoadPlayerData).
//
// The player record's type lives in progress/, which builds on this library, so the
// operations that need the whole record (PlayerData, ClearPlayerData,
// FetchInitialMaxCustomerNum, CheckIsAbleToUseSkill) are defined there, in
// progress/ZanthoStaticDataPlayer.cpp; callers of those link zantho_progress.

#include "data/ConsultSetting.h"
#include "data/EnumConverters.h"
#include "data/PlayerAttributes.h"
#include "data/SoapBoxCustomerData.h"
#include "data/SpreadSheetLoader.h"
#include "data/TalkStrategy.h"
#include "data/ZanthoSkillSetting.h"
#include "data/ZanthoStaticDataCalandar.h"
#include "data/ZanthoStudySetting.h"

#include <array>
#include <deque>
#include <memory>
#include <nlohmann/ordered_map.hpp>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace zantho {

class ZanthoPlayerData;
class ZanthoFollowerData;
class ABFetcherLoaderBase;

class ZanthoStaticData {
 public:
  // The current player record; a new empty one on first use and after Reset.
  static ZanthoPlayerData& PlayerData();
  static void ClearPlayerData();

  // The setting tables, filled by their readers (ZanthoSkillSetting::InitializeSkillSetting etc.).
  inline static ZanthoSkillTable m_SkillSetting;
  inline static std::vector<ZanthoStudySetting> m_StudySetting;
  inline static std::vector<ConsultSetting> m_ConsultSetting;
  // Weighted follower number per passer-by kind: the currency the session's skills spend.
  inline static nlohmann::ordered_map<std::string, int> s_WightedFollowerNum;
  // Followers consulted since the last session, by identity.
  inline static std::set<std::shared_ptr<ZanthoFollowerData>> s_HasConsulted;
  inline static std::string s_ConsultPrefabName;
  // Seconds added to (negative: taken from) the next session.
  inline static int s_SoapBoxSceneExtraSec = 0;
  // Attribute-effect blackboard of a session: effect sizes and effect counts.
  inline static std::array<int, CONST_PlayerAttributeCount> s_PlayerDataBlackboardMaxValue{};
  inline static std::array<int, CONST_PlayerAttributeCount> s_PlayerDataBlackboard{};
  inline static SoapBoxStrategyEnumConverter s_StrategyConverter;
  // Downloaded at start-up; a non-empty strategy text takes the place of the shipped one.
  inline static std::string s_PreloadedStrategyFileContent;
  inline static nlohmann::ordered_map<std::string, std::string> s_PreloadedCustomerResponses;
  // The passer-by templates, loaded once and shared by every caller.
  inline static std::vector<SoapBoxCustomerData> s_CustomerTemplateData;
  // One-shot signals from the room to the next session scene, with the records as JSON text.
  inline static bool s_IsSoapBoxReplayActive = false;
  inline static std::string s_ReplayData;
  inline static bool s_IsSoapBoxVictoryActive = false;
  inline static std::string s_SoapBoxVictoryData;
  // The process's bundle fetcher; owned by its scene object, which is kept across scenes.
  inline static ABFetcherLoaderBase* s_ABFetcher = nullptr;
  // The next follower number to hand out.
  inline static int s_TempMaxFollowerID = 0;
  // Set once the stored record has been read into the live one this run.
  inline static bool s_IsPlayerDataLoaded = false;
  inline static std::deque<std::string> s_TempMaleFollwerNames;
  inline static std::deque<std::string> s_TempFemaleFollwerNames;
  inline static std::string s_StringPrefixQuote;
  inline static std::string s_StringPostfixQuote;
  inline static bool s_DemoModeIsActive = false;
  inline static bool s_CalenderIsRequested = false;
  inline static CalandarData s_FetchedCalander;

  // Back to the start values (tests).
  static void Reset();
  // Forgets what the run holds of the game being played besides its record: the replay and
  // victory records with their signals, the consultation state and the weighted follower
  // numbers, so a new game can neither replay nor spend the old one.
  static void ClearGameRecords();

  // 2 when the player's five attributes add up to more than 100, otherwise 1.
  static int FetchInitialMaxCustomerNum();

  static void ClearPlayerDataBlackboard();
  static void IncrementalPlayerDataBlackboard(PlayerDataType type, int maxValue, int sumValue);
  static void IncrementalPlayerDataBlackboard(int index, int maxValue, int sumValue);
  // The index with the largest count (the first on a tie); -1 when every count is 0.
  static int GetMaxIndexPlayerDataBlackboard();

  // The passer-by kind keys in template order; read from the template table on first use.
  // Empty while the table cannot be read (each use then tries again).
  static const std::vector<std::string>& CustomerNames();
  static void InitializeCustomerTemplate();

  // Appends the strategy list to `list`: from the downloaded text when there is one, else
  // from the shipped "StrategyList". A text that yields no rows adds nothing.
  static void LoadStrategyListCheckPreload(std::vector<TalkStrategy>& list);
  static void LoadStrategyListCheckPreload(std::vector<TalkStrategy>& list, std::string_view text);
  static void LoadStrategyListWithPreload(std::vector<TalkStrategy>& list, std::string_view text);
  static void LoadStrategyByListResourceLoad(std::vector<TalkStrategy>& list);
  static void CopyStrategyListFromMatrix(std::vector<TalkStrategy>& list, const SheetRows& rows);

  // The shared passer-by templates, loaded on first use.
  static std::vector<SoapBoxCustomerData>& TryGetCustomerTemplate();
  static void CheckAndLoadCustomerTemplate();
  static bool LoadCustomerTemplate(std::vector<SoapBoxCustomerData>& list) {
    return SoapBoxCustomerData::LoadCustomerTemplate(list);
  }

  // Whether the player's followers allow the skill to be used in a session: the learning
  // rule, except that while a level-7 follower exists every follower counts ten times.
  static bool CheckIsAbleToUseSkill(std::string_view skillKey, const ZanthoSkillTable& settings,
                                    const ZanthoPlayerData& playerData,
                                    const std::vector<std::string>& kinds);

  // Keeps the fetcher the start-up scene made.
  static void SetABFetcher(ABFetcherLoaderBase* fetcher) { s_ABFetcher = fetcher; }
  // The process's fetcher, never null: made on a new kept scene object when there is none
  // (a fetcher that is destroyed takes itself out). Defined in bundles/ (link zantho_bundles).
  static ABFetcherLoaderBase* GetABFetcher();

  // Queues `size` generated male and `size` female follower names.
  static void GenerateFollowerNames(int size);

  static std::string FetchCalanderKeyToday();
  // The activity key of day `index` of the fetched calendar; "" when there is none.
  static std::string FetchCalanderKey(int index);
  static bool IsCalanderValid() { return s_FetchedCalander.Valid; }

  static bool GetIsWatchedAdvertisementThisTime() { return s_IsWatchedAdvertisementThisTime; }
  static void SetIsWatchedAdvertisementThisTime(bool value) { s_IsWatchedAdvertisementThisTime = value; }

 private:
  inline static std::shared_ptr<ZanthoPlayerData> s_PlayerData;
  inline static std::optional<std::vector<std::string>> m_CustomerNameList;
  inline static bool s_IsWatchedAdvertisementThisTime = false;
};

}  // namespace zantho
