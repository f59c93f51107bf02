/*
 * Brings the game to its main screen, then sends it each server command with an unreadable body
 * and collects those that the log calls ignored. The exact list at the end fails in both
 * directions: when another command loses its listener, and when one of the three named gains one.
 */
#include "app/logic/RequestMainSceneData.h"
#include "app/logic/startUpRequests.h"
#include "app/models/general/GameTop.h"
#include "app/models/item/ItemCenter.h"
#include "tests/fuzz/targets/serverCommands.h"
#include "tests/support/ScriptedTest.h"

namespace lantern {
namespace {

using HandlersTest = ScriptedTest;

TEST_F(HandlersTest, OnceTheMainScreenIsUpEveryReplyAndPushHasItsListener) {
    gModuleMgr().gametop().dispatch(GameTop::GAMESTART{1});
    sharedMgr<ItemCenter>().dispatch(ITEMCENTER_DATAREADY_EVENT{});
    RequestMainSceneData();
    sendStartUpRequests(sharedMgr<ItemCenter>());
    pass(2);

    std::vector<std::string_view> unheard;
    for (const ServerCommand& command : serverCommands()) {
        const LogCapture lines;
        // No message reads like this, so a listener is found without being run.
        CommandMessage garbled = makeMessage(Command<NoBody>{command.code, command.name});
        // In protobuf's encoding this byte announces that its number goes on, and nothing follows.
        garbled.WriteBinary("\xff");
        receive(garbled);
        if (lines.count("is ignored") > 0) unheard.push_back(command.name);
    }
    // These tell the client nothing that it uses.
    EXPECT_THAT(unheard,
                testing::UnorderedElementsAre("STC_ADD_ROLE_CARD_STORE_HOUSE_MAX_COUNT_BACK",
                                              "STC_UPDATA_MILITARY_POWER", "STC_BUILDING_DATA_BACK"));
}

}  // namespace
}  // namespace lantern
