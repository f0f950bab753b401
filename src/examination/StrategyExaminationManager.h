#pragma once
// The controller of the scene "StrategyExamination": the numbers of one talk line and
// three candidate lines; the player says which line has those numbers. A right answer
// clears every forbidden mark of the room; either way the player goes back to the room.

#include "data/TalkStrategy.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class AudioSource;
class Label;
}  // namespace platform

namespace zantho {

class FollowerListTabHelper;
class PanelHelper;
class StrategyExaminationResultPanelHelper;

class StrategyExaminationManager : public platform::Behaviour {
 public:
  static constexpr std::string_view CONST_ExamPanelPath = "ExamPanel";
  static constexpr std::string_view CONST_BasicRecognitionLabel = "BasicRecognitionValue";
  static constexpr std::string_view LOCALIZEKEY_Succeed = "StrategyExam.Result.Succeed";
  static constexpr std::string_view LOCALIZEKEY_Fail = "StrategyExam.Result.Fail";
  static constexpr std::string_view LOCALIZEKEY_NoQuestion = "StrategyExam.NoQuestion";

  void PlayerAnswer0() { TryAnswer(0); }
  void PlayerAnswer1() { TryAnswer(1); }
  void PlayerAnswer2() { TryAnswer(2); }
  // Index of the answer button; an index with no candidate on it does nothing.
  void TryAnswer(int32_t index);
  void ToRoom();

  // -1 while there is no question.
  int32_t CorrectIndex() const { return m_CorrectIndex012; }
  // The lines on the answer buttons, in button order (positions in the strategy list).
  const std::vector<int32_t>& Candidates() const { return m_Candidates; }

  void Fields(platform::FieldVisitor& v) override;
  void Methods(platform::MethodList& m) override;

 protected:
  void Start() override;

 private:
  void InitializeExamination();
  void SetupStructure();
  void ShowQuestion(const TalkStrategy& line);
  void ShowNoQuestion();
  std::string CandidateText(int32_t index) const;

  // Set in the scene file.
  platform::Weak<platform::GameObject> m_UIRoot;
  platform::Weak<platform::AudioSource> m_UpAudio;
  platform::Weak<platform::AudioSource> m_DownAudio;
  platform::Weak<StrategyExaminationResultPanelHelper> m_ResultPanel;
  std::vector<platform::Weak<platform::Label>> m_Questions;

  int32_t m_CorrectIndex012 = 0;
  std::vector<int32_t> m_Candidates;
  platform::Weak<PanelHelper> m_ExamPanel;
  platform::Weak<FollowerListTabHelper> m_ExamBuff;
  std::vector<TalkStrategy> m_TalkStrategyBank;
};

}  // namespace zantho
