#pragma once
// Where localisation keys are used: the game's code, its scene files, its tables and the
// keys it builds from its own vocabulary.

#include "LocalizationSheet.h"

#include <set>
#include <string>
#include <vector>

namespace zantho::content {

struct KeyUse {
  std::string key;
  std::string where;
};

struct KeyUses {
  std::vector<KeyUse> keys;
  // Prefixes the code completes at run time that no known pattern describes; some key
  // must begin with each.
  std::vector<KeyUse> prefixes;
  std::vector<std::string> problems;  // files that could not be read
};

using KeyAreas = std::set<std::string, std::less<>>;

// Key areas: the first parts of the table's keys and those of every screen of the game.
KeyAreas KnownAreas(const LocalizationSheet& sheet);

void CollectCodeKeys(const KeyAreas& areas, KeyUses& uses);
void CollectSceneKeys(const KeyAreas& areas, KeyUses& uses);
void CollectTableKeys(KeyUses& uses);
void CollectPatternKeys(KeyUses& uses);

// One line per key without a text in some language (at its first use) and per prefix
// that begins no key.
std::vector<std::string> MissingKeys(const KeyUses& uses, const LocalizationSheet& sheet);

}  // namespace zantho::content
