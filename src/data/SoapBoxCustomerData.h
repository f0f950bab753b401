#pragma once
// A passer-by kind's template and, copied from it, one passer-by's data.

#include "data/RoleAttribute.h"
#include "data/SpreadSheetLoader.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zantho {

using ResponseMap = std::map<std::string, std::string, std::less<>>;

struct SoapBoxCustomerData {
  std::string PrefabName;  // the kind key; the model is "Characters/" + key
  std::string CustomerDisplayName;
  std::string Description;
  int32_t ID = 0;  // number within its session
  RoleAttribute m_RoleAttribute;
  int32_t Cash = 0;
  std::vector<std::string> m_DialogStrings;  // localisation keys of general remarks
  // Strategy id (decimal) -> localisation key of this kind's answer. Shared between a
  // template and every passer-by copied from it, so responses read later reach them all.
  std::shared_ptr<ResponseMap> m_ResponseMaps = std::make_shared<ResponseMap>();

  // The localised answer to the line; "" when there is no non-empty entry for it.
  std::string TryGetResponseString(std::string_view key) const;
  // The localised text of one remark chosen uniformly; "" when there are none.
  std::string RandomizeDialogStrings() const;
  // Takes the kind's data for a new passer-by: remarks are appended, the response map
  // is shared, the description is not taken.
  void CopyFrom(const SoapBoxCustomerData& source);

  // Replaces the response map's contents with the rows of a response table (no header):
  // strategy id as text, answer key. Rows without both cells and repeated ids are
  // skipped with a logged error. True when at least one answer was read.
  bool ReadResponseRows(const SheetRows& rows);

  // Appends the templates of "CharacterTemplates" (header row, one row per kind in
  // kind-index order). False, with "LoadCustomerTemplate() load fail", when the table
  // is missing or has no rows; nothing is appended then.
  static bool LoadCustomerTemplate(std::vector<SoapBoxCustomerData>& list);
  static void AppendTemplatesFromRows(std::vector<SoapBoxCustomerData>& list, const SheetRows& rows);

  static constexpr std::string_view CONST_TemplateTable = "CharacterTemplates";
  static constexpr std::string_view CONST_DefaultDialogKey = "Customer.Dialog.Default";
  static constexpr size_t CONST_TemplateCells = 9;
  static constexpr size_t CONST_FirstRemarkColumn = 9;
};

// A template's cash for one load: base plus a random amount in [0, base).
int32_t RandomizeCash(int32_t baseCash);

}  // namespace zantho
