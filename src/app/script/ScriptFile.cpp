/*
 * Turns script text into a list of steps, or into the first error with its line number. Read loads
 * the file and passes it to Parse, which strips comment and blanks from each line, looks its first
 * word up in a table of verbs, and lets ReadArguments fill the step by the shape the table gives.
 * Only the form of a line is checked here; whether a target or scene exists shows when the step is
 * played.
 */
#include "app/script/ScriptFile.h"

#include <array>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>
#include <string_view>
#include <utility>

namespace zantho {
namespace {

// How a verb's words are read: the target may hold spaces only where nothing follows it.
enum class Shape { None, Rest, RestThenNumber, RestThenWord, NameThenOptionalNumber, Number, WordThenRest };

struct VerbInfo {
  std::string_view word;
  ScriptVerb verb;
  Shape shape;
};

// Ties each verb to the way its words are read. A new verb needs a row here, a larger array size
// and a case in ScriptDriver::RunStep.
constexpr std::array<VerbInfo, 15> CONST_Verbs{{
    {"wait-scene", ScriptVerb::WaitScene, Shape::NameThenOptionalNumber},
    {"wait", ScriptVerb::Wait, Shape::Number},
    {"press", ScriptVerb::Press, Shape::Rest},
    {"hold", ScriptVerb::Hold, Shape::RestThenNumber},
    {"slider", ScriptVerb::Slider, Shape::RestThenNumber},
    {"type", ScriptVerb::Type, Shape::WordThenRest},
    {"back", ScriptVerb::Back, Shape::None},
    {"print", ScriptVerb::Print, Shape::Rest},
    {"buttons", ScriptVerb::Buttons, Shape::None},
    {"record", ScriptVerb::Record, Shape::None},
    {"store", ScriptVerb::Store, Shape::Rest},
    {"autoplay", ScriptVerb::Autoplay, Shape::None},
    {"screenshot", ScriptVerb::Screenshot, Shape::Rest},
    {"quit", ScriptVerb::Quit, Shape::None},
    {"call", ScriptVerb::Call, Shape::RestThenWord},
}};

// The carriage return is in the set because files are read in binary, where lines ending in CR LF
// keep it.
std::string_view Trim(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t\r");
  return text.substr(first, last - first + 1);
}

// The first word and what follows it (trimmed).
std::pair<std::string_view, std::string_view> SplitFirst(std::string_view text) {
  const auto space = text.find_first_of(" \t");
  // Expects trimmed text, since a leading blank would give an empty first word. "Name hello there"
  // splits into "Name" and "hello there".
  if (space == std::string_view::npos) return {text, {}};
  return {text.substr(0, space), Trim(text.substr(space))};
}

// The last word and what comes before it (trimmed).
std::pair<std::string_view, std::string_view> SplitLast(std::string_view text) {
  const auto space = text.find_last_of(" \t");
  // The last word is the second of the pair, so a lone word leaves the first empty, which callers
  // report as a missing target. "Play Button 0.5" gives "Play Button" and "0.5".
  if (space == std::string_view::npos) return {{}, text};
  return {Trim(text.substr(0, space)), text.substr(space + 1)};
}

// A comment starts with `#` at the start of a line or after a blank, so a typed "#1" stays.
std::string_view WithoutComment(std::string_view line) {
  // Steps over a `#` inside a word: "press a#1 # go" is cut at the second one, leaving "press a#1
  // ".
  for (std::size_t at = line.find('#'); at != std::string_view::npos; at = line.find('#', at + 1)) {
    if (at == 0 || line[at - 1] == ' ' || line[at - 1] == '\t') return line.substr(0, at);
  }
  return line;
}

bool ReadNumber(std::string_view word, float& number) {
  const char* end = word.data() + word.size();
  const auto [at, error] = std::from_chars(word.data(), end, number);
  // The whole word must be used up, so "5s" is refused, and so are an empty word and the "inf" and
  // "nan" that from_chars accepts.
  return error == std::errc() && at == end && std::isfinite(number);
}

// Fills the step from the words after the verb; the reason when they do not fit.
std::optional<std::string> ReadArguments(Shape shape, std::string_view words, ScriptStep& step) {
  // No value means success. A step may be partly filled when a reason comes back, so the caller
  // has to drop it.
  switch (shape) {
    case Shape::None:
      if (!words.empty()) return "takes nothing after it";
      return std::nullopt;
    case Shape::Rest:
      if (words.empty()) return "needs what it acts on";
      step.target = std::string(words);
      return std::nullopt;
    case Shape::Number:
      if (!ReadNumber(words, step.number) || step.number < 0.0f) return "needs a number of seconds";
      return std::nullopt;
    case Shape::RestThenNumber: {
      const auto [target, number] = SplitLast(words);
      if (target.empty() || !ReadNumber(number, step.number)) return "needs a target and then a number";
      // Only a hold is limited to zero or more; a slider shares this shape and may take a negative
      // value.
      if (step.verb == ScriptVerb::Hold && step.number < 0.0f) return "cannot hold for negative seconds";
      step.target = std::string(target);
      return std::nullopt;
    }
    case Shape::RestThenWord: {
      const auto [target, word] = SplitLast(words);
      if (target.empty() || word.empty()) return "needs a target and then a method";
      step.target = std::string(target);
      step.text = std::string(word);
      return std::nullopt;
    }
    case Shape::NameThenOptionalNumber: {
      const auto [name, rest] = SplitFirst(words);
      if (name.empty()) return "needs a scene name";
      step.target = std::string(name);
      // Set first, so "wait-scene Lobby" waits 60 seconds and "wait-scene Lobby 5" overwrites that
      // with 5.
      step.number = ScriptFile::CONST_DefaultSceneWaitSec;
      if (!rest.empty() && (!ReadNumber(rest, step.number) || step.number < 0.0f))
        return "takes a number of seconds after the scene name";
      return std::nullopt;
    }
    case Shape::WordThenRest: {
      const auto [target, text] = SplitFirst(words);
      if (target.empty()) return "needs a target and then the text";
      step.target = std::string(target);
      // May be empty: `type` with a target alone is valid and sets the field to empty text.
      step.text = std::string(text);
      return std::nullopt;
    }
  }
  return "cannot be read";
}

}  // namespace

// On an error the list comes back empty, never partial. An empty script gives an empty list too,
// so callers must look at error to tell them apart.
std::vector<ScriptStep> ScriptFile::Parse(const std::string& text, std::optional<ScriptError>& error) {
  std::vector<ScriptStep> steps;
  error.reset();
  std::istringstream lines(text);
  std::string raw;
  // Blank and comment lines are counted as well, so the number matches what an editor shows.
  for (int number = 1; std::getline(lines, raw); ++number) {
    std::string_view line = raw;
    line = WithoutComment(line);
    // Trimmed after the comment is cut, because the cut leaves the blank that stood before the
    // `#`.
    line = Trim(line);
    if (line.empty()) continue;
    const auto [word, words] = SplitFirst(line);
    const VerbInfo* info = nullptr;
    for (const VerbInfo& candidate : CONST_Verbs) {
      // Whole words are compared, so "wait" does not match "wait-scene" and the order of the table
      // does not matter.
      if (candidate.word == word) info = &candidate;
    }
    if (info == nullptr) {
      error = ScriptError{number, "unknown step \"" + std::string(word) + "\""};
      return {};
    }
    ScriptStep step;
    step.line = number;
    step.verb = info->verb;
    if (auto reason = ReadArguments(info->shape, words, step)) {
      // The verb is put in front of the reason, as in "wait needs a number of seconds".
      error = ScriptError{number, std::string(word) + " " + *reason};
      return {};
    }
    steps.push_back(std::move(step));
  }
  return steps;
}

std::vector<ScriptStep> ScriptFile::Read(const std::filesystem::path& file,
                                         std::optional<ScriptError>& error) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = ScriptError{0, "cannot read the script " + file.string()};
    return {};
  }
  std::ostringstream text;
  // An empty file sets the fail bit on text, but str() still gives an empty string, which parses
  // to no steps and no error.
  text << in.rdbuf();
  return Parse(text.str(), error);
}

}  // namespace zantho
