#pragma once
// Every sprite, texture, material and sound clip the game names, with where it is named:
// the fields of scene and template files, material files, the game's code, and the names
// the code builds at run time from its tables and vocabulary.

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace zantho::art {

struct NameUse {
  std::string name;
  std::string where;
};

struct ArtUses {
  std::vector<NameUse> sprites;  // sprite and texture names alike: both are pictures
  std::vector<NameUse> materials;
  std::vector<NameUse> clips;
  std::vector<std::string> problems;  // files that could not be read, unknown name prefixes
};

// A name prefix the code completes at run time, with every completion the game uses.
struct SpritePattern {
  std::string prefix;
  std::vector<std::string> suffixes;
};

// The sprite and texture fields of the engine's components and the game's behaviours.
bool IsPictureField(std::string_view field);

// Names in a scene, template or material document: picture fields, material textures
// (in a material file or written in place), material names and sound clips.
void CollectDocument(const nlohmann::ordered_json& document, const std::string& where, ArtUses& uses);
// Names in C++ text: the last argument of sprite setters, sprite-named constants, clips
// played by name; prefixes (ending in "/" or "_") must be one of `patterns`.
void CollectCodeText(std::string_view source, const std::string& where,
                     const std::vector<SpritePattern>& patterns, ArtUses& uses);

const std::vector<SpritePattern>& KnownSpritePatterns();

// The shipped scene, template and material files (the tests' own live in tests/resources
// and are not scanned).
void CollectScenes(ArtUses& uses);
void CollectMaterials(ArtUses& uses);
void CollectCode(ArtUses& uses);
// Names the code builds from the tables (passer-by kinds, study gains, skills, story
// portraits) and from the game's fixed vocabulary (room items, emoji, guide pictures ...).
void CollectBuiltNames(ArtUses& uses);

ArtUses CollectAll();

}  // namespace zantho::art
