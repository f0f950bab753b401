#pragma once
// The rules the game's tables must keep beyond their keys: layouts, unique and
// consecutive identifiers, and the links between tables. Each check returns one line
// per problem.

#include <string>
#include <vector>

namespace zantho::content {

std::vector<std::string> CheckTablesExist();
std::vector<std::string> CheckCellCounts();
std::vector<std::string> CheckStrategyList();
std::vector<std::string> CheckResponses();
std::vector<std::string> CheckConsultSetting();
std::vector<std::string> CheckSkillAndStudyTables();
std::vector<std::string> CheckTemplates();
std::vector<std::string> CheckStories();

}  // namespace zantho::content
