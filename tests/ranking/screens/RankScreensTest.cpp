/*
 * Drives the ranking menu and its list screen by taps and hand-made replies, then reads the labels
 * that result. The screen sends a request for its type, the test checks which type was asked, and
 * a reply of that type fills the rows and the own place. Replies can also come late or for another
 * type, and the screen must tell them apart by the type they carry.
 */
#include <fmt/core.h>

#include "app/constant/WholeDefine.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/player/PlayerScreens.h"
#include "engine/Engine.h"
#include "engine/InputRouter.h"
#include "protocol/globalcmd/Rank.h"
#include "tests/support/screens/ScreenTest.h"

namespace lantern {
namespace {

using enum RankingListType;

class RankScreensTest : public ScreenTest {
protected:
    /// A page of lords, the best first, with these scores.
    void answer(RankingListType type, int myRanking, const std::vector<double>& scores) {
        // Places run from 1 in the order of the scores, so scores[0] belongs to "Lord 1". The
        // trailing play lets the screen draw the reply before a test reads its labels.
        tutorial::RankingListPB list;
        list.set_rankingtype(static_cast<int>(type));
        list.set_start(0);
        list.set_stop(149);
        list.set_myranking(myRanking);
        for (std::size_t place = 0; place < scores.size(); ++place) {
            tutorial::RankingEntryPB& entry = *list.add_rankinglist();
            entry.set_id(2'000'001 + static_cast<int>(place));
            entry.set_ranking(static_cast<int>(place) + 1);
            entry.set_name(fmt::format("Lord {}", place + 1));
            entry.set_score(scores[place]);
        }
        receive(STC_REQUEST_RANKING_LIST_BACK, list);
        play(1);
    }

    // Reads the latest request only, so at least one must have been sent before the call.
    int askedType() { return sent(CTS_REQUEST_RANKING_LIST).back().rankingtype(); }
};

TEST_F(RankScreensTest, AWinRateShowsWholePercentsAndTheOwnPlaceAMedalANumberOrNone) {
    openScreen(RankDetailRoute{static_cast<int>(RL_RatioRank_PID), "Win rate"});
    play(1);
    EXPECT_EQ(askedType(), static_cast<int>(RL_RatioRank_PID));

    // Ratios are rounded to whole percents: 0.4567 gives 46%, 0.125 is 12.5 and goes up to 13%,
    // and 0.124 goes down to 12%.
    answer(RL_RatioRank_PID, 3, {1, 0.4567, 0.125, 0.124});
    const std::vector<std::string> percents = {"100%", "46%", "13%", "12%"};
    for (std::size_t row = 0; row < percents.size(); ++row)
        EXPECT_EQ(textOf(fmt::format("lab_power#{}", row + 1)), percents[row]);
    EXPECT_TRUE(shows("img_mine"));
    EXPECT_FALSE(shows("lab_mine_number"));

    const struct {
        int place;
        bool medal, number, none;
    } places[] = {{4, false, true, false}, {0, false, false, true}, {1, true, false, false}};
    // The same screen takes all three answers in turn, so each one must also hide what the
    // previous one showed. Place 1 comes last to prove that the medal returns after a number and
    // after no place at all. Place 0 means unranked.
    for (const auto& place : places) {
        answer(RL_RatioRank_PID, place.place, {0.5});
        EXPECT_EQ(shows("img_mine"), place.medal) << place.place;
        EXPECT_EQ(shows("lab_mine_number"), place.number) << place.place;
        EXPECT_EQ(shows("lab_mine_none"), place.none) << place.place;
    }
}

TEST_F(RankScreensTest, TheMenusOneListScreenTakesTheNextListAndIgnoresTheLastOnesLateReply) {
    openScreen(RankRoute{});
    play(1);
    tap("entry_1/btn_entry");
    EXPECT_EQ(askedType(), static_cast<int>(RL_PowerRank_PID));
    answer(RL_PowerRank_PID, 7, {123456, 800});
    EXPECT_EQ(textOf("lab_mine_number"), "7");
    EXPECT_EQ(textOf("lab_power#1"), "123456") << "a score is written as a plain number";

    pressBack();
    play(1);
    tap("entry_2/btn_entry");
    play(1);
    EXPECT_EQ(askedType(), static_cast<int>(RL_PowerRank_PID) + 1);
    // Until the kills come, neither the power rows nor the own place of the power list show.
    EXPECT_FALSE(shows("lab_power"));
    EXPECT_FALSE(shows("lab_mine_number"));
    // This is the late reply of the list just left. It has the wrong type for the open screen, so
    // no row may appear.
    answer(RL_PowerRank_PID, 7, {900, 800});
    EXPECT_FALSE(shows("lab_power"));
    answer(RankingListType{static_cast<int>(RL_PowerRank_PID) + 1}, 12, {40});
    EXPECT_EQ(textOf("lab_power#1"), "40");
    EXPECT_EQ(textOf("lab_mine_number"), "12");

    pressBack();
    play(1);
    // After btn_right the entries lead to other types: the sixth asks for RL_RatioRank, not
    // RL_RatioRank_PID.
    tap("btn_right");
    tap("entry_6/btn_entry");
    EXPECT_EQ(askedType(), static_cast<int>(RL_RatioRank));
}

TEST_F(RankScreensTest, TwoEntriesTappedBeforeEitherClickLandsOpenOneListTheLaterOne) {
    openScreen(RankRoute{});
    play(1);
    for (const char* entry : {"entry_1", "entry_2"}) {
        // Raw touches are used with no play between them, so both clicks are still pending when
        // the second button is pressed.
        const Node& button = *navigation().topViewController()->find<Node>(entry)->find<Node>("btn_entry");
        engine().input().touchDown(button.screenBox().center());
        engine().input().touchUp(button.screenBox().center());
    }
    play(1);

    // Depth 2 is the menu plus a single list. One press of back must therefore reach the menu
    // again.
    EXPECT_EQ(navigation().depth(), 2U);
    EXPECT_EQ(askedType(), static_cast<int>(RL_PowerRank_PID) + 1);
    answer(RankingListType{static_cast<int>(RL_PowerRank_PID) + 1}, 12, {40});
    EXPECT_EQ(textOf("lab_power#1"), "40");
    pressBack();
    EXPECT_EQ(navigation().depth(), 1U);
}

}  // namespace
}  // namespace lantern
