#pragma once
// The consultation's rules that need no scene: what each step of the payment slider offers,
// what the consult button says, how the next question is drawn and what a level-up counts.

#include "data/ConsultSetting.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace zantho {

// One way to pay: the questions asked, their price and the slider marker the highlight sits on.
struct ConsultOption {
  int32_t Times = 0;
  int32_t Cost = 0;
  std::string_view Marker;
};

// The option a slider value stands for: 0.5 two questions, 1.0 three, anything else one.
ConsultOption ConsultOptionFromSlider(float value);
// The slider value that offers `times` questions (any other count: the one-question step).
float ConsultSliderValue(int32_t times);

// The consult button's text key and whether it may be pressed.
struct ConsultButtonState {
  std::string_view Key;
  bool Enabled = false;
};
ConsultButtonState ConsultButtonFor(bool hasMaxLevelFollower, bool hasConsulted);

// Positions in `rows` to draw the next question from: each row whose question is not
// `previous` appears (M + 1 - times its question was asked) times, M being the largest count
// asked (at least 1). When every row holds `previous` (a kind with one question), that
// question may come again rather than leave the consultation without a question.
std::vector<size_t> GenerateQuestionIndiceFromShownTimeMap(
    const std::vector<ConsultSetting>& rows, const std::map<std::string, int32_t, std::less<>>& shown,
    std::string_view previous);

// What reaching `newLevel` counts: the counter raised (empty for none) and whether it gives a
// room item every time or only the first time.
struct LevelUpCount {
  std::string_view Counter;
  bool RoomItemEveryTime = false;
};
LevelUpCount LevelUpCountFor(int32_t newLevel);

}  // namespace zantho
