// Bonus icons over a listener, pressed through their real buttons.

#include "SessionFixture.h"

#include "platform/core/GameObject.h"
#include "platform/widgets/Sprite.h"
#include "soapbox/SoapBoxInteractiveHelper.h"

namespace zantho::test {
namespace {

constexpr const char* CONST_IconPath = "UIRoot/CustomerWidgets/SoapBoxInteractive";

class BonusIconSceneTest : public SessionFixture {
 protected:
  // The extra 300 seconds make the round 370 seconds long, so it cannot end during a test that
  // uses this listener. The wait of 1.1 seconds lets the first one arrive; at() throws if nobody
  // has.
  SoapBoxCustomerAI& Listener() {
    ZanthoStaticData::s_SoapBoxSceneExtraSec = 300;
    Open();
    m_Harness.StepSeconds(1.1f);
    SoapBoxCustomerAI& customer = *Present().at(0);
    Stand(customer, 40.0f);
    return customer;
  }
  // The session drops the icon from its list during the press, but its object is only checked as
  // gone after a step. A failed ASSERT here leaves this helper, not the calling test.
  void PressIcon() {
    ASSERT_TRUE(m_Harness.Press(CONST_IconPath));
    EXPECT_TRUE(Session().Interactives().empty());
    m_Harness.Step();
    EXPECT_EQ(m_Harness.Find(CONST_IconPath), nullptr);
  }
};

TEST_F(BonusIconSceneTest, AddMoneyDoublesWhatTheListenerWillPay) {
  SoapBoxCustomerAI& customer = Listener();
  // Read before the press, because the bonus changes the listener's own cash.
  const int cash = customer.m_Data.Cash;
  ASSERT_NE(Session().CreateAnInteractives("AddMoney", customer), nullptr);
  PressIcon();
  EXPECT_EQ(customer.m_Data.Cash, 2 * cash);
  EXPECT_TRUE(m_Harness.Log().Contains("Handler_InteractiveAddMoney"));
  Session().CollectCustomer(customer, true);
  // Collected cash reaches the counter some time later, so the test steps until it is there.
  EXPECT_TRUE(StepUntil([&] { return Session().MoneyNumber() == 2 * cash; }, 6.0f))
      << Session().MoneyNumber();
}

TEST_F(BonusIconSceneTest, AddFollowersWinsAFollowerWithoutADuel) {
  SoapBoxCustomerAI& customer = Listener();
  Session().CreateAnInteractives("AddFollowers", customer);
  PressIcon();
  EXPECT_EQ(Session().CollectNumber(), 1);
  EXPECT_EQ(LabelText("UIRoot/Header/FansNumber"), "1");
  EXPECT_EQ(Session().CustomerFollowerList(), std::vector<std::string>{customer.m_Data.PrefabName});
}

TEST_F(BonusIconSceneTest, AFollowerFromAnIconIsSavedAtTheEndEvenWithoutMoney) {
  // Shortens the round to 70 - 66 = 4 seconds, so its end falls within the wait below.
  ZanthoStaticData::s_SoapBoxSceneExtraSec = -66;
  Open();
  m_Harness.Step();
  SoapBoxCustomerAI& customer = *Present().at(0);
  Stand(customer, 40.0f);
  const std::string kind = customer.m_Data.PrefabName;
  ASSERT_NE(Session().CreateAnInteractives("AddFollowers", customer), nullptr);
  PressIcon();
  ASSERT_TRUE(StepUntil([&] { return Session().IsNormalTimerStop(); }, 6.0f));
  // With no money earned, the follower alone has to be reason enough to save.
  ASSERT_EQ(Session().MoneyNumber(), 0);
  const std::string saved = Store().GetString(ZanthoConstant::PrefsKey_PlayerData);
  EXPECT_NE(saved.find("\"Prefab\":\"" + kind + "\""), std::string::npos) << saved;
}

TEST_F(BonusIconSceneTest, ATrafficTicketSendsTheListenerAwayUnpaid) {
  SoapBoxCustomerAI& customer = Listener();
  Session().CreateAnInteractives("TrafficTicket", customer);
  PressIcon();
  EXPECT_TRUE(m_Harness.Log().Contains("Handler_InteractiveTrafficTicket"));
  // The slot stays in the list and only its reference becomes empty, so index 0 remains valid.
  EXPECT_TRUE(StepUntil([&] { return Session().Customers()[0].Get() == nullptr; }, 1.0f));
  // Gives a payment time to land, so that a zero afterwards means none was sent.
  m_Harness.StepSeconds(3.0f);
  EXPECT_EQ(Session().MoneyNumber(), 0);
}

TEST_F(BonusIconSceneTest, AddTimeGivesFiveSecondsAndShowsThemAtOnce) {
  SoapBoxCustomerAI& customer = Listener();
  const float before = Session().ElapsedTime();
  const std::string shown = LabelText("UIRoot/Header/TimeLabel");
  Session().CreateAnInteractives("AddTime", customer);
  PressIcon();
  // Time is given by turning the elapsed time back: about 1.1 seconds becomes -3.9, and the label
  // goes from 369 to 374. The tolerance covers the step made in PressIcon.
  EXPECT_NEAR(Session().ElapsedTime(), before - 5.0f, 0.05f);
  EXPECT_EQ(std::stoi(LabelText("UIRoot/Header/TimeLabel")), std::stoi(shown) + 5);
}

TEST_F(BonusIconSceneTest, IconsOfOneListenerSitSideBySideAndDoNotRepeat) {
  SoapBoxCustomerAI& customer = Listener();
  SoapBoxInteractiveHelper* money = Session().CreateAnInteractives("AddMoney", customer);
  SoapBoxInteractiveHelper* time = Session().CreateAnInteractives("AddTime", customer);
  ASSERT_NE(money, nullptr);
  ASSERT_NE(time, nullptr);
  // A second icon of the same kind is refused with null and leaves the list as it was.
  EXPECT_EQ(Session().CreateAnInteractives("AddMoney", customer), nullptr);
  // The session keeps one entry per listener, and that entry holds all of the listener's icons.
  ASSERT_EQ(Session().Interactives().size(), 1u);
  EXPECT_EQ(Session().Interactives()[0].m_List.size(), 2u);
  const float gap = time->GetTransform().LocalPosition().x - money->GetTransform().LocalPosition().x;
  EXPECT_NEAR(gap, 64.0f, 0.01f);
  // The picture inside the bubble names the icon; the bubble stays.
  for (const auto& [icon, picture] :
       {std::pair{money, "Interactive/AddMoney"}, std::pair{time, "Interactive/AddTime"}}) {
    // The child object carries the picture, while the icon's own sprite remains the bubble.
    const auto* shown = icon->GetGameObject().Find("Icon")->GetComponent<platform::Sprite>();
    EXPECT_EQ(shown->SpriteName(), picture);
    EXPECT_EQ(icon->Icon(), shown);
    EXPECT_EQ(icon->GetGameObject().GetComponent<platform::Sprite>()->SpriteName(), "UI/BonusBubble");
  }
  // Collecting the listener takes its icons away.
  Session().CollectCustomer(customer, true);
  EXPECT_TRUE(Session().Interactives().empty());
}

}  // namespace
}  // namespace zantho::test
