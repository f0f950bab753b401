// The room's bookshelf: a book per share of the skill table learned, filled when the room
// starts once the tutorial is over.

#include "room/RoomBookShelf.h"
#include "tests/room/SkillPanelFixture.h"

namespace zantho::test {
namespace {

// Checks which books stand on the shelf, first through the bare rule in RoomBookShelf::ShowsBook
// and then in an opened room. The room tests seed the skill table, mark skills as learned and open
// the room last, because the shelf is worked out from both at that moment. A later change to
// either shows only when InitializeRoomBookShelf runs again.
constexpr const char* CONST_ShelfPath = "UIRoot/Room/RoomRegion/Background/BookShelfParent";
constexpr const char* CONST_DecorationPath = "UIRoot/Room/RoomRegion/Background/BookShelfStatic_Register1";

struct ShareCase {
  std::size_t learned, skills, book, books;
  bool shown;
};

class BookShareTest : public ::testing::TestWithParam<ShareCase> {};

TEST_P(BookShareTest, ABookShowsWhenTheLearnedShareReachesItsPlace) {
  const ShareCase& c = GetParam();
  EXPECT_EQ(RoomBookShelf::ShowsBook(c.learned, c.skills, c.book, c.books), c.shown)
      << c.learned << "/" << c.skills << " book " << c.book << "/" << c.books;
}

INSTANTIATE_TEST_SUITE_P(Shares, BookShareTest,
                         ::testing::Values(ShareCase{4, 23, 1, 10, true}, ShareCase{4, 23, 2, 10, false},
                                           ShareCase{23, 23, 10, 10, true}, ShareCase{22, 23, 10, 10, false},
                                           ShareCase{0, 23, 1, 10, false}, ShareCase{5, 10, 5, 10, true},
                                           // An empty skill table shows nothing rather than dividing by zero.
                                           ShareCase{4, 0, 1, 10, false}, ShareCase{0, 0, 1, 10, false},
                                           ShareCase{4, 23, 1, 0, false}));

class BookShelfTest : public SkillPanelFixture {
 protected:
  std::vector<bool> BooksShown() const {
    std::vector<bool> shown;
    for (const platform::GameObject* book : m_Harness.Find(CONST_ShelfPath)->Children())
      shown.push_back(book->ActiveSelf());
    return shown;
  }
  float ShelfAlpha() const { return m_Harness.Get<platform::Panel>(CONST_ShelfPath)->Alpha(); }
  // Takes the first n keys in the table's own order, so it has to run after SeedRealSkills. The
  // index is compared before it is raised: n = 4 stops at the fifth entry with four learned.
  static void Learn(std::size_t n) {
    std::size_t i = 0;
    for (const auto& [key, skill] : ZanthoStaticData::m_SkillSetting) {
      if (i++ == n) break;
      Player().HaveLearnedSkills.push_back(key);
    }
  }
};

TEST_F(BookShelfTest, FourOfTwentyThreeShowTheFirstOfTenBooks) {
  SeedRealSkills();
  // The single book expected below holds for 23 skills, so a table of another size stops the test
  // here.
  ASSERT_EQ(ZanthoStaticData::m_SkillSetting.size(), 23u);
  Learn(4);
  PassTutorial();
  OpenRoom();
  ASSERT_EQ(BooksShown().size(), 10u);
  EXPECT_EQ(BooksShown(),
            (std::vector<bool>{true, false, false, false, false, false, false, false, false, false}));
  EXPECT_FLOAT_EQ(ShelfAlpha(), 1.0f);
  EXPECT_TRUE(m_Harness.Find(CONST_DecorationPath)->ActiveSelf());
}

TEST_F(BookShelfTest, EverySkillLearnedShowsEveryBook) {
  SeedRealSkills();
  Learn(23);
  PassTutorial();
  OpenRoom();
  EXPECT_EQ(BooksShown(), std::vector<bool>(10, true));
}

TEST_F(BookShelfTest, DuringTheTutorialTheShelfStaysAsTheSceneHasIt) {
  SeedRealSkills();
  // With all skills learned, only the unfinished tutorial can be what keeps the shelf hidden.
  Learn(23);
  Store().SetInt(ZanthoConstant::PrefsKey_IsPassedFirstBattle, 3);
  OpenRoom();
  EXPECT_FLOAT_EQ(ShelfAlpha(), 0.0f);
  EXPECT_FALSE(m_Harness.Find(CONST_DecorationPath)->ActiveSelf());
}

TEST_F(BookShelfTest, AnEmptySkillTableShowsNoBook) {
  SeedRealSkills();
  Learn(4);
  PassTutorial();
  OpenRoom();
  // The room has already put up one book for 4 of 23, so the second filling has to take it down
  // again.
  ZanthoStaticData::m_SkillSetting.clear();
  Room()->InitializeRoomBookShelf();
  EXPECT_EQ(BooksShown(), std::vector<bool>(10, false));
  EXPECT_FLOAT_EQ(ShelfAlpha(), 1.0f);
}

}  // namespace
}  // namespace zantho::test
