/*
 * Checks the rows that show marches and rallies in lists, each put into an empty scene by itself.
 * A row takes a copy of its entry, but the copy shares the time record with the test. So a test
 * plays the part of the world map's countdown by changing `remaining` and then letting the row
 * refresh. Zero remaining means that the time is up, and the row changes from a bar to a line of
 * text.
 */
#include <gtest/gtest.h>

#include "app/util/rules/i18n.h"
#include "app/util/view/scene.h"
#include "app/views/world/ArmyListCell.h"
#include "app/views/world/PalaceOfWarCell.h"
#include "app/views/world/SupportArmyCell.h"
#include "tests/support/screens/ScreenTest.h"

namespace lantern {
namespace {

using MarchRowsTest = ScreenTest;

// The record is shared: whoever holds the returned pointer sees later calls of set_remaining,
// which the tests below depend on.
TimeInfo countdown(int remaining, int interval) {
    auto time = std::make_shared<tutorial::TimeInfoPB>();
    time->set_remaining(remaining);
    time->set_interval(interval);
    return time;
}

TEST_F(MarchRowsTest, AnOwnRallysRowCountsDownToItsSettingOut) {
    ArmyListEntry rally;
    rally.armyInfo = {.armyID = 5, .playerID = 0, .cityID = {}};
    rally.cate = BattleQueue_Cate::BattleQueue_AllianceBattle;
    rally.target = {1, 116, 84};
    rally.timeInfo = countdown(600, 600);
    currentScene().add<ArmyListCell>(rally, nullptr).setPosition({14, 400});
    play(0.1);
    EXPECT_EQ(textOf("army_5/lab_countdown"), i18n("loading_battle_last_time", {{"time", "00:10:00"}}));

    // The world map's countdown runs the record; the row follows it.
    rally.timeInfo->set_remaining(590);
    // The row must show exactly the 590 seconds written, 9 minutes 50, so it reads the record and
    // does not take time off by itself.
    play(1.1);
    EXPECT_EQ(textOf("army_5/lab_countdown"), i18n("loading_battle_last_time", {{"time", "00:09:50"}}));
}

TEST_F(MarchRowsTest, AWarHallRowSaysTheRallyMarchesOnceItsTimeIsUp) {
    DeclareBattleRecord rally;
    rally.declareID = 3;
    // Two seconds stay two seconds here, since nothing in the test counts the record down.
    rally.timeInfo = countdown(2, 600);
    rally.curTroopCount = 150'500;
    rally.maxCapacity = 200'000;
    currentScene().add<PalaceOfWarCell>(1, rally).setPosition({14, 400});
    play(0.1);
    // Troops are shortened to thousands with one decimal, which is dropped when it is zero:
    // 200,000 becomes "200k".
    EXPECT_EQ(textOf("rally_3/lab_troops"), "150.5k/200k");
    EXPECT_TRUE(shows("rally_3/bar_rally"));
    EXPECT_EQ(textOf("rally_3/bar_rally/lab_tip"), i18n("march_time"));
    EXPECT_FALSE(shows("rally_3/lab_state"));

    // The boundary itself: at exactly zero the bar gives way to the text, without waiting for a
    // negative time.
    rally.timeInfo->set_remaining(0);
    play(1.1);
    EXPECT_FALSE(shows("rally_3/bar_rally"));
    EXPECT_EQ(textOf("rally_3/lab_state"), i18n("marching"));
}

TEST_F(MarchRowsTest, AJoinedMarchShowsItsWayIntoTheRallyUntilItArrives) {
    // One army on its way and one whose time is zero from the start, so the arrived state is
    // checked both on opening and, further down, as a change.
    DeclareBattleRecord::Army marching{.playerID = 7, .troopCount = 12'345, .timeInfo = countdown(30, 60)};
    DeclareBattleRecord::Army arrived{.playerID = 8, .troopCount = 400, .timeInfo = countdown(0, 60)};
    currentScene().add<SupportArmyCell>(1, marching).setPosition({14, 400});
    currentScene().add<SupportArmyCell>(2, arrived).setPosition({14, 300});
    play(0.1);
    // Here the count is written in full with separators, not shortened as in the war hall.
    EXPECT_EQ(textOf("joined_1/lab_troops"), "12,345");
    EXPECT_TRUE(shows("joined_1/bar_arrival"));
    EXPECT_EQ(textOf("joined_1/bar_arrival/lab_countdown"), "00:00:30");
    EXPECT_FALSE(shows("joined_2/bar_arrival"));
    EXPECT_EQ(textOf("joined_2/lab_state"), i18n("alliance_arrive"));
    EXPECT_TRUE(untidyLabels().empty());
    shot("joined_rows");

    marching.timeInfo->set_remaining(0);
    play(1.1);
    EXPECT_FALSE(shows("joined_1/bar_arrival"));
    EXPECT_EQ(textOf("joined_1/lab_state"), i18n("alliance_arrive"));
}

}  // namespace
}  // namespace lantern
