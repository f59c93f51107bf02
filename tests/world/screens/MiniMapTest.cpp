/*
 * Checks the markers of alliance members on the mini map, from the server's messages to the tap
 * that jumps to a city. The fixture makes the player a member of alliance 7, and helpers write the
 * messages for the members and their cities. A marker needs both the member's entry in the list
 * and a known city, and the two may come in either order.
 */
#include <gmock/gmock.h>

#include <fmt/core.h>

#include "app/models/alliance/AllianceBaseMgr.h"
#include "app/models/alliance/AllianceExtMgr.h"
#include "app/models/player/OtherMgr.h"
#include "app/models/player/PlayerMgr.h"
#include "app/util/rules/i18n.h"
#include "app/util/view/scene.h"
#include "app/views/world/MiniMapCityInfoLayer.h"
#include "app/views/world/MiniMapScrollLayer.h"
#include "protocol/globalcmd/Alliance.h"
#include "protocol/globalcmd/GameAlliance.h"
#include "protocol/globalcmd/Notity.h"
#include "tests/support/screens/ScreenTest.h"

namespace lantern {
namespace {

/// A player of alliance 7, whose members' cities the test lists.
class MiniMapTest : public ScreenTest {
protected:
    MiniMapTest() {
        sharedMgr<OtherMgr>();
        sharedMgr<PlayerMgr>().SetPayerid(1);
        sharedMgr<AllianceExtMgr>();
        // The managers are set up before the message about the player's alliance is received.
        sharedMgr<AllianceBaseMgr>().Init();
        receiveText(STC_ALLIANCE_GET_PLAYERINFO_BACK, "playerInfo {pid: 1 aid: 7 post: 2509}");
    }

    // Ends with a space, so that entries can simply be joined into one message.
    static std::string member(int playerID) {
        return fmt::format("list {{ playerID: {} city {{ ObjectID: 30000 PrivateID: 1 }} }} ", playerID);
    }

    void cityOf(int playerID, int x) {
        receiveText(
            STC_NOTITY_CITYDATA,
            fmt::format(
                "listData {{ playerID: {} cityID {{ ObjectID: 30000 PrivateID: 1 }} cityName: 'Keep {}' "
                "point {{ kingdom: 1 x: {} y: 100 }} cityLv: 6 }}",
                playerID, playerID, x));
    }

    // Looks for ids 20 to 29 by name, a range that covers the ids used below; shows() adds one for
    // a marker in sight.
    int markers() {
        int count = 0;
        for (int playerID = 20; playerID < 30; ++playerID)
            count += shows(fmt::format("member_{}", playerID));
        return count;
    }
};

TEST_F(MiniMapTest, PlacesTheMembersAFewAtATimeAndOneWhoseCityComesLaterWhenItComes) {
    for (int playerID = 20; playerID < 26; ++playerID)
        cityOf(playerID, 100 + playerID);
    currentScene().add<MiniMapScrollLayer>(std::weak_ptr<WorldHeaderLayer>());
    std::string members;
    // Seven members for six cities: 26 is in the list, but its city is not known yet.
    for (int playerID = 20; playerID < 27; ++playerID)
        members += member(playerID);
    receiveText(STC_GET_ALLIANCE_SUPPORT_LIST_BACK, members);
    play(0.06);
    // Three of the six are placed after 0.06 seconds and the rest by the next check. The seventh
    // is left out without holding up the others.
    EXPECT_EQ(markers(), 3);
    play(0.2);
    EXPECT_EQ(markers(), 6);

    // The server sends the player's record before its cities.
    receiveText(STC_NOTITY_PLAYERDATA, "listData { playerID: 26 playerName: 'Rowan' aid: 7 }");
    play(0.1);
    // A name and an alliance are no place, so the count stays at six until the city arrives.
    EXPECT_EQ(markers(), 6);
    cityOf(26, 140);
    play(0.1);
    EXPECT_EQ(markers(), 7);

    tap("member_26");
    play(0.5);
    EXPECT_EQ(textOf("MiniMapCityInfoLayer/lab_owner"), i18n("worldmap_owner", {{"owner", "Rowan"}}));
    tap("MiniMapCityInfoLayer/btn_jump");
    play(0.5);
    // The layer was given an empty weak pointer for its header, and the jump must close the mini
    // map all the same.
    EXPECT_FALSE(shows("MiniMapScrollLayer"));
}

}  // namespace
}  // namespace lantern
