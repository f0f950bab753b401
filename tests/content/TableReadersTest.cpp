// The shipped tables load through the game's own readers without a single log line:
// a logged line means a row the game skips or a cell it reads as 0.
#include "ContentTables.h"
#include "ContentTree.h"

#include "data/ConsultSetting.h"
#include "data/SoapBoxCustomerData.h"
#include "data/ZanthoSkillSetting.h"
#include "data/ZanthoStaticData.h"
#include "data/ZanthoStudySetting.h"
#include "platform/services/Log.h"
#include "platform/widgets/Localization.h"

#include <functional>
#include <gtest/gtest.h>

namespace zantho::content {
namespace {

// Runs the reader under a log capture; one problem line per logged line and for a
// reader that reports failure.
void ExpectQuietLoad(const std::string& name, const std::function<bool()>& reader,
                     std::vector<std::string>& problems) {
  platform::LogCapture capture;
  if (!reader()) problems.push_back(name + ": the reader loaded nothing");
  for (const platform::LogLine& line : capture.Lines()) {
    problems.push_back(name + ": logged " + platform::LogLevelName(line.level) + " \"" + line.text + "\"");
  }
}

TEST(ContentReaders, LoadWithoutLogLines) {
  std::vector<std::string> problems;
  ExpectQuietLoad(
      "SkillSetting",
      [] {
        ZanthoSkillTable table;
        return ZanthoSkillSetting::InitializeSkillSetting(table);
      },
      problems);
  ExpectQuietLoad(
      "StudySetting",
      [] {
        std::vector<ZanthoStudySetting> list;
        return ZanthoStudySetting::InitializeStudySetting(list);
      },
      problems);
  ExpectQuietLoad(
      "ConsultSetting",
      [] {
        std::vector<ConsultSetting> list;
        return ConsultSetting::LoadConsultSetting(list);
      },
      problems);
  std::vector<SoapBoxCustomerData> templates;
  ExpectQuietLoad(
      "CharacterTemplates", [&] { return SoapBoxCustomerData::LoadCustomerTemplate(templates); }, problems);
  ExpectQuietLoad(
      "StrategyList",
      [] {
        std::vector<TalkStrategy> list;
        ZanthoStaticData::LoadStrategyByListResourceLoad(list);
        return !list.empty();
      },
      problems);
  for (SoapBoxCustomerData& kind : templates) {
    const std::string name = "CustomerResponses/" + kind.PrefabName;
    ExpectQuietLoad(
        name,
        [&] {
          SheetRows rows;
          SheetRow header;
          return SpreadSheetResourceLoader::ResourceLoadSpreadSheet(name, rows, false, header) &&
                 kind.ReadResponseRows(rows);
        },
        problems);
  }
  for (const char* story : {"StoryTable", "TakeTable"}) {
    ExpectQuietLoad(
        story, [&] { return ReadTable(story, true).has_value(); }, problems);
  }
  ExpectQuietLoad(
      "Localization", [] { return platform::Localization::LoadShipped(); }, problems);
  EXPECT_TRUE(problems.empty()) << JoinLines(problems);
}

}  // namespace
}  // namespace zantho::content
