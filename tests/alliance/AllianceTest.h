#pragma once

#include <fmt/core.h>

#include "app/models/alliance/AllianceExtMgr.h"
#include "app/models/player/PlayerMgr.h"
#include "protocol/globalcmd/Alliance.h"
#include "protocol/globalcmd/GameAlliance.h"
#include "tests/support/ScriptedTest.h"

namespace lantern {

/// Player 1, who can be made a member of alliance 7 beside the vice president 2 and the member 3.
class AllianceTest : public ScriptedTest {
protected:
    AllianceTest() { sharedMgr<PlayerMgr>().SetPayerid(1); }

    /// Plays the whole start-up, so that no request is left pending.
    void startAs(int post) {
        const std::string own = fmt::format("pid: 1 aid: 7 post: {} loginTime: 10", post);
        base.Init();
        receiveText(STC_ALLIANCE_GET_PLAYERINFO_BACK, "playerInfo {" + own + "}");
        receive(STC_ALLIANCE_GET_PLAYER_APPLYLIST_BACK);
        receive(STC_ALLIANCE_GET_PLAYER_INVITELIST_BACK);
        receiveText(
            STC_ALLIANCE_GET_ALLIANCEINFO_BY_PID_BACK,
            "allianceInfo {aid: 7 name: 'Moss' sign: 'MOS' giftlevel: 1 topUrl: 2000 bottomUrl: 1000}");
        receiveText(STC_ALLIANCE_GET_MEMBERLIST_BACK, "memberlist {" + own + R"(}
            memberlist {pid: 2 aid: 7 post: 2511 loginTime: 10}
            memberlist {pid: 3 aid: 7 post: 2509 loginTime: 30})");
        receiveText(STC_ALLIANCE_GET_APPLYLIST_BACK, "applylist {pid: 8}");
        receiveText(STC_ALLIANCE_GET_INVITELIST_BACK, "invitelist {pid: 9}");
        receiveText(STC_ALLIANCE_GET_BLACKLIST_BACK, "aid: 7 blacklist {pid: 6}");
        net.sent.clear();
    }

    void startAlone() {
        base.GetPlayerInfo();
        receiveText(STC_ALLIANCE_GET_PLAYERINFO_BACK, "playerInfo {pid: 1 aid: 0 post: 2508}");
        net.sent.clear();
    }

    /// Expects just these requests of the membership family since the last call, in this order.
    template <class... Commands>
    void expectAsked(const Commands&... commands) {
        std::vector<int> actions;
        for (const CommandMessage& message : std::exchange(net.sent, {}))
            if (message.Cmd() == CMD_GAME_ALLIANCE) actions.push_back(message.Action());
        EXPECT_EQ(actions, std::vector<int>{commands.code.action...});
    }

    AllianceBaseMgr& base = sharedMgr<AllianceBaseMgr>();
    AllianceExtMgr& services = sharedMgr<AllianceExtMgr>();
};

}  // namespace lantern
