/*
 * Tests the collector of art names on small inline fixtures first, then runs it over the whole
 * game and looks up a file for what it found. The fixtures pin down what counts as a name and what
 * must be ignored, which gives the final packaging test its meaning: a collector that missed names
 * would let absent files pass. Collected names are compared as sorted lists, so the order of
 * discovery does not matter.
 */
#include "ArtFiles.h"
#include "ArtUses.h"
#include "ContentTree.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <set>

namespace zantho::art {
namespace {

// Duplicates are kept, so a test also sees how often a name was found. The sort is by byte value,
// which puts capitals before small letters: "emoji_Sad" comes after "SkillBanner_Select".
std::vector<std::string> Names(const std::vector<NameUse>& uses) {
  std::vector<std::string> names;
  for (const NameUse& use : uses) names.push_back(use.name);
  std::sort(names.begin(), names.end());
  return names;
}

TEST(ArtCollector, SceneDocumentsYieldPicturesMaterialsAndClips) {
  // Three entries must yield nothing: the empty sprite name, the template path
  // "Characters/OldMan", and the name "Face" of the material written in place, of which only the
  // texture counts. "Street/OldManFace" is used by that material and by the helper component,
  // hence twice in the expected list.
  const auto document = nlohmann::ordered_json::parse(R"({
    "objects": [
      {"name": "UIRoot", "components": [{"type": "Sprite", "m_SpriteName": "UI/PanelRound", "m_Width": 10}],
       "children": [
         {"name": "Face", "components": [{"type": "Texture", "m_Texture": "Portraits/Master"},
                                         {"type": "Sprite", "m_SpriteName": ""}]},
         {"name": "Sound", "components": [{"type": "AudioSource", "m_Clip": "collect"}]}
       ]},
      {"template": "Characters/OldMan", "name": "Walker", "components": [
         {"type": "SkinnedMeshRenderer",
          "m_Materials": ["Street/OldMan", {"name": "Face", "textures": {"_MainTex": "Street/OldManFace"}}]},
         {"type": "SoapBoxCutomerFaceMaterialHelper", "m_SmileTexture": "Street/OldManSmile",
          "m_DefaultTexture": "Street/OldManFace"}]}
    ]})");
  ArtUses uses;
  CollectDocument(document, "fixture", uses);
  EXPECT_EQ(Names(uses.sprites),
            (std::vector<std::string>{"Portraits/Master", "Street/OldManFace", "Street/OldManFace",
                                      "Street/OldManSmile", "UI/PanelRound"}));
  EXPECT_EQ(Names(uses.materials), (std::vector<std::string>{"Street/OldMan"}));
  EXPECT_EQ(Names(uses.clips), (std::vector<std::string>{"collect"}));
}

TEST(ArtCollector, CodeYieldsSetterArgumentsConstantsPrefixesAndClips) {
  const std::string source = R"(
    sprite->SetSpriteName("emoji_Sad");
    m_UI.SetSpriteName("Sprite", kindKey);          // "Sprite" is an object key, not a picture
    m_UI.SetSpriteName("Background", "SkillBanner_Select");
    constexpr std::string_view CONST_BubbleLeft = "DialogBubble1Left";
    static constexpr const char* CONST_SpritePrefix = "Interactive/";
    static constexpr const char* CONST_BadgeSprite = "Badge_";
    Log::Warning("null == m_Sprite");
    // sprite->SetSpriteName("Ghost");
    audio->PlayOneShot("success");
    const std::string name = "Interactive";
  )";
  // "Interactive/" is listed and expands to its two completions. "Badge_" is left out on purpose,
  // so it must become a problem and not a sprite.
  const std::vector<SpritePattern> patterns{{"Interactive/", {"AddTime", "AddMoney"}}};
  ArtUses uses;
  CollectCodeText(source, "Fixture.cpp", patterns, uses);
  EXPECT_EQ(Names(uses.sprites),
            (std::vector<std::string>{"DialogBubble1Left", "Interactive/AddMoney", "Interactive/AddTime",
                                      "SkillBanner_Select", "emoji_Sad"}));
  EXPECT_EQ(Names(uses.clips), (std::vector<std::string>{"success"}));
  ASSERT_EQ(uses.problems.size(), 1u);
  EXPECT_NE(uses.problems[0].find("Fixture.cpp:7"), std::string::npos) << uses.problems[0];
  EXPECT_NE(uses.problems[0].find("Badge_"), std::string::npos) << uses.problems[0];
}

TEST(ArtCollector, BuiltNamesFollowTheTables) {
  ArtUses uses;
  CollectBuiltNames(uses);
  EXPECT_TRUE(uses.problems.empty()) << content::JoinLines(uses.problems);
  const std::vector<std::string> names = Names(uses.sprites);
  const std::set<std::string> set(names.begin(), names.end());
  // One entry per kind of the template table, per study row, per skill row and per room item.
  for (const char* expected :
       {"OldWoman", "Street/YoungMan_Walking_up", "Portraits/AdultWoman", "Study/Diary", "Skills/Comedian",
        "Mobile_phone", "Portraits/Master", "0", "1"}) {
    EXPECT_TRUE(set.count(expected)) << expected;
  }
}

void ExpectAllResolve(const std::vector<NameUse>& uses,
                      std::optional<std::filesystem::path> (*find)(std::string_view), const char* what) {
  std::vector<std::string> missing;
  std::set<std::string> reported;
  for (const NameUse& use : uses) {
    // The insert runs only when the lookup fails, so a missing name is listed once, with the first
    // place that uses it.
    if (!find(use.name) && reported.insert(use.name).second)
      missing.push_back(use.name + "  (" + use.where + ")");
  }
  EXPECT_TRUE(missing.empty()) << what << " without a file: " << content::JoinLines(missing);
}

TEST(ArtFiles, EveryNamedPictureMaterialAndClipIsPackaged) {
  const ArtUses uses = CollectAll();
  EXPECT_TRUE(uses.problems.empty()) << content::JoinLines(uses.problems);
  // The game names hundreds of pictures; far fewer means the collector lost its way.
  EXPECT_GT(uses.sprites.size(), 200u);
  ExpectAllResolve(uses.sprites, &SpriteFile, "sprites");
  ExpectAllResolve(uses.materials, &MaterialFile, "materials");
  ExpectAllResolve(uses.clips, &ClipFile, "sound clips");
}

}  // namespace
}  // namespace zantho::art
