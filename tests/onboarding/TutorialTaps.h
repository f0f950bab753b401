#pragma once
// The taps that play the tutorial through, from its first guide message to its end panel.
// Each wait leaves the step its reaction, walk or collect effect before the next tap.

namespace zantho::test {

inline constexpr const char* CONST_TutorialTaps = R"(wait 0.5
press GuidePanel/Box          # the first message
wait 0.5
press GuidePanel/Box          # the first passer-by
wait 0.5
press Grid/0                  # call him over
wait 4
press Grid/1                  # a line he dislikes
wait 2.5
press Grid/0                  # a kinder one
wait 2.5
press GuidePanel/Box          # the hold guide comes up
hold Grid/0 0.6
wait 1.5
press Grid/1                  # he catches fire
wait 2.5
press Grid/0                  # and is collected
wait 4
press Grid/0                  # the second passer-by
wait 4
press EnterDuelDialog         # the duel
wait 0.5
press Grid/1
wait 2.5
press Grid/0
wait 4
press GuidePanel/Box          # the duel is won
wait 0.5
press Grid/1                  # the crowd, all at once
wait 4
press GuidePanel/Box          # the combo
wait 1.5
)";

}  // namespace zantho::test
