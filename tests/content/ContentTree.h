#pragma once
// Where the content check finds the game's files: the packaged resources named by
// ZANTHO_RESOURCES and the source tree that holds them.

#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace zantho::content {

std::filesystem::path ResourcesRoot();
std::filesystem::path SourceRoot();

// Regular files below `dir` whose names end in one of `suffixes`, sorted; none when
// the folder does not exist.
std::vector<std::filesystem::path> FilesUnder(const std::filesystem::path& dir,
                                              std::initializer_list<std::string_view> suffixes);

// The file's path relative to the source root, for problem lines.
std::string ShortName(const std::filesystem::path& file);

// A report line per problem, for a failing expectation.
std::string JoinLines(const std::vector<std::string>& lines);

}  // namespace zantho::content
