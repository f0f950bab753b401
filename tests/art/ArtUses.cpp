/*
 * Gathers the names of the sprites, clips and materials the game asks for, each with the place
 * that asks. Names come from four sources: scene files, material files, string literals in the C++
 * sources, and names built from data tables or listed by hand. Each collector appends to one
 * shared ArtUses, and what cannot be read or resolved becomes an entry in its problems while the
 * collection goes on. Nothing here checks that a picture or sound exists, and a name used in
 * several places is listed once for each.
 */
#include "ArtUses.h"

#include "ContentTree.h"
#include "KeyScan.h"

#include "data/CustomerKind.h"
#include "data/SoapBoxCustomerData.h"
#include "data/SpreadSheetLoader.h"
#include "data/ZanthoConstant.h"
#include "data/ZanthoSkillSetting.h"
#include "data/ZanthoStudySetting.h"
#include "platform/services/Resources.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>

namespace zantho::art {

namespace {

using Json = nlohmann::ordered_json;

// Animation states of the street figures; the window draws "<texture>_<state>" while one plays.
constexpr std::array<std::string_view, 4> CONST_FigureStates{"Walking_down", "Walking_up", "Stay", "Agree"};

// An empty file gives an empty string; nothing is returned only when the file cannot be opened.
std::optional<std::string> ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Parsing runs with exceptions off, so broken JSON comes back as a discarded value. It is reported
// just like a file that cannot be opened, and the caller moves on to the next file.
std::optional<Json> ReadJson(const std::filesystem::path& file, ArtUses& uses) {
  const auto text = ReadFile(file);
  Json document = text ? Json::parse(*text, nullptr, false) : Json();
  if (!text || document.is_discarded()) {
    uses.problems.push_back(content::ShortName(file) + ": unreadable");
    return std::nullopt;
  }
  return document;
}

// An empty name means no picture is set, so it is not a use.
void AddSprite(ArtUses& uses, std::string name, const std::string& where) {
  if (!name.empty()) uses.sprites.push_back({std::move(name), where});
}

// Descends through arrays and objects to any depth and collects by key, so a component is found
// wherever it is nested. Every name gets the document's own label as its place. A bare string
// reached through an array is ignored, because only its key could tell what it names.
void Walk(const Json& value, const std::string& where, ArtUses& uses) {
  if (value.is_array()) {
    for (const Json& item : value) Walk(item, where, uses);
    return;
  }
  if (!value.is_object()) return;
  for (const auto& [key, member] : value.items()) {
    if (member.is_string() && IsPictureField(key)) {
      AddSprite(uses, member.get<std::string>(), where);
    } else if (member.is_string() && key == "m_Clip") {
      if (!member.get<std::string>().empty()) uses.clips.push_back({member.get<std::string>(), where});
    } else if (key == "textures" && member.is_object()) {
      // The keys inside "textures" are free property names that IsPictureField would not know, so
      // each string here counts as a sprite and its property is added to the place.
      for (const auto& [property, texture] : member.items()) {
        if (texture.is_string()) AddSprite(uses, texture.get<std::string>(), where + " " + property);
      }
    } else if (key == "m_Materials" && member.is_array()) {
      for (const Json& material : member) {
        if (material.is_string()) uses.materials.push_back({material.get<std::string>(), where});
      }
      // The list can also hold whole objects in place of names. The walk collects from those and
      // passes over the strings already taken above.
      Walk(member, where, uses);
    } else {
      Walk(member, where, uses);
    }
  }
}

bool StartsWith(std::string_view text, std::string_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}

// A literal that can be a resource name: letters, digits, "_" and "/" only.
bool IsNameShaped(std::string_view text) {
  // Literals with spaces, dots or hyphens drop out here, which removes messages, file names with
  // extensions and most formats before the costlier line tests.
  return !text.empty() && text.front() != '/' && std::all_of(text.begin(), text.end(), [](unsigned char c) {
    return std::isalnum(c) != 0 || c == '_' || c == '/';
  });
}

std::vector<std::string> Lines(std::string_view text) {
  std::vector<std::string> lines;
  std::string line;
  std::istringstream in{std::string(text)};
  while (std::getline(in, line)) lines.push_back(line);
  return lines;
}

// Whether the literal on this line is the last argument of a call: `"text")`.
bool EndsCall(const std::string& line, const std::string& literal) {
  // The literal is escaped so that it matches as plain text. SetSpriteName("Coin") passes, while
  // "Coin" followed by a comma and another argument does not, since there it may be an object's
  // name and not a picture's.
  const std::regex closing(
      "\"" + std::regex_replace(literal, std::regex(R"([.^$|()\[\]{}*+?\\])"), R"(\$&)") + R"("\s*\))");
  return std::regex_search(line, closing);
}

// The prefix "emoji_" becomes emoji_Happy, emoji_Sad and emoji_Normal, all with the same place.
void Expand(const SpritePattern& pattern, const std::string& where, ArtUses& uses) {
  for (const std::string& suffix : pattern.suffixes) AddSprite(uses, pattern.prefix + suffix, where);
}

}  // namespace

bool IsPictureField(std::string_view field) {
  static constexpr std::array<std::string_view, 4> CONST_Fields{"m_SpriteName", "m_Texture", "m_SmileTexture",
                                                                "m_DefaultTexture"};
  return std::find(CONST_Fields.begin(), CONST_Fields.end(), field) != CONST_Fields.end();
}

void CollectDocument(const Json& document, const std::string& where, ArtUses& uses) {
  Walk(document, where, uses);
}

// Judges each literal by the text of its own line, not by parsing the code. A setter call broken
// over two lines, with the name on the second, is therefore not recognised.
void CollectCodeText(std::string_view source, const std::string& where,
                     const std::vector<SpritePattern>& patterns, ArtUses& uses) {
  static const std::regex CONST_Setter(
      R"((SetSpriteName|SetItemSprite|SwitchGuideSprite|SetPotrait\w*)\s*\()");
  static const std::regex CONST_Constant(R"(CONST_\w*(Sprite|Bubble|Banner)\w*\s*=)");
  static const std::regex CONST_ClipCall(R"((PlayOneShot|SetClip)\s*\()");
  const std::vector<std::string> lines = Lines(source);
  for (const content::SourceString& literal : content::StringLiterals(source)) {
    // Literal lines count from 1 and the vector from 0. The range test must come before the
    // indexing below.
    if (!IsNameShaped(literal.text) || literal.line < 1 || static_cast<size_t>(literal.line) > lines.size())
      continue;
    const std::string& line = lines[static_cast<size_t>(literal.line) - 1];
    const std::string at = where + ":" + std::to_string(literal.line);
    // Clips are settled first, so a sound name never reaches the sprite tests.
    if (std::regex_search(line, CONST_ClipCall) && EndsCall(line, literal.text)) {
      uses.clips.push_back({literal.text, at});
      continue;
    }
    // Three signs make a sprite: the "emoji_" prefix on any line, a constant whose name holds
    // Sprite, Bubble or Banner, or the last argument of a setter. The constant needs no closing
    // bracket, since its value is assigned and not passed.
    const bool named = StartsWith(literal.text, "emoji_") || std::regex_search(line, CONST_Constant) ||
                       (std::regex_search(line, CONST_Setter) && EndsCall(line, literal.text));
    if (!named) continue;
    // A trailing "/" or "_" marks the front half of a name that is completed at run time. It is
    // not a picture itself and must be expanded. IsNameShaped has already refused empty text, so
    // there is a last character.
    const char last = literal.text.back();
    if (last != '/' && last != '_') {
      AddSprite(uses, literal.text, at);
      continue;
    }
    // The prefix must match exactly. A new one in the code is reported as a problem until its
    // completions are added to KnownSpritePatterns.
    const auto pattern = std::find_if(patterns.begin(), patterns.end(),
                                      [&](const SpritePattern& p) { return p.prefix == literal.text; });
    if (pattern == patterns.end()) {
      uses.problems.push_back(at + ": sprite prefix \"" + literal.text + "\" has no known completions");
    } else {
      Expand(*pattern, at, uses);
    }
  }
}

// Built once on the first call, so the returned reference stays valid for the rest of the run.
const std::vector<SpritePattern>& KnownSpritePatterns() {
  static const std::vector<SpritePattern> patterns{
      // Bonus icons over a passer-by show the icon named after the bonus.
      {"Interactive/", {"AddFollowers", "AddMoney", "TrafficTicket", "AddTime"}},
      {"emoji_", {"Happy", "Sad", "Normal"}},
      {"ReligionLevelSprite_", {"2", "3", "4"}},
  };
  return patterns;
}

void CollectScenes(ArtUses& uses) {
  for (const auto& file : content::FilesUnder(content::ResourcesRoot() / "scenes", {".scene.json"})) {
    if (auto document = ReadJson(file, uses)) CollectDocument(*document, content::ShortName(file), uses);
  }
}

void CollectMaterials(ArtUses& uses) {
  for (const auto& file : content::FilesUnder(content::ResourcesRoot() / "materials", {".material.json"})) {
    if (auto document = ReadJson(file, uses)) CollectDocument(*document, content::ShortName(file), uses);
  }
}

// Literals are read from the .cpp and .h files under src. A file that cannot be read is reported
// and the rest are still scanned.
void CollectCode(ArtUses& uses) {
  const std::filesystem::path src = content::SourceRoot() / "src";
  for (const auto& file : content::FilesUnder(src, {".cpp", ".h"})) {
    // The engine layer names no game picture.
    if (StartsWith(file.lexically_relative(src).generic_string(), "platform/")) continue;
    const auto text = ReadFile(file);
    if (!text) {
      uses.problems.push_back(content::ShortName(file) + ": unreadable");
      continue;
    }
    CollectCodeText(*text, content::ShortName(file), KnownSpritePatterns(), uses);
  }
}

// Covers names that are put together at run time, which a scan of literals cannot see whole. A
// table that fails to load adds a problem, and its loop then runs over whatever rows were filled
// in.
void CollectBuiltNames(ArtUses& uses) {
  std::vector<SoapBoxCustomerData> kinds;
  if (!SoapBoxCustomerData::LoadCustomerTemplate(kinds))
    uses.problems.push_back("CharacterTemplates: unreadable");
  // Each kind yields seven names. For OldMan these are OldMan, Portraits/OldMan, Street/OldMan and
  // one Street name for each animation state, such as Street/OldMan_Stay.
  for (const SoapBoxCustomerData& kind : kinds) {
    const std::string where = "CharacterTemplates " + kind.PrefabName;
    // The follower icons (end panel, follower list, trade, cross-promotion) are named after the kind.
    AddSprite(uses, kind.PrefabName, where);
    AddSprite(uses, "Portraits/" + kind.PrefabName, where);
    AddSprite(uses, "Street/" + kind.PrefabName, where);
    for (std::string_view state : CONST_FigureStates) {
      AddSprite(uses, "Street/" + kind.PrefabName + "_" + std::string(state), where);
    }
  }
  for (std::string_view kind : CustomerKind::CONST_Keys)
    AddSprite(uses, std::string(kind), "passer-by kinds");

  std::vector<ZanthoStudySetting> studies;
  if (!ZanthoStudySetting::InitializeStudySetting(studies))
    uses.problems.push_back("StudySetting: unreadable");
  for (const ZanthoStudySetting& study : studies) {
    const std::string where = "StudySetting " + study.StudyKey;
    AddSprite(uses, "Study/" + study.StudyKey, where);
    // The upgrade panel shows each gain as the digit sprite of its value.
    for (int32_t gain : study.Data) AddSprite(uses, std::to_string(gain), where);
  }

  ZanthoSkillTable skills;
  if (!ZanthoSkillSetting::InitializeSkillSetting(skills))
    uses.problems.push_back("SkillSetting: unreadable");
  for (const auto& entry : skills) AddSprite(uses, "Skills/" + entry.first, "SkillSetting " + entry.first);

  SheetRows takes;
  SheetRow header;
  if (!SpreadSheetResourceLoader::ResourceLoadSpreadSheet("TakeTable", takes, true, header)) {
    uses.problems.push_back("TakeTable: unreadable");
  }
  for (const SheetRow& take : takes) {
    // Portrait names are taken from cells 1 and 2; cell 0 is skipped. The size test lets a short
    // row end early, and an empty cell means no portrait.
    for (size_t cell = 1; cell <= 2 && cell < take.size(); ++cell) {
      if (!take[cell].empty()) AddSprite(uses, "Portraits/" + std::string(take[cell]), "TakeTable portraits");
    }
  }

  for (std::string_view item : ZanthoConstant::CONST_RoomItemList)
    AddSprite(uses, std::string(item), "room items");
  // Expanded whether or not the scan met the prefix, so the completions of a prefix found in code
  // appear twice, once with the code line and once as "built names".
  for (const SpritePattern& pattern : KnownSpritePatterns()) Expand(pattern, "built names", uses);

  // Kept by hand: renaming one of these pictures in the game needs the same change here, or the
  // old name goes on being asked for.
  const std::vector<std::pair<std::string, std::vector<std::string>>> vocabulary{
      {"speech bubbles", {"DialogBubble1Left", "DialogBubble1Right"}},
      {"skill list rows", {"SkillBanner", "SkillBanner_Select"}},
      {"tutorial guide pictures",
       {"Arrow_Pessenger", "Arrow_Strategy", "Arrow_Collect", "StartEnterDuelSignal", "HoldOption"}},
      {"the preacher",
       {"Street/Preacher", "Street/Preacher_Agree0", "Street/Preacher_Agree1", "Street/Preacher_Agree2"}},
      {"street effects", {"Effects/Heart", "Effects/Crow", "Effects/Surprise", "Effects/Flames", "Coin"}},
      {"cross-promotion", {"Bun", "Emerald", "ShockElephant", "Bard"}},
  };
  for (const auto& [where, names] : vocabulary) {
    for (const std::string& name : names) AddSprite(uses, name, where);
  }
  // Clip names are likewise fixed here, in addition to those found in scenes and calls.
  for (std::string_view clip : {"press", "collect", "up", "down", "flame", "pause", "success", "click"}) {
    uses.clips.push_back({std::string(clip), "the game's sounds"});
  }
}

// The collectors do not depend on each other; their order only sets the order of the entries.
ArtUses CollectAll() {
  ArtUses uses;
  CollectScenes(uses);
  CollectMaterials(uses);
  CollectCode(uses);
  CollectBuiltNames(uses);
  return uses;
}

}  // namespace zantho::art
