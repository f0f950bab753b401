#pragma once
// A play script: one step a line, `#` starts a comment. Read whole before the game starts,
// so a misspelt step fails at once instead of after minutes of play.
//
//   wait-scene NAME [S]    press TARGET         hold TARGET S       slider TARGET V
//   type TARGET TEXT       wait S               back                print TARGET
//   buttons                record               store KEY           autoplay
//   screenshot FILE        quit                 call TARGET METHOD

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace zantho {

enum class ScriptVerb {
  WaitScene,
  Wait,
  Press,
  Hold,
  Slider,
  Type,
  Back,
  Print,
  Buttons,
  Record,
  Store,
  Autoplay,
  Screenshot,
  Quit,
  Call
};

struct ScriptStep {
  int line = 0;
  ScriptVerb verb = ScriptVerb::Quit;
  std::string target;   // object, scene name, store key or file
  std::string text;     // what `type` types, or the method `call` calls
  float number = 0.0f;  // seconds or slider value
};

struct ScriptError {
  int line = 0;
  std::string reason;
};

class ScriptFile {
 public:
  // Steps of the text; the first bad line when there is one.
  static std::vector<ScriptStep> Parse(const std::string& text, std::optional<ScriptError>& error);
  // The same for a file; a file that cannot be read is an error at line 0.
  static std::vector<ScriptStep> Read(const std::filesystem::path& file, std::optional<ScriptError>& error);

  // Seconds of game time a `wait-scene` waits when the line gives none.
  static constexpr float CONST_DefaultSceneWaitSec = 60.0f;
};

}  // namespace zantho
