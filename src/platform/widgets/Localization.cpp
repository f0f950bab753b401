/*
 * Looks up texts by key in the language held by the key-value store, falling back to the key
 * itself. All calls share one State, and the first one that needs a table loads the shipped one
 * through EnsureTable. Loading a table or changing the language runs the onLocalize handlers,
 * which can then look their texts up anew.
 */
#include "platform/widgets/Localization.h"

#include "platform/services/KeyValueStore.h"
#include "platform/services/Log.h"
#include "platform/services/Resources.h"

#include <memory>
#include <set>

namespace platform {
namespace {

struct State {
  std::unique_ptr<LocalizationTable> table;
  bool triedShipped = false;
  std::set<std::string, std::less<>> loggedMissing;
  HandlerList<> onLocalize;
};

State& Current() {
  static State state;
  return state;
}

const LocalizationTable& EnsureTable() {
  State& state = Current();
  // LoadShipped sets triedShipped before it reads, so a failed load is not repeated and logged at
  // every lookup; the empty table below then answers instead.
  if (!state.table && !state.triedShipped) Localization::LoadShipped();
  if (!state.table) state.table = std::make_unique<LocalizationTable>();
  return *state.table;
}

}  // namespace

bool Localization::LoadCsv(std::string_view csv) {
  std::string error;
  auto table = LocalizationTable::FromCsv(csv, error);
  if (!table) {
    Log::Error("Localization::LoadCsv() " + error);
    return false;
  }
  State& state = Current();
  state.table = std::make_unique<LocalizationTable>(std::move(*table));
  state.loggedMissing.clear();
  // Runs after the new table is in place, so handlers that look up texts already read from it.
  state.onLocalize();
  return true;
}

bool Localization::LoadShipped() {
  Current().triedShipped = true;
  const auto text = Resources::LoadText(CONST_ShippedTable);
  if (!text) {
    Log::Error("Localization::LoadShipped() missing resource " + std::string(CONST_ShippedTable));
    return false;
  }
  return LoadCsv(*text);
}

std::string Localization::Get(std::string_view key) { return std::string(GetView(key)); }

std::string_view Localization::GetView(std::string_view key) {
  // The language is read where the store keeps it: a lookup makes no text of its own.
  const std::string_view language =
      KeyValueStore::Current().GetStringView(CONST_PrefsKey, CONST_DefaultLanguage);
  if (const std::string* text = EnsureTable().Find(key, language)) return *text;
  // Keyed by the key alone: one missing in two languages is logged for the first, then stays quiet
  // until a table is loaded or Reset runs.
  auto& logged = Current().loggedMissing;
  if (logged.find(key) == logged.end()) {
    logged.emplace(key);
    Log::Warning("Localization key not found: " + std::string(key) + " (" + std::string(language) + ")");
  }
  return key;
}

// Can be true for a key whose text in the current language is missing, where Get still returns the
// key.
bool Localization::Exists(std::string_view key) { return EnsureTable().HasKey(key); }

std::string Localization::Language() {
  return KeyValueStore::Current().GetString(CONST_PrefsKey, CONST_DefaultLanguage);
}

bool Localization::SetLanguage(std::string_view language) {
  const LocalizationTable& table = EnsureTable();
  if (!table.Languages().empty() && !table.HasLanguage(language)) {
    Log::Warning("Localization::SetLanguage() no such language " + std::string(language));
    return false;
  }
  // Compared before the store is written. Choosing the default language while none is stored
  // leaves this false, so no handler runs, yet the choice can still be written because the next
  // read passes no default.
  const bool changed = Language() != language;
  if (KeyValueStore::Current().GetString(CONST_PrefsKey) != language)
    KeyValueStore::Current().SetStringNow(CONST_PrefsKey, language);
  if (changed) Current().onLocalize();
  return true;
}

HandlerList<>& Localization::OnLocalize() { return Current().onLocalize; }

const LocalizationTable& Localization::Table() { return EnsureTable(); }

// The stored language stays; the next lookup loads the shipped table again.
void Localization::Reset() {
  State& state = Current();
  state.table.reset();
  state.triedShipped = false;
  state.loggedMissing.clear();
  state.onLocalize.Clear();
}

}  // namespace platform
