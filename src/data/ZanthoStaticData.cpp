/*
 * Resets the process-wide state, tallies attribute effects, and fills the name, strategy and
 * template lists from tables. Customer names and templates are loaded on first use and kept for
 * later calls; the strategy loaders append to the caller's list and pass the number of customer
 * names on to the row reader. Follower names are drawn from localized lists, and calendar keys
 * come from the fetched calendar at an offset held in the key-value store.
 */
#include "data/ZanthoStaticData.h"

#include "data/SpreadSheetLoader.h"
#include "data/ZanthoConstant.h"
#include "platform/services/KeyValueStore.h"
#include "platform/services/Log.h"
#include "platform/services/Random.h"
#include "platform/widgets/Localization.h"

#include <limits>

namespace zantho {

namespace {

constexpr int CONST_FollowerNameVariants = 11;

// Looks up 11 numbered keys: the prefix "MaleFollowerName." gives "MaleFollowerName.0" to
// "MaleFollowerName.10".
std::vector<std::string> LocalizedList(std::string_view prefix) {
  std::vector<std::string> texts;
  texts.reserve(CONST_FollowerNameVariants);
  for (int i = 0; i < CONST_FollowerNameVariants; ++i) {
    texts.push_back(platform::Localization::Get(std::string(prefix) + std::to_string(i)));
  }
  return texts;
}

// The result refers into `texts`, which must outlive it and must not be empty, as the index is
// used unchecked.
const std::string& Draw(const std::vector<std::string>& texts) {
  return texts[static_cast<size_t>(platform::Random::Range(0, static_cast<int>(texts.size())))];
}

}  // namespace

void ZanthoStaticData::Reset() {
  s_PlayerData.reset();
  m_SkillSetting.clear();
  m_StudySetting.clear();
  m_ConsultSetting.clear();
  s_WightedFollowerNum.clear();
  s_HasConsulted.clear();
  s_ConsultPrefabName.clear();
  s_SoapBoxSceneExtraSec = 0;
  ClearPlayerDataBlackboard();
  m_CustomerNameList.reset();
  s_StrategyConverter = SoapBoxStrategyEnumConverter();
  s_PreloadedStrategyFileContent.clear();
  s_PreloadedCustomerResponses.clear();
  s_CustomerTemplateData.clear();
  s_IsSoapBoxReplayActive = false;
  s_ReplayData.clear();
  s_IsSoapBoxVictoryActive = false;
  s_SoapBoxVictoryData.clear();
  // Drops the pointer without deleting, since the fetcher belongs to its scene object.
  s_ABFetcher = nullptr;
  s_TempMaxFollowerID = 0;
  s_IsPlayerDataLoaded = false;
  s_TempMaleFollwerNames.clear();
  s_TempFemaleFollwerNames.clear();
  s_StringPrefixQuote.clear();
  s_StringPostfixQuote.clear();
  s_DemoModeIsActive = false;
  s_CalenderIsRequested = false;
  s_FetchedCalander = CalandarData();
  s_IsWatchedAdvertisementThisTime = false;
}

// Unlike Reset, this keeps the setting tables, the templates, the fetched calendar and the player
// record.
void ZanthoStaticData::ClearGameRecords() {
  s_WightedFollowerNum.clear();
  s_HasConsulted.clear();
  s_ConsultPrefabName.clear();
  s_IsSoapBoxReplayActive = false;
  s_ReplayData.clear();
  s_IsSoapBoxVictoryActive = false;
  s_SoapBoxVictoryData.clear();
}

void ZanthoStaticData::ClearPlayerDataBlackboard() {
  s_PlayerDataBlackboardMaxValue.fill(0);
  s_PlayerDataBlackboard.fill(0);
}

void ZanthoStaticData::IncrementalPlayerDataBlackboard(PlayerDataType type, int maxValue, int sumValue) {
  IncrementalPlayerDataBlackboard(AttributeIndex(type), maxValue, sumValue);
}

void ZanthoStaticData::IncrementalPlayerDataBlackboard(int index, int maxValue, int sumValue) {
  if (index < 0 || index >= CONST_PlayerAttributeCount) return;
  // The effect is counted even when both sizes are 0.
  ++s_PlayerDataBlackboard[index];
  int& size = s_PlayerDataBlackboardMaxValue[index];
  // A raise to maxValue takes precedence, and sumValue is added when no raise happens. From size
  // 0, a call with (5, 2) gives 5 and ignores the 2; a second (5, 2) finds 5 not below 5 and gives
  // 7.
  if (maxValue != 0 && size < maxValue) {
    size = maxValue;
  } else if (sumValue != 0) {
    size += sumValue;
  }
}

// Starting from a count of 0 with a strict comparison passes over unused attributes and keeps the
// first of equals: counts 0, 2, 2 give index 1.
int ZanthoStaticData::GetMaxIndexPlayerDataBlackboard() {
  int best = -1;
  int bestCount = 0;
  for (int i = 0; i < CONST_PlayerAttributeCount; ++i) {
    if (s_PlayerDataBlackboard[i] > bestCount) {
      best = i;
      bestCount = s_PlayerDataBlackboard[i];
    }
  }
  return best;
}

const std::vector<std::string>& ZanthoStaticData::CustomerNames() {
  static const std::vector<std::string> kNone;
  // The optional tells a table not yet read from one read without rows; the latter is kept as an
  // empty list and not read again.
  if (!m_CustomerNameList) InitializeCustomerTemplate();
  return m_CustomerNameList ? *m_CustomerNameList : kNone;
}

void ZanthoStaticData::InitializeCustomerTemplate() {
  SheetRows rows;
  SheetRow header;
  if (!SpreadSheetResourceLoader::ResourceLoadSpreadSheet("CharacterTemplates", rows, true, header)) {
    platform::Log::Error("InitializeCustomerTemplate() load fail");
    return;
  }
  std::vector<std::string> names;
  names.reserve(rows.size());
  // An empty row still adds an empty name, so a name's index stays equal to its row index.
  for (const SheetRow& row : rows) names.push_back(row.empty() ? std::string() : std::string(row.front()));
  m_CustomerNameList = std::move(names);
}

void ZanthoStaticData::LoadStrategyListCheckPreload(std::vector<TalkStrategy>& list) {
  LoadStrategyListCheckPreload(list, s_PreloadedStrategyFileContent);
}

void ZanthoStaticData::LoadStrategyListCheckPreload(std::vector<TalkStrategy>& list, std::string_view text) {
  // The choice rests on emptiness alone: a non-empty text that fails to parse does not fall back
  // to the shipped list.
  if (!text.empty()) {
    LoadStrategyListWithPreload(list, text);
  } else {
    LoadStrategyByListResourceLoad(list);
  }
}

void ZanthoStaticData::LoadStrategyListWithPreload(std::vector<TalkStrategy>& list, std::string_view text) {
  SheetRows rows;
  SheetRow header;
  if (SpreadSheetLoader::ParseSpreadSheet(text, rows, false, header)) CopyStrategyListFromMatrix(list, rows);
}

void ZanthoStaticData::LoadStrategyByListResourceLoad(std::vector<TalkStrategy>& list) {
  SheetRows rows;
  SheetRow header;
  if (SpreadSheetResourceLoader::ResourceLoadSpreadSheet("StrategyList", rows, false, header)) {
    CopyStrategyListFromMatrix(list, rows);
  }
}

void ZanthoStaticData::CopyStrategyListFromMatrix(std::vector<TalkStrategy>& list, const SheetRows& rows) {
  // CustomerNames() may load the template table here; while that load fails, the count passed on
  // is 0.
  TalkStrategy::AppendFromRows(list, rows, CustomerNames().size(), s_StrategyConverter);
}

std::vector<SoapBoxCustomerData>& ZanthoStaticData::TryGetCustomerTemplate() {
  CheckAndLoadCustomerTemplate();
  return s_CustomerTemplateData;
}

void ZanthoStaticData::CheckAndLoadCustomerTemplate() {
  // A load that leaves the list empty is tried again on the next call.
  if (s_CustomerTemplateData.empty()) LoadCustomerTemplate(s_CustomerTemplateData);
}

void ZanthoStaticData::GenerateFollowerNames(int size) {
  const std::vector<std::string> familyNames = LocalizedList("FollowerFamillyName.");
  const std::vector<std::string> maleNames = LocalizedList("MaleFollowerName.");
  const std::vector<std::string> femaleNames = LocalizedList("FemaleFollowerName.");
  const bool givenNameFirst = platform::Localization::Language() == ZanthoConstant::PrefsKey_Language_English;
  const auto join = [givenNameFirst](const std::string& family, const std::string& given) {
    return givenNameFirst ? given + " " + family : family + " " + given;
  };
  // The two queues draw their family names separately, and names may repeat. New names go behind
  // those already queued; a size of 0 or less adds none.
  for (int i = 0; i < size; ++i) {
    const std::string& maleFamily = Draw(familyNames);
    s_TempMaleFollwerNames.push_back(join(maleFamily, Draw(maleNames)));
    const std::string& femaleFamily = Draw(familyNames);
    s_TempFemaleFollwerNames.push_back(join(femaleFamily, Draw(femaleNames)));
  }
}

std::string ZanthoStaticData::FetchCalanderKeyToday() {
  const int shift = platform::KeyValueStore::Current().GetInt(ZanthoConstant::PrefsKey_CalanderShift, 0);
  // A shift this large is far past any fetched calendar.
  if (shift == std::numeric_limits<int>::max()) return "";
  // The shift counts from day index 1: a missing or zero entry asks for index 1, and a shift of 3
  // asks for index 4. A shift of -2 gives index -1, which FetchCalanderKey answers with "".
  return FetchCalanderKey(shift + 1);
}

std::string ZanthoStaticData::FetchCalanderKey(int index) {
  const CalandarData& calandar = s_FetchedCalander;
  if (!calandar.Valid || index < 0 || static_cast<size_t>(index) >= calandar.Days.size()) return "";
  const CalandarDayData& day = calandar.Days[static_cast<size_t>(index)];
  return day.Valid ? day.ActivityKey : "";
}

}  // namespace zantho
