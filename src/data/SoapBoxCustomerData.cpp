/*
 * Fills passer-by templates from a sheet and derives one passer-by's data and spoken texts from
 * them. Loading parses the sheet, drops short rows and appends a record per remaining row, its
 * cash already randomised; CopyFrom then carries such a record into a new passer-by. Response rows
 * are read separately into a map that template and copies hold through one pointer, so a lookup on
 * a copy sees what was read last.
 */
#include "data/SoapBoxCustomerData.h"

#include "data/TableRow.h"
#include "platform/services/Log.h"
#include "platform/services/Random.h"
#include "platform/widgets/Localization.h"

#include <algorithm>
#include <limits>

namespace zantho {

std::string SoapBoxCustomerData::TryGetResponseString(std::string_view key) const {
  const auto found = m_ResponseMaps->find(key);
  if (found == m_ResponseMaps->end() || found->second.empty()) return {};
  return platform::Localization::Get(found->second);
}

std::string SoapBoxCustomerData::RandomizeDialogStrings() const {
  if (m_DialogStrings.empty()) return {};
  // The upper bound is exclusive, so three remarks give a pick of 0 to 2; the empty list has
  // already returned.
  const int pick = platform::Random::Range(0, static_cast<int>(m_DialogStrings.size()));
  return platform::Localization::Get(m_DialogStrings[pick]);
}

void SoapBoxCustomerData::CopyFrom(const SoapBoxCustomerData& source) {
  PrefabName = source.PrefabName;
  CustomerDisplayName = source.CustomerDisplayName;
  ID = source.ID;
  m_RoleAttribute.UpdateData(source.m_RoleAttribute);
  Cash = source.Cash;
  // Appended, not assigned: a target that already has remarks keeps them, and a second call from
  // the same source doubles its share.
  m_DialogStrings.insert(m_DialogStrings.end(), source.m_DialogStrings.begin(), source.m_DialogStrings.end());
  m_ResponseMaps = source.m_ResponseMaps;
}

bool SoapBoxCustomerData::ReadResponseRows(const SheetRows& rows) {
  // Emptied in place, because copies hold this same map and a newly made one would leave them with
  // the old answers.
  m_ResponseMaps->clear();
  for (size_t i = 0; i < rows.size(); ++i) {
    const TableRow row("ReadResponseRows()", i + 1, rows[i]);
    if (!row.RequireCells(2)) continue;
    // emplace leaves an existing key alone, so the first row of an id wins.
    if (!m_ResponseMaps->emplace(row.Text(0), row.Text(1)).second) {
      platform::Log::Error("ReadResponseRows() skip repeated strategy id " + row.Text(0) + " of " +
                           PrefabName);
    }
  }
  return !m_ResponseMaps->empty();
}

bool SoapBoxCustomerData::LoadCustomerTemplate(std::vector<SoapBoxCustomerData>& list) {
  SheetRows rows;
  SheetRow header;
  if (!SpreadSheetResourceLoader::ResourceLoadSpreadSheet(CONST_TemplateTable, rows, true, header)) {
    platform::Log::Error("LoadCustomerTemplate() load fail");
    return false;
  }
  AppendTemplatesFromRows(list, rows);
  return true;
}

void SoapBoxCustomerData::AppendTemplatesFromRows(std::vector<SoapBoxCustomerData>& list,
                                                  const SheetRows& rows) {
  for (size_t i = 0; i < rows.size(); ++i) {
    const TableRow row("LoadCustomerTemplate()", i + 1, rows[i]);
    if (!row.RequireCells(CONST_TemplateCells)) continue;
    SoapBoxCustomerData& data = list.emplace_back();
    data.PrefabName = row.Text(0);
    data.CustomerDisplayName = row.Text(1);
    data.Description = row.Text(2);
    data.Cash = RandomizeCash(row.Int(3));
    // The table's flag columns are in another order than the record's fields.
    data.m_RoleAttribute.Male = row.Int(4);
    data.m_RoleAttribute.Female = row.Int(5);
    data.m_RoleAttribute.Old = row.Int(6);
    data.m_RoleAttribute.Adult = row.Int(7);
    data.m_RoleAttribute.Young = row.Int(8);
    // A row of 11 cells gives remarks from columns 9 and 10, then the default key, three in all; a
    // row of exactly 9 gets just the default.
    for (size_t column = CONST_FirstRemarkColumn; column < row.Size(); ++column) {
      data.m_DialogStrings.push_back(row.Text(column));
    }
    data.m_DialogStrings.emplace_back(CONST_DefaultDialogKey);
  }
}

// Base 100 yields 100 to 199. The sum is made in 64 bits because base 2000000000 can reach
// 3999999999, which is then cut to 2147483647.
int32_t RandomizeCash(int32_t baseCash) {
  // A downloaded table may hold any number; a base near the top of the range stays at the top.
  const int64_t cash = int64_t{baseCash} + platform::Random::Range(0, baseCash);
  return static_cast<int32_t>(std::min<int64_t>(cash, std::numeric_limits<int32_t>::max()));
}

}  // namespace zantho
