/*
 * Checks that the panel of players who marked a fund good redraws when names arrive late. The
 * fixture delivers two markers but the name of just one, so the panel opens half known; the test
 * then sends the other name and expects both.
 */
#include "app/models/alliance/AllianceExtMgr.h"
#include "app/models/player/OtherMgr.h"
#include "app/models/player/PlayerMgr.h"
#include "app/util/view/scene.h"
#include "app/views/alliance/AllianceShopMarkView.h"
#include "protocol/globalcmd/Alliance.h"
#include "protocol/globalcmd/Notity.h"
#include "tests/support/screens/ScreenTest.h"

namespace lantern {
namespace {

// The fixture's message repeats this number as text; the two must match for the panel to find its
// markers.
constexpr int Good = 124001;

/// Player 1 looks at who marked a fund good, with the test playing the server.
class ShopMarkScreenTest : public ScreenTest {
protected:
    ShopMarkScreenTest() {
        sharedMgr<PlayerMgr>().SetPayerid(1);
        // The managers are fetched before the messages below, so that they exist when the data
        // arrives.
        sharedMgr<OtherMgr>();
        sharedMgr<AllianceExtMgr>();
        receiveText(STC_REQUEST_ALIIANCE_SHOP_BACK, "favesMarkList {shopID: 124001 playerList: [2, 3]}");
        receiveText(STC_NOTITY_PLAYERDATA, "listData {playerID: 2 playerName: 'Rowan'}");
    }
};

TEST_F(ShopMarkScreenTest, NamesThatComeAfterThePanelOpenedAreDrawn) {
    openWindow<AllianceShopMarkView>(Good);
    play(0.5);
    EXPECT_TRUE(shows("\"Rowan\""));
    // Player 3 is among the markers, but the name has not been received yet.
    EXPECT_FALSE(shows("\"Fernbrook\""));

    receiveText(STC_NOTITY_PLAYERDATA, "listData {playerID: 3 playerName: 'Fernbrook'}");
    play(0.5);
    EXPECT_TRUE(shows("\"Rowan\""));
    EXPECT_TRUE(shows("\"Fernbrook\""));
    EXPECT_TRUE(untidyLabels().empty());
    shot("alliance_shop_mark");
}

}  // namespace
}  // namespace lantern
