/*
 * Fills the converters' key maps, which the base class requests on the first lookup. Setting
 * m_IsInitialized at the end of each fill keeps later lookups from repeating it.
 */
#include "data/EnumConverters.h"

#include "data/ZanthoConstant.h"

namespace zantho {

void SoapBoxStrategyEnumConverter::DoInitialize() {
  AddAllNames();
  m_IsInitialized = true;
}

void PlayerAttributeEnumHelper::DoInitialize() {
  AddAllNames();
  m_IsInitialized = true;
}

void CalanderActivityEnumHelper::DoInitialize() {
  // A new activity must be added to this list as well as to the names table; otherwise its key
  // reads as SemesterBegin.
  for (const CalanderActivity activity :
       {CalanderActivity::AnniversarySale, CalanderActivity::FilmPremiere, CalanderActivity::HikingActivity,
        CalanderActivity::KpopSinger, CalanderActivity::SemesterBegin}) {
    m_Converter.emplace(std::string(EnumName(activity)), activity);
  }
  m_IsInitialized = true;
}

void ZanthoLanguageKeys::DoInitialize() {
  m_Converter.emplace(std::string(ZanthoConstant::PrefsKey_Language_English), SystemLanguage::English);
  m_Converter.emplace(std::string(ZanthoConstant::PrefsKey_Language_TraditionalChinese),
                      SystemLanguage::ChineseTraditional);
  m_IsInitialized = true;
}

std::string ZanthoLanguageKeys::GetString(SystemLanguage language) {
  if (!m_IsInitialized) DoInitialize();
  // The map is sorted by key, so if two keys shared a language the alphabetically first would win.
  for (const auto& [key, value] : m_Converter) {
    if (value == language) return key;
  }
  return {};
}

}  // namespace zantho
