/*
 * Runs the examination scene: one line's recognition base and buffs are shown, and the player
 * picks the matching text among the answer buttons. Start first resolves the panels, then draws
 * the candidates and shows the question, an order that matters because ShowQuestion writes through
 * the panels found before it. m_Candidates holds positions in m_TalkStrategyBank, while
 * m_CorrectIndex012 indexes m_Candidates and m_Questions alike, so the three must stay aligned.
 * TryAnswer compares the chosen index with it, updates and saves the player record on a right
 * answer, and fills the result panel.
 */
#include "examination/StrategyExaminationManager.h"

#include "examination/ExaminationCandidates.h"
#include "examination/StrategyExaminationResultPanelHelper.h"

#include "data/ZanthoStaticData.h"
#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/services/Log.h"
#include "platform/services/Random.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Localization.h"
#include "platform/world/AudioSource.h"
#include "progress/LoadPlayerData.h"
#include "progress/ZanthoPlayerData.h"
#include "startup/LoadingSetting.h"
#include "startup/SceneNames.h"
#include "ui/FollowerListTabHelper.h"
#include "ui/ReplacePlaceholder.h"
#include "ui/UiPanelHelper.h"

namespace zantho {

// m_ExamPanel and m_ExamBuff are left out because SetupStructure finds them at run time.
void StrategyExaminationManager::Fields(platform::FieldVisitor& v) {
  Behaviour::Fields(v);
  v("m_UIRoot", m_UIRoot);
  v("m_UpAudio", m_UpAudio);
  v("m_DownAudio", m_DownAudio);
  v("m_ResultPanel", m_ResultPanel);
  v("m_Questions", m_Questions);
}

void StrategyExaminationManager::Methods(platform::MethodList& m) {
  m("PlayerAnswer0", [this] { PlayerAnswer0(); });
  m("PlayerAnswer1", [this] { PlayerAnswer1(); });
  m("PlayerAnswer2", [this] { PlayerAnswer2(); });
  m("ToRoom", [this] { ToRoom(); });
}

void StrategyExaminationManager::Start() {
  SetupStructure();
  InitializeExamination();
}

void StrategyExaminationManager::SetupStructure() {
  const platform::GameObject* root = m_UIRoot.Get();
  if (root == nullptr) {
    platform::Log::Error("StrategyExaminationManager null == m_UIRoot");
    return;
  }
  PanelHelper* exam = platform::ComponentOn<PanelHelper>(root->Find(CONST_ExamPanelPath));
  if (exam == nullptr) platform::Log::Error("null == examPanel");
  m_ExamPanel.Reset(exam);
  // Without an exam panel this ends up null too, and ShowQuestion then skips the buffs.
  m_ExamBuff.Reset(exam != nullptr ? exam->GetGameObject().GetComponentInChildren<FollowerListTabHelper>(true)
                                   : nullptr);
  if (StrategyExaminationResultPanelHelper* result = m_ResultPanel.Get()) {
    if (platform::Button* button = result->ToRoomButton()) button->Clicked().Add(*this, [this] { ToRoom(); });
  }
}

void StrategyExaminationManager::InitializeExamination() {
  m_TalkStrategyBank.clear();
  // The loader appends, hence the clear before it; otherwise a second run would hold every line
  // twice.
  ZanthoStaticData::LoadStrategyListCheckPreload(m_TalkStrategyBank);
  const int32_t n = ExaminationCandidates::OpenLines(ZanthoStaticData::PlayerData().GetStrategyUpperLimit(),
                                                     m_TalkStrategyBank.size());
  // One candidate per button at most: with three buttons and two open lines, two positions are
  // drawn and the third button is hidden.
  m_Candidates = ExaminationCandidates::Draw(n, static_cast<int32_t>(m_Questions.size()));
  // Buttons without a line of their own are put away: with fewer lines open than buttons
  // the question has fewer candidates, and with none there is no question at all.
  for (size_t i = 0; i < m_Questions.size(); ++i) {
    platform::Label* label = m_Questions[i].Get();
    if (label == nullptr) continue;
    const bool used = i < m_Candidates.size();
    if (platform::GameObject* button = label->GetGameObject().Parent()) button->SetActive(used);
    if (used)
      label->SetText(
          platform::Localization::Get(m_TalkStrategyBank[static_cast<size_t>(m_Candidates[i])].m_ContentKey));
  }
  if (m_Candidates.empty()) {
    platform::Log::Warning("InitializeExamination() no line is open to the player: no question");
    ShowNoQuestion();
    return;
  }
  // The upper bound is exclusive: three candidates give 0 to 2. An empty list has already returned
  // above, so the range holds at least one value.
  m_CorrectIndex012 = platform::Random::Range(0, static_cast<int>(m_Candidates.size()));
  // Two lookups: with candidates 7, 2, 5 and correct index 1, the question describes row 2 of the
  // bank.
  ShowQuestion(m_TalkStrategyBank[static_cast<size_t>(m_Candidates[static_cast<size_t>(m_CorrectIndex012)])]);
}

void StrategyExaminationManager::ShowQuestion(const TalkStrategy& line) {
  if (PanelHelper* exam = m_ExamPanel.Get())
    exam->UIs().SetLabel(CONST_BasicRecognitionLabel, std::to_string(line.m_RecognitionBase));
  const FollowerListTabHelper* buff = m_ExamBuff.Get();
  if (buff == nullptr) return;
  const std::vector<std::string>& kinds = ZanthoStaticData::CustomerNames();
  // Kinds and buffs pair up by position in template order. The shorter list ends the loop, so a
  // kind beyond the row's buffs is not refreshed.
  for (size_t i = 0; i < kinds.size() && i < line.m_RolesBuff.size(); ++i)
    buff->RefreshNumber(kinds[i], line.m_RolesBuff[i]);
}

// Nothing to ask: the result panel says so at once, and its button leads back to the room.
void StrategyExaminationManager::ShowNoQuestion() {
  // Matches no button index.
  m_CorrectIndex012 = -1;
  StrategyExaminationResultPanelHelper* result = m_ResultPanel.Get();
  if (result == nullptr) return;
  result->ShowRibbon(false);
  result->SetContent(platform::Localization::Get(LOCALIZEKEY_NoQuestion));
  result->Show(true);
}

// Reads the text back from the button's label, so the result panel quotes what the player saw; a
// bad index or a missing label gives an empty string.
std::string StrategyExaminationManager::CandidateText(int32_t index) const {
  const platform::Label* label = index >= 0 && static_cast<size_t>(index) < m_Questions.size()
                                     ? m_Questions[static_cast<size_t>(index)].Get()
                                     : nullptr;
  return label != nullptr ? label->Text() : std::string();
}

void StrategyExaminationManager::TryAnswer(int32_t index) {
  // Also refuses every index when no question was drawn, since m_Candidates is then empty.
  if (index < 0 || static_cast<size_t>(index) >= m_Candidates.size()) return;
  const bool right = index == m_CorrectIndex012;
  std::string text;
  if (right) {
    text = platform::Localization::Get(LOCALIZEKEY_Succeed);
    ZanthoPlayerData& record = ZanthoStaticData::PlayerData();
    // Both changes to the record come before Save, so they are stored together. The result panel
    // is handled last, so a missing panel does not stop the save.
    record.m_CurrentForbiddens.clear();
    record.JustClearForbidden = true;
    LoadPlayerData::Save();
    if (platform::AudioSource* up = m_UpAudio.Get()) up->Play();
  } else {
    // A wrong answer leaves the record untouched and names the right line in place of "(content)".
    text = ReplacePlaceholder(platform::Localization::Get(LOCALIZEKEY_Fail), "(content)",
                              CandidateText(m_CorrectIndex012));
    if (platform::AudioSource* down = m_DownAudio.Get()) down->Play();
  }
  StrategyExaminationResultPanelHelper* result = m_ResultPanel.Get();
  if (result == nullptr) return;
  result->ShowRibbon(right);
  result->SetContent(text);
  result->Show(true);
}

void StrategyExaminationManager::ToRoom() {
  platform::SceneManager::LoadScene(LoadingSetting::OpenableScene(CONST_SceneRoom));
}

}  // namespace zantho
