/*
 * Plays the login screen through a player's choice of server and through server lists that arrive
 * after it. Lists are fed straight to the manager, and the view is then read by the names of its
 * widgets. The first list fixes the default, a tap changes it, and later lists either keep or drop
 * that choice.
 */
#include "app/models/httpnet/ServerMgr.h"
#include "app/util/view/scene.h"
#include "app/views/login/EnterGameView.h"
#include "engine/Scene.h"
#include "tests/support/screens/ScreenTest.h"

namespace lantern {
namespace {

constexpr const char* TwoServers = R"([{"ID": 1, "Name": "S1 Mossvale", "Status": 6},
                                        {"ID": 2, "Name": "S2 Emberfen", "Status": 3}])";

class ServerChoiceTest : public ScreenTest {
protected:
    std::string stateMark() { return findOnScene<EnterGameView>()->image("img_server_state").image(); }
};

TEST_F(ServerChoiceTest, AListThatComesAgainKeepsTheServerThePlayerChose) {
    ServerMgr& servers = sharedMgr<ServerMgr>();
    servers.ReqServerListRsp(TwoServers);
    currentScene().add<EnterGameView>();
    play(1);
    // Before any tap the server with status 6 is shown, not the one with status 3.
    EXPECT_EQ(textOf("lab_server_name"), "S1 Mossvale");
    EXPECT_EQ(stateMark(), "icon_recommend.png");

    tap("btn_server_recommend");
    tap("listview/\"S2 Emberfen\"");
    EXPECT_EQ(textOf("lab_server_name"), "S2 Emberfen");
    EXPECT_EQ(stateMark(), "icon_repair.png") << "the mark beside a name is that server's";
    servers.ReqServerListRsp(TwoServers);
    EXPECT_EQ(textOf("lab_server_name"), "S2 Emberfen") << "a late answer does not undo the choice";

    // This list lacks server 2, so the choice cannot be kept and the name falls back to server 1.
    servers.ReqServerListRsp(R"([{"ID": 1, "Name": "S1 Mossvale", "Status": 6}])");
    EXPECT_EQ(textOf("lab_server_name"), "S1 Mossvale") << "a server no longer listed gives way";
}

}  // namespace
}  // namespace lantern
