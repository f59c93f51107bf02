/*
 * Checks when the reinforcement screen draws its rows and in which order. The test answers the
 * support list with three members and then pushes their cities one by one; rows stay away until
 * the listed cities are known or MemberCityWait::Patience has run out. The rows are read back by
 * their height on screen, so the expected lists are orders from top to bottom.
 */
#include <algorithm>

#include <fmt/core.h>

#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/alliance/AllianceScreens.h"
#include "app/logic/alliance/MemberCityWait.h"
#include "app/models/player/OtherMgr.h"
#include "app/models/player/PlayerMgr.h"
#include "app/util/view/scene.h"
#include "protocol/globalcmd/Alliance.h"
#include "protocol/globalcmd/Notity.h"
#include "tests/support/screens/ScreenTest.h"

namespace lantern {
namespace {

/// The reinforcement screen of player 1, with the test playing the server: members 2 and 3 live nearby.
class ReinforcementScreenTest : public ScreenTest {
protected:
    ReinforcementScreenTest() {
        sharedMgr<PlayerMgr>().SetPayerid(1);
        sharedMgr<OtherMgr>();
        openScreen(AllianceSupportRoute{});
        play(0.1);
        receiveText(STC_GET_ALLIANCE_SUPPORT_LIST_BACK, R"(
            list {playerID: 1 city {ObjectID: 1 PrivateID: 1}}
            list {playerID: 2 city {ObjectID: 1 PrivateID: 2}}
            list {playerID: 3 city {ObjectID: 1 PrivateID: 3}})");
    }

    // Doubled braces are literal ones to fmt. {0} fills both playerID and PrivateID, which ties
    // the city to the support list, where the two are equal as well.
    void pushCity(int playerID, int x) {
        receiveText(
            STC_NOTITY_CITYDATA,
            fmt::format("listData {{playerID: {0} cityID {{ObjectID: 1 PrivateID: {0}}} "
                        "point {{kingdom: 1 x: {1} y: 100}} embassyCapacity: 3000 embassyMarchSize: 5000}}",
                        playerID, x));
    }

    /// From the top down; y grows upwards.
    std::vector<std::string> rowsShown() {
        // Heights are negated so that an ascending sort puts the top row first: 300 and 200 become
        // -300 and -200. Rows not shown are left out.
        std::vector<std::pair<double, std::string>> rows;
        for (const std::string row : {"member_1", "member_2", "member_3"})
            if (shows(row)) rows.emplace_back(-currentScene().find(row)->screenBox().y, row);
        std::ranges::sort(rows);
        std::vector<std::string> names;
        for (const auto& [top, name] : rows)
            names.push_back(name);
        return names;
    }
};

TEST_F(ReinforcementScreenTest, RowsComeOnceEveryMembersCityIsKnown) {
    pushCity(1, 100);
    pushCity(3, 110);
    play(0.5);
    EXPECT_TRUE(rowsShown().empty());
    pushCity(2, 130);
    play(0.5);
    // Player 1 stands at x 100, so member 3 at 110 is 10 away and member 2 at 130 is 30 away:
    // nearer rows come first.
    EXPECT_EQ(rowsShown(), (std::vector<std::string>{"member_1", "member_3", "member_2"}));
}

TEST_F(ReinforcementScreenTest, ACityThatNeverComesHidesNoOtherRow) {
    pushCity(3, 130);
    pushCity(1, 100);
    play(MemberCityWait::Patience + 0.5);
    // Member 3's city came first, yet player 1 still leads; member 2, without a city, goes last.
    EXPECT_EQ(rowsShown(), (std::vector<std::string>{"member_1", "member_3", "member_2"}));

    // The member whose city is unknown cannot be reinforced yet, and says so.
    tap("member_2/btn_manage");
    play(0.5);
    EXPECT_TRUE(shows("@tip_embassy_capacity_not_enough"));
}

}  // namespace
}  // namespace lantern
