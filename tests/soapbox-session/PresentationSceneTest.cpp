// The session's message line, quoted lines, end panel and follower row, on the templates
// the session scene is built from.

#include "app/ComponentTypes.h"
#include "data/ZanthoStaticData.h"
#include "platform/backends/headless/SceneHarness.h"
#include "platform/services/Random.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Localization.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/Sprite.h"
#include "soapbox/CustomerDialogHelper.h"
#include "soapbox/CustomerStatiscsController.h"
#include "soapbox/MessageQueueController.h"
#include "soapbox/VictoryPanelController.h"
#include "ui/RandomizeAStrategyText.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zantho {
namespace {

using platform::Label;

// Base for the widget tests. A test calls Load first, then finds components by their path in the
// scene and moves time on by stepping the harness. Nothing plays or fades between steps, so the
// expected states depend on frame counts and not on real time.
class PresentationSceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetProcessState();
    // Set before the scene loads, so its labels start in this language. The quote tests rely on it
    // for the 『 』 marks.
    platform::Localization::SetLanguage("TraditionalChinese");
  }
  void TearDown() override { ResetProcessState(); }
  // The step after the load lets the components start before a test touches them.
  void Load() {
    ASSERT_TRUE(m_Harness.LoadScene("TestSoapBoxPresentation"));
    m_Harness.Step();
  }
  MessageQueueController* Queue() {
    return m_Harness.Get<MessageQueueController>("UIRoot/MessageQueueParent");
  }
  VictoryPanelController* Panel() { return m_Harness.Get<VictoryPanelController>("UIRoot/VictoryPanel"); }
  std::string QuoteText() { return m_Harness.Get<Label>("UIRoot/Quote")->Text(); }

  platform::SceneHarness m_Harness;
};

TEST_F(PresentationSceneTest, MessagesQueuedInOneFramePlayOneAfterAnotherInOrder) {
  Load();
  MessageQueueController* queue = Queue();
  ASSERT_NE(queue, nullptr);
  queue->QueueText("first");
  queue->QueueText("second");
  queue->QueueText("third");
  m_Harness.Step();
  // The message being played is no longer counted as queued: three went in, one plays and two
  // wait.
  EXPECT_EQ(queue->CurrentText(), "first");
  EXPECT_TRUE(queue->InAnimation());
  EXPECT_EQ(queue->QueuedCount(), 2u);

  // Each message shows for as long as its tweens take (3 s in the template), then the next.
  std::vector<std::string> shown{queue->CurrentText()};
  std::vector<int> framesEach;
  int frames = 0;
  // 720 frames are 12 s at 60 frames a second. Three messages of 3 s need about 9 s, which leaves
  // time for the last one to finish and the line to fall idle.
  for (int i = 0; i < 60 * 12; ++i) {
    m_Harness.Step();
    ++frames;
    // A new message is recognised by its text, so the three texts must differ. The frame count
    // restarts at each change. The third message is followed by no other, which is why two
    // durations are recorded and not three.
    if (queue->CurrentText() != shown.back()) {
      shown.push_back(queue->CurrentText());
      framesEach.push_back(frames);
      frames = 0;
    }
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"first", "second", "third"}));
  ASSERT_EQ(framesEach.size(), 2u);
  for (int each : framesEach) {
    // 3 s at 60 frames a second is 180 frames, and up to three more are allowed for the handover
    // to the next message.
    EXPECT_GE(each, 180);
    EXPECT_LE(each, 183);
  }
  EXPECT_FALSE(queue->InAnimation());
  EXPECT_EQ(queue->QueuedCount(), 0u);
}

TEST_F(PresentationSceneTest, AMessageRestartsItsMovementAndFade) {
  Load();
  MessageQueueController* queue = Queue();
  queue->QueueText("hello");
  m_Harness.Step();
  const Label* label = m_Harness.Get<Label>("UIRoot/MessageQueueParent/Background/MessageContent");
  // Enters from the right, fully visible while it moves.
  EXPECT_GT(label->GetTransform().LocalPosition().x, 700.0f);
  EXPECT_FLOAT_EQ(label->Alpha(), 1.0f);
  m_Harness.StepSeconds(1.0f);
  EXPECT_FLOAT_EQ(label->GetTransform().LocalPosition().x, 0.0f);
  // With the second before it this makes 3.1 s, just past the 3 s a message lasts, so the fade has
  // finished.
  m_Harness.StepSeconds(2.1f);
  EXPECT_FLOAT_EQ(label->Alpha(), 0.0f);
  queue->QueueText("again");
  m_Harness.Step(2);
  EXPECT_EQ(queue->CurrentText(), "again");
  // The label was left transparent and at the centre by the first message. Both tweens have to
  // start from their beginning again, or the second message would play unseen.
  EXPECT_FLOAT_EQ(label->Alpha(), 1.0f);
  EXPECT_GT(label->GetTransform().LocalPosition().x, 700.0f);
}

TEST_F(PresentationSceneTest, TheLineSlidesOutAndBackIn) {
  Load();
  MessageQueueController* queue = Queue();
  const platform::Transform& line = queue->GetTransform();
  queue->ShowUI(false);
  m_Harness.StepSeconds(0.5f);
  // Hidden, the line rests 102 units above its shown height of 318. Half a second is enough for
  // the slide either way.
  EXPECT_FLOAT_EQ(line.LocalPosition().y, 420.0f);
  queue->ShowUI(true);
  m_Harness.StepSeconds(0.5f);
  EXPECT_FLOAT_EQ(line.LocalPosition().y, 318.0f);
}

TEST_F(PresentationSceneTest, TheLabelCanBeReadAndSetForPlayback) {
  Load();
  MessageQueueController* queue = Queue();
  // The setters write straight to the label and bypass the queue, so the values can be read back
  // without a step.
  queue->SetCurrentText("shown");
  queue->SetCurrentTextPosition({12.0f, -3.0f, 0.0f});
  queue->SetCurrentTextColor({1.0f, 0.0f, 0.0f, 0.5f});
  EXPECT_EQ(queue->CurrentText(), "shown");
  EXPECT_EQ(queue->CurrentTextPosition(), glm::vec3(12.0f, -3.0f, 0.0f));
  EXPECT_EQ(queue->CurrentTextColor(), (platform::Color{1.0f, 0.0f, 0.0f, 0.5f}));

  // Without its parts the line logs them missing, answers the defaults and plays nothing.
  EXPECT_TRUE(m_Harness.Log().Contains("ComponentFind() null == trans _Name=Background/MessageContent"));
  // This object lacks the label child. Its setters drop what they are given, which is why the text
  // is still empty after SetCurrentText, and its queue still has to drain so that nothing waits
  // for ever.
  MessageQueueController* bare = m_Harness.Get<MessageQueueController>("UIRoot/BareMessageQueue");
  ASSERT_NE(bare, nullptr);
  bare->QueueText("lost in the void");
  bare->SetCurrentText("nothing");
  m_Harness.Step(3);
  EXPECT_EQ(bare->CurrentText(), "");
  EXPECT_EQ(bare->CurrentTextPosition(), glm::vec3(0.0f));
  EXPECT_EQ(bare->CurrentTextColor(), platform::Color::White());
  // With nothing to wait for, each message is over at once.
  EXPECT_EQ(bare->QueuedCount(), 0u);
  EXPECT_FALSE(bare->InAnimation());
}

TEST_F(PresentationSceneTest, AQuotedLineUsesTheLanguagesQuoteMarks) {
  // Seeded before the load, because the quote has already drawn its index by the time the scene
  // has started.
  platform::Random::Seed(7);
  Load();
  // The label refreshes one frame after its start.
  m_Harness.Step();
  const int index = m_Harness.Get<RandomizeAStrategyText>("UIRoot/Quote")->RandomIndex();
  ASSERT_GE(index, 1);
  ASSERT_LE(index, 3);
  // The index picks the text, so 2 gives the key "Loading.Tip.2". There are three variants,
  // numbered from 1.
  const std::string key = "Loading.Tip." + std::to_string(index);
  EXPECT_EQ(QuoteText(), "『" + platform::Localization::Get(key) + "』");
  EXPECT_EQ(ZanthoStaticData::s_StringPrefixQuote, "『");

  ASSERT_TRUE(platform::Localization::SetLanguage("English"));
  // No step runs between the switch and this check, so the language change itself has to reach the
  // label. The index must stay the same, or another tip would appear in the new language.
  EXPECT_EQ(QuoteText(), "\"" + platform::Localization::Get(key) + "\"");
  EXPECT_EQ(ZanthoStaticData::s_StringPostfixQuote, "\"");
}

TEST_F(PresentationSceneTest, ARequestedVariantIsShownOnceAndThenForgotten) {
  // The request is a static value and has to be in place before the scene loads, since the quote
  // reads it while starting. Once used it returns to -1, which stands for no request, so a later
  // quote draws at random again.
  RandomizeAStrategyText::s_SpeifiedIndex = 2;
  Load();
  m_Harness.Step();
  EXPECT_EQ(m_Harness.Get<RandomizeAStrategyText>("UIRoot/Quote")->RandomIndex(), 2);
  EXPECT_EQ(QuoteText(), "『" + platform::Localization::Get("Loading.Tip.2") + "』");
  EXPECT_EQ(RandomizeAStrategyText::s_SpeifiedIndex, -1);
}

TEST_F(PresentationSceneTest, RandomVariantsCoverEveryIndexAndNoOther) {
  Load();
  RandomizeAStrategyText* quote = m_Harness.Get<RandomizeAStrategyText>("UIRoot/Quote");
  // Indexed directly by the variant number: slots 1 to 3 are counted, slots 0 and 4 stay unused.
  std::vector<int> seen(5, 0);
  // With an even draw each variant turns up about 100 times in 300, so a variant that never
  // appears points to a wrong range and not to bad luck.
  for (int i = 0; i < 300; ++i) {
    const int index = quote->RandomizeAKey();
    ASSERT_GE(index, 1);
    ASSERT_LE(index, 3);
    ++seen[static_cast<std::size_t>(index)];
    EXPECT_EQ(quote->RandomIndex(), index);
  }
  EXPECT_GT(seen[1], 0);
  EXPECT_GT(seen[2], 0);
  EXPECT_GT(seen[3], 0);
}

TEST_F(PresentationSceneTest, TheEndPanelFadesInWithItsContinueControl) {
  Load();
  VictoryPanelController* panel = Panel();
  ASSERT_NE(panel, nullptr);
  const platform::Panel* rect = m_Harness.Get<platform::Panel>("UIRoot/VictoryPanel");
  platform::Button* next = panel->ContinueButton();
  ASSERT_NE(next, nullptr);
  // Before it is shown the panel is transparent, and its control must refuse input too, or an
  // unseen button could be pressed.
  EXPECT_FLOAT_EQ(rect->Alpha(), 0.0f);
  EXPECT_FALSE(next->IsInteractive());

  // The labels are filled while the panel is still hidden, so it fades in with its final values.
  panel->SetLabel("MoneyNumberValue", "120");
  panel->SetLabel("FansNumberValue", "3");
  panel->SetLabelEnable("NoFollowerSentence", false);
  panel->ShowVictoryPanel(true);
  m_Harness.StepSeconds(0.6f);
  EXPECT_FLOAT_EQ(rect->Alpha(), 1.0f);
  EXPECT_TRUE(next->IsInteractive());
  EXPECT_TRUE(panel->IsShown());
  EXPECT_EQ(m_Harness.Get<Label>("UIRoot/VictoryPanel/DataBackground/MoneyNumberValue")->Text(), "120");
  EXPECT_EQ(m_Harness.Get<Label>("UIRoot/VictoryPanel/DataBackground/FansNumberValue")->Text(), "3");
  EXPECT_FALSE(m_Harness.Get<Label>("UIRoot/VictoryPanel/DataBackground/NoFollowerSentence")->Enabled());
  // The continue control fades in after the panel.
  const platform::Sprite* button = m_Harness.Get<platform::Sprite>("UIRoot/VictoryPanel/ContinueButton");
  // After 0.6 s the panel is fully opaque while the button is still less than half visible,
  // although it already takes input. One more second completes the button's own fade.
  EXPECT_LT(button->Alpha(), 0.5f);
  m_Harness.StepSeconds(1.0f);
  EXPECT_FLOAT_EQ(button->Alpha(), 1.0f);

  panel->ShowVictoryPanel(false);
  m_Harness.StepSeconds(0.6f);
  EXPECT_FLOAT_EQ(rect->Alpha(), 0.0f);
  // Hiding takes the input away again together with the visibility.
  EXPECT_FALSE(next->IsInteractive());
}

TEST_F(PresentationSceneTest, TheFollowerRowShowsOnlyTheIconsSet) {
  Load();
  auto* row =
      m_Harness.Get<CustomerStatiscsController>("UIRoot/VictoryPanel/DataBackground/CustomerStatiscs");
  ASSERT_NE(row, nullptr);
  ASSERT_EQ(row->Count(), 10u);
  // Looks the icon up by name, Customer0 to Customer9, so the checks do not depend on the row's
  // own list.
  const auto icon = [this](int i) {
    return m_Harness.Get<platform::Sprite>("UIRoot/VictoryPanel/DataBackground/CustomerStatiscs/Customer" +
                                           std::to_string(i));
  };
  for (int i = 0; i < 10; ++i) {
    ASSERT_NE(icon(i), nullptr) << i;
    EXPECT_FALSE(icon(i)->Enabled()) << i;
  }
  // Slot 1 is left out on purpose: it must stay off between two icons that are on, which shows
  // that setting one slot does not touch its neighbours.
  row->Set(0, "OldWoman");
  row->Set(2, "YoungMan");
  row->Set(10, "OldMan");  // past the row: ignored
  EXPECT_TRUE(icon(0)->Enabled());
  EXPECT_EQ(icon(0)->SpriteName(), "OldWoman");
  EXPECT_FALSE(icon(1)->Enabled());
  EXPECT_TRUE(icon(2)->Enabled());
  EXPECT_EQ(icon(2)->SpriteName(), "YoungMan");
}

TEST_F(PresentationSceneTest, TheConsultationBubbleSetsItsTextAndSprite) {
  Load();
  auto* bubble = m_Harness.Get<CustomerDialogHelper>("UIRoot/ConsultDialog");
  ASSERT_NE(bubble, nullptr);
  ASSERT_NE(bubble->Widget(), nullptr);
  bubble->UpdateText("Hello there");
  // The sprite name is chosen apart from the text, since the same words can need a bubble pointing
  // to either side.
  bubble->SetSpriteName("DialogBubble1Right");
  EXPECT_EQ(m_Harness.Get<Label>("UIRoot/ConsultDialog/Label")->Text(), "Hello there");
  EXPECT_EQ(bubble->Sprite()->SpriteName(), "DialogBubble1Right");
}

}  // namespace
}  // namespace zantho
