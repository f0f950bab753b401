#pragma once
// Keys the game builds at run time from a prefix and a name of its own vocabulary
// (skills, attributes, talk kinds, calendar activities, passer-by kinds, room items,
// religion levels, name lists, loading tips). Every such key must have its texts
// whether or not the code that builds it is written yet.

#include <string>
#include <string_view>
#include <vector>

namespace zantho::content {

struct KeyPattern {
  std::string prefix;
  std::vector<std::string> suffixes;
};

const std::vector<KeyPattern>& KnownKeyPatterns();

// The pattern a code literal stands for: its prefix, with or without the final ".".
const KeyPattern* FindKeyPattern(std::string_view literal);

// The talk lines the tutorial script offers, by content key.
const std::vector<std::string>& TutorialOptionKeys();

// The stories the game plays: after the tutorial, after the first follower, and the
// questionnaire's opening conversation.
const std::vector<int>& PlayedStories();

}  // namespace zantho::content
