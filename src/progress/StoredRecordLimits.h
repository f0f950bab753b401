#pragma once
// What a stored record may hold before the game trusts it: texts of a sensible length, and
// keys the game knows (skills in the skill table, the six passer-by kinds, room items). A planted 100 MB
// skill key made the first session frame take a minute and gigabytes; a value that breaks a rule is dropped
// with a warning, and the rest of the record loads.

#include <cstddef>

namespace zantho {

class ZanthoPlayerData;

// Longest text a stored key, name or path may be, in bytes (a long Chinese name is ~100).
inline constexpr std::size_t CONST_StoredTextLimit = 256;

// Drops what breaks the rules from a record just read from the store; answers whether
// anything was dropped (each is logged).
bool EnforceStoredRecordLimits(ZanthoPlayerData& stored);

}  // namespace zantho
