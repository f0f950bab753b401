/*
 * Turns rows of the strategy list into records, taking four fixed columns and then a variable run
 * of buffs, and formats a record for logs.
 */
#include "data/TalkStrategy.h"

#include "data/TableRow.h"

namespace zantho {

std::string TalkStrategy::ToString() const {
  std::string roles = "(";
  for (size_t i = 0; i < m_RolesBuff.size(); ++i) {
    if (i > 0) roles += ",";
    roles += std::to_string(m_RolesBuff[i]);
  }
  roles += ")";
  return "[TalkStrategy: m_ContentKey=" + m_ContentKey + ", m_IsCollect=" + (m_IsCollect ? "True" : "False") +
         ", m_Type=" + EnumToString(m_Type) + ", m_RecognitionBase=" + std::to_string(m_RecognitionBase) +
         ", m_Role=" + roles + "]";
}

void TalkStrategy::AppendFromRows(std::vector<TalkStrategy>& list, const SheetRows& rows, size_t kindCount,
                                  SoapBoxStrategyEnumConverter& converter) {
  for (size_t i = 0; i < rows.size(); ++i) {
    const TableRow row("CopyStrategyListFromMatrix()", i + 1, rows[i]);
    // Short rows are dropped without a log line, so any row that passes has at least five cells
    // from the first buff column on.
    if (row.Size() <= CONST_MinCellsExclusive) continue;
    TalkStrategy& strategy = list.emplace_back();
    strategy.m_StrategyID = row.Int(0);
    strategy.m_ContentKey = row.Text(1);
    strategy.m_Type = converter.GetEnum(row.Text(2));
    strategy.m_RecognitionBase = row.Int(3);
    // Stops at whichever ends first: with 9 cells, 7 kinds get five buffs from columns 4 to 8,
    // while 3 kinds get three.
    for (size_t kind = 0; kind < kindCount && CONST_FirstBuffColumn + kind < row.Size(); ++kind) {
      strategy.m_RolesBuff.push_back(row.Int(CONST_FirstBuffColumn + kind));
    }
  }
}

}  // namespace zantho
