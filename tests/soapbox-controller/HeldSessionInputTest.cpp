// The pause and end panels shade the street but do not take its taps, so the options and
// bonus icons below them stay pressable: a press while the session is held must change
// nothing (no line said, no passer-by collected, no follower or money that the end of the
// session would not count).

#include "SessionFixture.h"

#include "platform/core/GameObject.h"

namespace zantho::test {
namespace {

constexpr const char* CONST_IconPath = "UIRoot/CustomerWidgets/SoapBoxInteractive";

class HeldSessionInputTest : public SessionFixture {
 protected:
  void WaitForRow() {
    ASSERT_TRUE(StepUntil(
        [&] {
          return static_cast<int>(Session().ShownButtons().size()) == Session().MaxButtonNumber() &&
                 !Session().IsButtonAnimating();
        },
        8.0f));
  }
  // A standing listener on fire, with an extra-follower icon over it.
  SoapBoxCustomerAI& ListenerOnFireWithIcon() {
    SoapBoxCustomerAI& customer = *Present().at(0);
    Stand(customer, 75.0f);
    EXPECT_NE(Session().CreateAnInteractives("AddFollowers", customer), nullptr);
    return customer;
  }
  // Presses the first option and the icon through their real buttons and expects neither
  // to have changed the session.
  void ExpectPressesChangeNothing(SoapBoxCustomerAI& customer) {
    const int money = Session().MoneyNumber();
    ASSERT_FALSE(Session().ShownButtons().empty());
    const std::string option = Session().ShownButtons()[0]->GetGameObject().Name();
    ASSERT_TRUE(m_Harness.Press(std::string(CONST_GridPath) + option));
    EXPECT_TRUE(Session().PressOptionElapsedSecs().empty());
    EXPECT_TRUE(Player().m_UsedStrategyList.empty());
    EXPECT_FALSE(Session().IsButtonAnimating());
    EXPECT_TRUE(customer.IsStanby()) << "a listener on fire was collected";
    ASSERT_TRUE(m_Harness.Press(CONST_IconPath));
    EXPECT_TRUE(Session().CustomerFollowerList().empty());
    EXPECT_EQ(Session().CollectNumber(), 0);
    EXPECT_EQ(Session().Interactives().size(), 1u);
    m_Harness.StepSeconds(3.0f);
    EXPECT_EQ(Session().MoneyNumber(), money);
  }
};

TEST_F(HeldSessionInputTest, WhilePausedOptionsAndIconsDoNothingAndWorkAgainAfterResuming) {
  ZanthoStaticData::s_SoapBoxSceneExtraSec = 300;
  Open();
  WaitForRow();
  SoapBoxCustomerAI& customer = ListenerOnFireWithIcon();
  ASSERT_TRUE(m_Harness.Press("UIRoot/Header/PauseButton"));
  ASSERT_TRUE(Session().IsPause());
  // Holding an option shows no preview over the paused crowd (it would stay up until the
  // session resumed).
  const std::string held = std::string(CONST_GridPath) + Session().ShownButtons()[0]->GetGameObject().Name();
  ASSERT_TRUE(m_Harness.Hold(held));
  m_Harness.StepSeconds(1.2f);
  EXPECT_FALSE(m_Harness.Find("UIRoot/PlayerOptionBankParent/EmojiOnCustomer0")->ActiveSelf());
  ASSERT_TRUE(m_Harness.Release(held, false));
  ExpectPressesChangeNothing(customer);

  ASSERT_TRUE(m_Harness.Press("UIRoot/PausePanel/Window/ResumeButton"));
  ASSERT_FALSE(Session().IsPause());
  ASSERT_TRUE(m_Harness.Press(CONST_IconPath));
  EXPECT_EQ(Session().CustomerFollowerList(), std::vector<std::string>{customer.m_Data.PrefabName});
  WaitForRow();
  PressOption();
  EXPECT_EQ(Session().PressOptionElapsedSecs().size(), 1u);
}

TEST_F(HeldSessionInputTest, AfterTheEndOptionsAndIconsDoNothing) {
  // A short round, so the listener on fire has not left by its end.
  ZanthoStaticData::s_SoapBoxSceneExtraSec = -64;
  Open();
  WaitForRow();
  SoapBoxCustomerAI& customer = ListenerOnFireWithIcon();
  ASSERT_TRUE(StepUntil([&] { return Session().IsNormalTimerStop(); }, 8.0f));
  ASSERT_TRUE(customer.IsStanby());
  const int savedMoney = Player().Money;
  const size_t savedFollowers = Player().FollowerData().Pages.size();
  ExpectPressesChangeNothing(customer);
  EXPECT_EQ(Player().Money, savedMoney);
  EXPECT_EQ(Player().FollowerData().Pages.size(), savedFollowers);
}

}  // namespace
}  // namespace zantho::test
