#pragma once
// The controller of the scene "Questions", the first-run questionnaire: a short story, then
// a passer-by asks two questions with four options each. Both right gives the player the
// netizen variant of Traditional Chinese; a miss switches a netizen language back. Either way
// the completion panel leads on to the tutorial. "English" players go straight there. The
// player record is not touched.

#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"

#include <cstdint>
#include <glm/vec3.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class AudioSource;
class Button;
class Grid;
class Label;
class TweenAlpha;
class TweenPosition;
}  // namespace platform

namespace zantho {

class QuestionSceneManager : public platform::Behaviour {
 public:
  static constexpr std::int32_t CONST_DefaultStoryIndex = 11;
  static constexpr glm::vec3 CONST_CustomerDialogInitPos{-76.0f, 300.0f, 0.0f};
  static constexpr glm::vec3 CONST_CustomerDialogOffPos{800.0f, 300.0f, 0.0f};
  static constexpr float CONST_ButtonSetPeriodSec = 3.0f;
  // Below the interface root.
  static constexpr std::string_view CONST_StoryPanelPath = "StoryPanel";
  // Below an option button.
  static constexpr std::string_view CONST_ButtonLabelPath = "Label";

  // Handler of every option button, with the option's index.
  void TryPressPlayerOption(int index);
  // Handler of the completion panel's button.
  void TryGoTutorial();
  // Receivers of the story conversation.
  void SetContent(std::string_view key);
  void Handler_EndConversation();

  bool IsStory() const { return m_IsStory; }
  int CurrentIndex() const { return m_CurrentIndex; }
  int CorrectTimes() const { return m_CorrectTimes; }
  bool IsOptionSelected() const { return m_SelectedButton != nullptr; }
  const std::vector<platform::Button*>& ShownButtons() const { return m_Buttons; }

  void Fields(platform::FieldVisitor& v) override;
  void Methods(platform::MethodList& m) override;

 protected:
  void OnCreate() override;
  void Start() override;
  void Update() override;

 private:
  void ShowCurrentQuestion();
  // A button from the template under the option grid, labelled; null (logged) when it
  // cannot be made.
  platform::Button* InitializeButton_Simple(std::string_view text);
  // Stores the flag and switches the language by the answers given.
  void ApplyAnswersToLanguage();
  platform::Routine StartSelectedButtonAnimation();
  platform::GameObject* GridObject() const;

  // Set in the scene file.
  platform::Weak<platform::GameObject> m_UIRoot;
  std::int32_t m_PlayStoryIndex = CONST_DefaultStoryIndex;
  platform::Weak<platform::TweenPosition> m_PlayerOptionTween;
  platform::Weak<platform::Grid> m_PlayerOptionGrid;
  std::string m_PlayerButtonTemplate;  // template resource path
  platform::Weak<platform::GameObject> m_PlayerOptionBankParent;
  platform::Weak<platform::GameObject> m_CustomerDialog;
  platform::Weak<platform::Label> m_StoryLabel;
  platform::Weak<platform::TweenAlpha> m_FinishTweenAlpha;
  platform::Weak<platform::AudioSource> m_PressAudio;
  platform::Weak<platform::AudioSource> m_UpAudio;

  std::vector<std::string> m_QuestionTable{"Question.0", "Question.1"};
  std::vector<std::vector<std::string>> m_OptionTable{
      {"QuestionOption.0.0", "QuestionOption.0.1", "QuestionOption.0.2", "QuestionOption.0.3"},
      {"QuestionOption.1.0", "QuestionOption.1.1", "QuestionOption.1.2", "QuestionOption.1.3"}};
  std::vector<std::int32_t> m_AnswerTable{2, 3};
  int m_CurrentIndex = 0;
  int m_CorrectTimes = 0;
  // Only compared with null once its button is destroyed; cleared when the routine ends.
  platform::Button* m_SelectedButton = nullptr;
  std::vector<platform::Button*> m_Buttons;
  float m_AddNewButtonNextTime = CONST_ButtonSetPeriodSec;
  float m_AddNewButtonPeriodSec = CONST_ButtonSetPeriodSec;
  bool m_IsPlayerOptionTweened = false;
  bool m_IsStory = true;
  bool m_Leaving = false;

  platform::Weak<platform::GameObject> m_StoryPanel;
  platform::Weak<platform::Label> m_CustomerDialogLabel;
};

}  // namespace zantho
