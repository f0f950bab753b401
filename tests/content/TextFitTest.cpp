// Every text shown in a label of fixed size fits the label in every language, measured with
// the fonts the window prints with: the keys that scene files put into such labels, and the
// talk lines on the session's option cards. A label that shrinks its text may print it as
// small as its floor; a label that takes the height of its text always fits.
#include "ContentTree.h"
#include "LocalizationSheet.h"

#include "platform/backends/sdl/FontChain.h"
#include "platform/services/Resources.h"
#include "platform/widgets/LocalizationTable.h"
#include "platform/widgets/TextLayout.h"
#include "platform/widgets/Utf8.h"

#include <functional>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace zantho::content {
namespace {

using Json = nlohmann::ordered_json;

// A label of fixed size as a scene file sets it.
struct FixedLabel {
  std::string where;
  float width = 0.0f;
  float height = 0.0f;
  int fontSize = 20;
  int smallest = 20;  // the size it may shrink its text to
};

std::optional<FixedLabel> FixedLabelOf(const Json& components, const std::string& where) {
  for (const Json& c : components) {
    if (c.value("type", "") != "Label") continue;
    const std::string overflow = c.value("m_Overflow", "ClampContent");
    if (overflow != "ClampContent" && overflow != "ShrinkContent") return std::nullopt;
    FixedLabel label{where, c.value("m_Width", 100.0f), c.value("m_Height", 100.0f),
                     c.value("m_FontSize", 20), 0};
    label.smallest = overflow == "ShrinkContent" ? c.value("m_MinFontSize", 12) : label.fontSize;
    return label;
  }
  return std::nullopt;
}

std::string KeyOf(const Json& components) {
  for (const Json& c : components)
    if (c.value("type", "") == "LocalizeLabel") return c.value("m_Key", "");
  return "";
}

void CollectLabels(const Json& object, const std::string& path,
                   std::vector<std::pair<FixedLabel, std::string>>& out) {
  const std::string name = object.value("name", object.value("template", "?"));
  const std::string here = path.empty() ? name : path + "/" + name;
  if (object.contains("components")) {
    const std::string key = KeyOf(object["components"]);
    if (const auto label = FixedLabelOf(object["components"], here); label && !key.empty())
      out.push_back({*label, key});
  }
  if (object.contains("children"))
    for (const Json& child : object["children"]) CollectLabels(child, here, out);
}

class TextFitTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_Fonts.Open()) << "no font to measure with";
    platform::SetTextMeasurer(
        {[this](std::string_view line, int size) { return float(m_Fonts.LineWidth(line, size)); },
         [this](int size) { return float(m_Fonts.LineHeight(size)); }});
    const auto csv = platform::Resources::ReadFile(ResourcesRoot() / CONST_LocalizationFile);
    ASSERT_TRUE(csv.has_value());
    std::string error;
    m_Table = platform::LocalizationTable::FromCsv(*csv, error);
    ASSERT_TRUE(m_Table.has_value()) << error;
  }
  void TearDown() override { platform::SetTextMeasurer(platform::FixedTextMeasurer()); }

  // Whether the text fits at some size from the label's own down to its floor: its lines
  // within the label's height (a single line may stand out by its leading, as the window
  // centres it), and no word torn between two lines for want of width.
  bool Fits(const FixedLabel& label, const std::string& text) {
    for (int size = label.fontSize; size >= label.smallest; --size) {
      const platform::TextLayout layout = platform::LayoutText(text, size, label.width);
      const float leading = std::max(0.0f, float(m_Fonts.LineHeight(size)) - float(size));
      const float allowed = layout.lines.size() == 1 ? label.height + leading : label.height;
      if (layout.height > allowed) continue;
      if (TearsAWord(text, size, label.width)) continue;
      return true;
    }
    return false;
  }

  bool TearsAWord(const std::string& text, int size, float width) {
    std::string word;
    const auto tooWide = [&] { return !word.empty() && platform::MeasureTextWidth(word, size) > width; };
    for (size_t pos = 0; pos < text.size();) {
      const size_t start = pos;
      const char32_t c = platform::DecodeUtf8(text, pos);
      if (c == ' ' || c == '\n' || platform::IsWideCharacter(c)) {
        if (tooWide()) return true;
        word.clear();
      } else {
        word.append(text, start, pos - start);
      }
    }
    return tooWide();
  }

  void ExpectFits(const FixedLabel& label, const std::string& key, std::vector<std::string>& problems) {
    for (const std::string& language : m_Table->Languages()) {
      const std::string* text = m_Table->Find(key, language);
      if (text == nullptr || Fits(label, *text)) continue;
      problems.push_back(label.where + " (" + std::to_string(int(label.width)) + " x " +
                         std::to_string(int(label.height)) + ", size " + std::to_string(label.fontSize) +
                         "): " + key + " in " + language + ": \"" + *text + "\"");
    }
  }

  platform::FontChain m_Fonts;
  std::optional<platform::LocalizationTable> m_Table;
};

TEST_F(TextFitTest, EveryKeyOfAFixedSizeLabelInTheScenesFitsInEveryLanguage) {
  std::vector<std::string> problems;
  for (const auto& file : FilesUnder(ResourcesRoot() / "scenes", {".scene.json"})) {
    const auto text = platform::Resources::ReadFile(file);
    if (!text) continue;
    const Json json = Json::parse(*text, nullptr, false);
    if (json.is_discarded() || !json.contains("objects")) continue;
    std::vector<std::pair<FixedLabel, std::string>> labels;
    for (const Json& object : json["objects"]) CollectLabels(object, ShortName(file) + ":", labels);
    for (const auto& [label, key] : labels) ExpectFits(label, key, problems);
  }
  EXPECT_TRUE(problems.empty()) << problems.size() << " texts do not fit:\n" << JoinLines(problems);
}

TEST_F(TextFitTest, EveryTalkLineFitsItsOptionCardInEveryLanguage) {
  const auto scene = platform::Resources::ReadFile(ResourcesRoot() / "scenes" / "SoapBox.scene.json");
  ASSERT_TRUE(scene.has_value());
  std::optional<FixedLabel> card;
  // The card's label has no key of its own: the session writes the line into it.
  const std::function<void(const Json&, const std::string&)> find = [&](const Json& object,
                                                                        const std::string& path) {
    const std::string here = path + "/" + object.value("name", "");
    if (here.ends_with("/PlayerOptionButtonSample/Label") && object.contains("components"))
      card = FixedLabelOf(object["components"], here);
    if (object.contains("children"))
      for (const Json& child : object["children"]) find(child, here);
  };
  const Json json = Json::parse(*scene, nullptr, false);
  ASSERT_TRUE(json.contains("objects"));
  for (const Json& object : json["objects"]) find(object, "SoapBox");
  ASSERT_TRUE(card.has_value());

  const auto table = platform::Resources::ReadFile(ResourcesRoot() / "StrategyList.tsv");
  ASSERT_TRUE(table.has_value());
  std::vector<std::string> problems;
  size_t lines = 0;
  for (size_t start = 0; start < table->size();) {
    size_t end = table->find('\n', start);
    if (end == std::string::npos) end = table->size();
    const std::string row = table->substr(start, end - start);
    start = end + 1;
    // The second column is the line's localisation key.
    const size_t first = row.find('\t');
    if (first == std::string::npos) continue;
    const size_t second = row.find('\t', first + 1);
    ExpectFits(*card,
               row.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1),
               problems);
    ++lines;
  }
  EXPECT_GT(lines, 100u);
  EXPECT_TRUE(problems.empty()) << problems.size() << " lines do not fit:\n" << JoinLines(problems);
}

}  // namespace
}  // namespace zantho::content
