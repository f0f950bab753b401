#pragma once
// The rules the game's tables must keep beyond their keys: layouts, unique and
// consecutive identifiers, and the links between tables. Each check returns one line
// per problem.

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <set>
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
// Every portrait a take names is an object under "StoryPanel/Region" of the story scene
// (nothing to check while that scene is not written).
std::vector<std::string> CheckStoryPortraits();
// The names of the objects under "StoryPanel/Region" anywhere in a scene document;
// nothing when it has no such object.
std::optional<std::set<std::string>> StoryPortraitSlots(const nlohmann::ordered_json& scene);

}  // namespace zantho::content
