#pragma once
// A talk line the player can say: one row of the strategy list.

#include "data/EnumConverters.h"
#include "data/SoapBoxStrategy.h"
#include "data/SpreadSheetLoader.h"

#include <cstdint>
#include <string>
#include <vector>

namespace zantho {

struct TalkStrategy {
  int32_t m_StrategyID = 0;  // also the key of the passer-by responses
  // Localisation key of the line; also how the player record remembers used lines.
  std::string m_ContentKey;
  bool m_IsCollect = false;  // the session's own collect action, never a table row
  SoapBoxStrategy m_Type = SoapBoxStrategy::Undefined;
  int32_t m_RecognitionBase = 0;
  // Per passer-by kind in template order; may be shorter than the kind list.
  std::vector<int32_t> m_RolesBuff;

  // For logs: "[TalkStrategy: m_ContentKey=…, m_IsCollect=…, m_Type=…, m_RecognitionBase=…, m_Role=…]".
  std::string ToString() const;

  // Appends one record per row of the strategy list (no header): id, content key, kind
  // key, base, then one buff per kind for `kindCount` kinds or until the row ends. Rows
  // of 8 cells or fewer are skipped.
  static void AppendFromRows(std::vector<TalkStrategy>& list, const SheetRows& rows, size_t kindCount,
                             SoapBoxStrategyEnumConverter& converter);

  static constexpr size_t CONST_MinCellsExclusive = 8;
  static constexpr size_t CONST_FirstBuffColumn = 4;
};

}  // namespace zantho
