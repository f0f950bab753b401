// The room's calendar: made on first use, asked of the server once a run, one opening at a
// time, the four days from the stored shift, and the held day's activity.

#include "SilentPort.h"

#include "data/Calander.h"
#include "room/CalanderPanel.h"
#include "server/ServerCalendar.h"
#include "tests/room/RoomWorldFixture.h"
#include "ui/ReplacePlaceholder.h"

namespace zantho::test {
namespace {

// Opens the calendar by tapping its object in the room and reads back the four day slots, the
// title and the pop-up. What is shown comes from state outside the panel: the calendar and the
// requested flag in ZanthoStaticData, and the shift in the store. Tests of the request talk to a
// local server or to a closed port; the others set the flag and write the calendar themselves
// before opening, so that nothing is asked. Slot d stands for held day shift + d, with today in
// slot 1 and tomorrow in slot 2.
class CalanderPanelTest : public RoomWorldFixture {
 protected:
  CalanderPanel* Panel() const { return Room()->GetCalanderPanel(); }
  // The panel does not exist before its first use, so the null test has to come before the alpha.
  // A fade still under way does not count as shown.
  bool PanelShown() const { return Panel() != nullptr && PanelAlpha(CONST_CalanderPanelPath) >= 1.0f; }
  // Taps the calendar object and waits until the panel has faded in.
  void OpenCalander() {
    ASSERT_TRUE(m_Harness.Press(CONST_CalanderObjectPath));
    // Waits for the panel instead of a fixed time, because the first opening may depend on a
    // server's answer.
    ASSERT_TRUE(StepUntil([this] { return PanelShown(); }));
  }
  std::vector<bool> DaysShown() const {
    std::vector<bool> shown;
    // The loop index is cast to the enum, so the expected vectors line up only while the four days
    // keep the values 0 to 3 in this order.
    for (int day = 0; day < 4; ++day) shown.push_back(Panel()->IsDayShown(static_cast<CalanderDay>(day)));
    return shown;
  }
  // Puts the activity's localized name into the localized title format, so the tests compare with
  // the current texts and hold no wording of their own.
  static std::string TitleOf(const std::string& activity) {
    return ReplacePlaceholder(Text("Room.Calander.TitleWithActivity"), "(title)",
                              Text("Room.Calander.Title." + activity));
  }
  // Each request that ends logs one error at most (a transport error or a body that is no calendar).
  static int CountErrors(platform::LogCapture& log, std::string_view prefix) {
    int count = 0;
    for (const platform::LogLine& line : log.Lines())
      count += line.level == platform::LogLevel::Error && line.text.starts_with(prefix) ? 1 : 0;
    return count;
  }
};

TEST_F(CalanderPanelTest, TheCalendarObjectWaitsForTheEndOfTheTutorial) {
  Store().SetInt(ZanthoConstant::PrefsKey_IsPassedFirstBattle, 3);
  OpenRoom();
  EXPECT_FALSE(SelfActive(CONST_CalanderObjectPath));
  EXPECT_FALSE(SelfActive("UIRoot/Room/RoomRegion/TopZone/CalanderButton"));
}

TEST_F(CalanderPanelTest, AServerDayIsShownFromTheStoredShiftAndAskedForOncePerRun) {
  // With the date and the number of days fixed, the test can build the same calendar through
  // ServerCalendar::Build and needs no recorded answer to compare with.
  const auto server = StartServer({"--date", "2026-03-01", "--calendar-days", "5"});
  ASSERT_TRUE(server->Ready()) << server->Output();
  const CalandarData sent = ServerCalendar::Build(*ServerCalendar::ParseDate("2026-03-01"), 5);
  PassTutorial();
  OpenRoom();
  ASSERT_TRUE(SelfActive(CONST_CalanderObjectPath));
  OpenCalander();
  EXPECT_EQ(Store().GetString(ZanthoConstant::PrefsKey_CalanderDateStr), "2026-03-01");
  ASSERT_EQ(ZanthoStaticData::s_FetchedCalander.Days.size(), 5u);
  // Days 0 to 3 are what shift 0 gives; the title below goes by Days[1], which is today in that
  // case.
  std::vector<bool> expected;
  for (int day = 0; day < 4; ++day) expected.push_back(sent.Days[static_cast<std::size_t>(day)].Valid);
  EXPECT_EQ(DaysShown(), expected);
  const CalandarDayData& today = ZanthoStaticData::s_FetchedCalander.Days[1];
  EXPECT_EQ(LabelText("UIRoot/CalanderPanel/Background/Title"),
            today.Valid ? TitleOf(today.ActivityKey) : Text("Room.Calander.TitleNoActivity"));
  EXPECT_EQ(UiButtonInvokeChain::Count(), 1u);

  // The back key closes it; the second opening of the run asks nobody.
  BackKey();
  m_Harness.StepSeconds(0.5f);
  EXPECT_EQ(PanelAlpha(CONST_CalanderPanelPath), 0.0f);
  EXPECT_EQ(UiButtonInvokeChain::Count(), 0u);
  // With the server stopped and the log emptied, a second request could only fail and would leave
  // a line with the prefix checked below. The days must therefore come from the calendar already
  // held.
  server->Stop();
  m_Harness.Log().Clear();
  OpenCalander();
  EXPECT_FALSE(m_Harness.Log().ContainsPrefix("StartRequestCalanderInfo()"));
  EXPECT_EQ(DaysShown(), expected);
}

TEST_F(CalanderPanelTest, TheFourDaysFollowTheShiftWithinTheHeldCalendar) {
  struct Case {
    std::vector<bool> days;  // the held calendar's days, valid or not
    int shift;
    std::vector<bool> shown;
    bool todayTitle;
  };
  // Shift 1 of four days asks for indices 1 to 4; index 4 is past the end, so the last slot stays
  // empty. Shift -3 asks for -3 to 0, so only the last slot shows. Three held days show nothing at
  // all, although indices 0 to 2 exist. The title follows slot 1 alone: with an invalid day there
  // it names no activity, even if the other three are shown.
  const std::vector<Case> cases{
      {{true, true, true, true}, 0, {true, true, true, true}, true},
      {{true, true, true, true}, 1, {true, true, true, false}, true},
      {{true, true, true, true}, 4, {false, false, false, false}, false},
      {{true, false, true, true, true}, 0, {true, false, true, true}, false},
      {{true, true, true}, 0, {false, false, false, false}, false},
      {{true, true, true, true}, -3, {false, false, false, true}, false},
  };
  PassTutorial();
  OpenRoom();
  // Set before the first opening, so that the panel takes the calendar written in the loop instead
  // of asking for one.
  ZanthoStaticData::s_CalenderIsRequested = true;
  for (const Case& c : cases) {
    CalandarData calendar;
    calendar.Valid = true;
    calendar.DateKey = "held";
    for (bool valid : c.days) calendar.Days.push_back({valid, valid ? "KpopSinger" : ""});
    ZanthoStaticData::s_FetchedCalander = calendar;
    Store().SetInt(ZanthoConstant::PrefsKey_CalanderShift, c.shift);
    OpenCalander();
    EXPECT_EQ(DaysShown(), c.shown) << "shift " << c.shift << " of " << c.days.size() << " days";
    EXPECT_EQ(LabelText("UIRoot/CalanderPanel/Background/Title"),
              c.todayTitle ? TitleOf("KpopSinger") : Text("Room.Calander.TitleNoActivity"));
    // The cases share one panel and one stack, so each has to close it and take its entry off
    // before the next begins.
    ASSERT_TRUE(m_Harness.Press("UIRoot/CalanderPanel/Background/CloseButton"));
    m_Harness.StepSeconds(0.5f);
    EXPECT_EQ(UiButtonInvokeChain::Count(), 0u);
  }
}

TEST_F(CalanderPanelTest, HoldingADayShowsItsActivityUntilItIsReleased) {
  PassTutorial();
  OpenRoom();
  ZanthoStaticData::s_CalenderIsRequested = true;
  // With shift 1 the slots hold HikingActivity, FilmPremiere, AnniversarySale and nothing. Today
  // is therefore FilmPremiere and tomorrow AnniversarySale.
  ZanthoStaticData::s_FetchedCalander = {
      true,
      "held",
      {{true, "SemesterBegin"}, {true, "HikingActivity"}, {true, "FilmPremiere"}, {true, "AnniversarySale"}}};
  Store().SetInt(ZanthoConstant::PrefsKey_CalanderShift, 1);
  OpenCalander();
  EXPECT_FALSE(Panel()->IsPopupShown());
  ASSERT_TRUE(m_Harness.Hold("UIRoot/CalanderPanel/Background/Tomorrow/Activity"));
  EXPECT_TRUE(Panel()->IsPopupShown());
  EXPECT_EQ(LabelText("UIRoot/CalanderPanel/ActivityDescriptionMenu/ActivityTitle"),
            Text("Room.Calander.Title.AnniversarySale"));
  EXPECT_EQ(LabelText("UIRoot/CalanderPanel/ActivityDescriptionMenu/ActivityDescription"),
            Text("Room.Calander.Description.AnniversarySale"));
  ASSERT_TRUE(m_Harness.Release("UIRoot/CalanderPanel/Background/Tomorrow/Activity"));
  EXPECT_FALSE(Panel()->IsPopupShown());

  // Nobody releases a day in the demonstration: the pop-up goes by itself after 5 s.
  ZanthoStaticData::s_DemoModeIsActive = true;
  ASSERT_TRUE(m_Harness.Hold("UIRoot/CalanderPanel/Background/Today/Activity"));
  ASSERT_TRUE(m_Harness.Release("UIRoot/CalanderPanel/Background/Today/Activity"));
  EXPECT_TRUE(Panel()->IsPopupShown());
  EXPECT_EQ(LabelText("UIRoot/CalanderPanel/ActivityDescriptionMenu/ActivityTitle"),
            Text("Room.Calander.Title.FilmPremiere"));
  // Checks at 4.5 s and at 5.5 s leave half a second on either side of the limit, so neither
  // depends on the exact frame in which the pop-up goes.
  m_Harness.StepSeconds(4.5f);
  EXPECT_TRUE(Panel()->IsPopupShown());
  m_Harness.StepSeconds(1.0f);
  EXPECT_FALSE(Panel()->IsPopupShown());
}

TEST_F(CalanderPanelTest, TapsDuringASlowRequestStartNoMoreAndTheCloseButtonIsPushedOnce) {
  const auto server = StartServer({"--misbehave", "hang"});
  ASSERT_TRUE(server->Ready()) << server->Output();
  PassTutorial();
  OpenRoom();
  // Six taps from two different controls, all while the first request is still waiting for the
  // hanging server.
  for (int tap = 0; tap < 3; ++tap) {
    ASSERT_TRUE(m_Harness.Press(CONST_CalanderObjectPath));
    ASSERT_TRUE(m_Harness.Press("UIRoot/Room/RoomRegion/TopZone/CalanderButton"));
    m_Harness.Step(5);
  }
  EXPECT_FALSE(PanelShown()) << "the calendar is still on its way";
  // The flag is still false with a request in flight, so it cannot be what turns the extra taps
  // away.
  EXPECT_FALSE(ZanthoStaticData::s_CalenderIsRequested);
  // The server going away ends the one request in flight.
  server->Stop();
  ASSERT_TRUE(StepUntil([this] { return PanelShown(); }));
  // A second opening queued by one of the taps gets a few frames to show itself before anything is
  // counted.
  m_Harness.Step(5);
  EXPECT_EQ(CountErrors(m_Harness.Log(), "StartRequestCalanderInfo()"), 1);
  EXPECT_EQ(UiButtonInvokeChain::Count(), 1u);
  std::size_t panels = 0;
  // Goes through the children by component, since looking up one path would not reveal a second
  // panel.
  for (const platform::GameObject* child : m_Harness.Find("UIRoot")->Children()) {
    panels += child->GetComponent<CalanderPanel>() != nullptr ? 1 : 0;
  }
  EXPECT_EQ(panels, 1u);
  BackKey();
  EXPECT_EQ(UiButtonInvokeChain::Count(), 0u);
}

TEST_F(CalanderPanelTest, WithoutTheServerThePanelOpensWithNoDay) {
  // No calendar can come from a closed port. The failed request still counts as asked, and the
  // panel opens all the same with four empty days.
  ZanthoConstant::SetServerURLDirectory("https://127.0.0.1:" + std::to_string(nettest::ClosedPort()) + "/");
  PassTutorial();
  OpenRoom();
  OpenCalander();
  EXPECT_TRUE(ZanthoStaticData::s_CalenderIsRequested);
  EXPECT_EQ(DaysShown(), (std::vector<bool>{false, false, false, false}));
  EXPECT_EQ(LabelText("UIRoot/CalanderPanel/Background/Title"), Text("Room.Calander.TitleNoActivity"));
}

}  // namespace
}  // namespace zantho::test
