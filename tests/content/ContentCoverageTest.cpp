// Every localisation key the game shows has a text in every language, and the table
// itself is well formed.
#include "ContentTree.h"
#include "KeyUses.h"
#include "LocalizationSheet.h"

#include "platform/services/Resources.h"

#include <functional>
#include <gtest/gtest.h>

namespace zantho::content {
namespace {

LocalizationSheet ShippedSheet() {
  const auto text = platform::Resources::ReadFile(ResourcesRoot() / CONST_LocalizationFile);
  EXPECT_TRUE(text.has_value()) << "resources/" << CONST_LocalizationFile << " is missing";
  return LocalizationSheet::FromCsv(text.value_or(""));
}

void ExpectNoProblems(const std::vector<std::string>& problems) {
  EXPECT_TRUE(problems.empty()) << JoinLines(problems);
}

TEST(ContentLocalization, TableRowsAreWellFormed) {
  const LocalizationSheet sheet = ShippedSheet();
  EXPECT_EQ(sheet.Languages(),
            (std::vector<std::string>{"English", "TraditionalChinese", "TraditionalChineseNetizen"}));
  ExpectNoProblems(sheet.Problems());
}

// Collects the uses of one kind of place and expects every key there to have its texts.
void ExpectKeysHaveTexts(const std::function<void(const KeyAreas&, KeyUses&)>& collect) {
  const LocalizationSheet sheet = ShippedSheet();
  KeyUses uses;
  collect(KnownAreas(sheet), uses);
  ExpectNoProblems(uses.problems);
  ExpectNoProblems(MissingKeys(uses, sheet));
}

TEST(ContentLocalization, KeysBuiltFromTheGameVocabulary) {
  ExpectKeysHaveTexts([](const KeyAreas&, KeyUses& uses) { CollectPatternKeys(uses); });
}

TEST(ContentLocalization, KeysNamedInCode) { ExpectKeysHaveTexts(CollectCodeKeys); }

TEST(ContentLocalization, KeysNamedInScenes) { ExpectKeysHaveTexts(CollectSceneKeys); }

TEST(ContentLocalization, KeysNamedInTables) {
  ExpectKeysHaveTexts([](const KeyAreas&, KeyUses& uses) { CollectTableKeys(uses); });
}

}  // namespace
}  // namespace zantho::content
