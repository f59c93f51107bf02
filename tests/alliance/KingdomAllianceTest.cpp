#include "app/constant/ErrDefine.h"
#include "app/logic/alliance/AllianceLogic.h"
#include "app/models/ViewEvents.h"
#include "app/models/alliance/AllianceBaseMgr.h"
#include "protocol/globalcmd/GameAlliance.h"
#include "sandbox/Kingdom.pb.h"
#include "sandbox/alliance/Alliances.h"
#include "sandbox/item/Goods.h"
#include "tests/support/SandboxTest.h"

namespace lantern {
namespace {

using namespace ViewEventEnum;
using tutorial::AllianceBasePB;

/// The player's client against the sandbox, with lords who act through the same requests.
class KingdomAllianceTest : public SandboxTest {
protected:
    KingdomAllianceTest() { enterGame(); }

    int lord(const std::string& name) { return server->addAccount(name, sandbox::Start::New).value(); }

    std::optional<int> act(int who, const Command<AllianceBasePB>& command, const AllianceBasePB& body = {}) {
        const std::optional<int> code = server->act(who, makeMessage(command, body));
        settle();
        return code;
    }

    static AllianceBasePB founding(const std::string& name, const std::string& sign) {
        AllianceBasePB request;
        request.set_name(name);
        request.set_sign(sign);
        request.set_topurl(2000);
        request.set_bottomurl(1000);
        request.set_language(1);
        return request;
    }

    static AllianceBasePB naming(int pid = 0, int aid = 0) {
        AllianceBasePB request;
        if (pid != 0) request.set_pid(pid);
        if (aid != 0) request.set_aid(aid);
        return request;
    }

    /// The alliance that `who` founds, open to all if asked.
    int found(int who, const std::string& name, const std::string& sign, bool open = false) {
        EXPECT_EQ(act(who, CTS_ALLIANCE_CREATE, founding(name, sign)), std::nullopt);
        const int aid = alliance(who).value();
        AllianceBasePB recruiting;
        recruiting.set_isautojoin(open ? 1 : 0);
        EXPECT_EQ(act(who, CTS_ALLIANCE_SET_AUTO_JOIN, recruiting), std::nullopt);
        return aid;
    }

    std::optional<int> alliance(int pid) { return server->world().allianceOf(pid); }
    int post(int pid) { return sandbox::alliance::postOf(server->world(), pid); }

    AllianceBaseMgr& base() { return sharedMgr<AllianceBaseMgr>(); }
};

TEST_F(KingdomAllianceTest, LordsFoundApplyAcceptAndLeaveByThePlayersRequests) {
    const int leader = lord("Aldric");
    const int follower = lord("Brenna");
    const int aid = found(leader, "Mossguard", "MOS");
    EXPECT_EQ(post(leader), AORG_APOS_PRESIDENT);

    EXPECT_EQ(act(follower, CTS_ALLIANCE_APPLY, naming(0, aid)), std::nullopt);
    EXPECT_FALSE(alliance(follower));
    EXPECT_EQ(act(follower, CTS_ALLIANCE_AGREE_APPLICATION, naming(follower)), Err_Alliance_Not_Member);
    EXPECT_EQ(act(leader, CTS_ALLIANCE_AGREE_APPLICATION, naming(follower)), std::nullopt);
    EXPECT_EQ(alliance(follower), aid);
    EXPECT_EQ(post(follower), AORG_APOS_MEMBER);
    EXPECT_TRUE(server->world().ledger<sandbox::AllianceApplication>().at(follower).empty());

    EXPECT_EQ(act(leader, CTS_ALLIANCE_APPOINT_VICEPRESIDENT, naming(follower)), std::nullopt);
    EXPECT_EQ(act(follower, CTS_ALLIANCE_REMOVE_MEMBER, naming(leader)), Err_Alliance_Right);
    EXPECT_EQ(act(leader, CTS_ALLIANCE_QUIT), Err_Alliance_Right);
    EXPECT_EQ(act(leader, CTS_ALLIANCE_DEMISE, naming(follower)), std::nullopt);
    EXPECT_EQ(post(follower), AORG_APOS_PRESIDENT);
    EXPECT_EQ(post(leader), AORG_APOS_VICEPRESIDENT);
    EXPECT_EQ(act(leader, CTS_ALLIANCE_QUIT), std::nullopt);
    EXPECT_FALSE(alliance(leader));
    EXPECT_EQ(server->world().membersOf(aid), std::vector{follower});

    EXPECT_EQ(act(follower, CTS_ALLIANCE_DISMISS), std::nullopt);
    EXPECT_FALSE(alliance(follower));
    EXPECT_FALSE(sandbox::alliance::find(server->world(), aid));
}

TEST_F(KingdomAllianceTest, ALordsRefusedRequestChangesNothing) {
    const int leader = lord("Aldric");
    const int rival = lord("Corwin");
    const int aid = found(leader, "Mossguard", "MOS");
    const auto before = sandbox::alliance::get(server->world(), aid).record.SerializeAsString();

    struct Case {
        int who;
        Command<AllianceBasePB> command;
        AllianceBasePB body;
        int code;
    };
    for (const Case& refused : std::vector<Case>{
             {rival, CTS_ALLIANCE_CREATE, founding("mossguard", "XYZ"), Err_Name_Taken},
             {rival, CTS_ALLIANCE_CREATE, founding("Rookery", "mos"), Err_Name_Taken},
             {rival, CTS_ALLIANCE_CREATE, founding("Rookery of the Long Night", "ROK"), Err_Name_Too_Long},
             {rival, CTS_ALLIANCE_CREATE, founding("Rookery", "ROOK"), Err_Name_Too_Long},
             {rival, CTS_ALLIANCE_CREATE, founding("Two words", "ROK"), Err_Name_Invalid},
             {rival, CTS_ALLIANCE_CREATE, founding("Rookery", "R-K"), Err_Name_Invalid},
             {leader, CTS_ALLIANCE_CREATE, founding("Rookery", "ROK"), Err_Alliance_Already_Member},
             {rival, CTS_ALLIANCE_EDIT_INTRODUCTION, naming(), Err_Alliance_Not_Member},
             {rival, CTS_ALLIANCE_AGREE_INVITATION, naming(0, aid), Err_Bad_Request},
             {rival, CTS_ALLIANCE_APPLY, naming(0, aid + 1), Err_Alliance_Not_Found},
             {leader, CTS_ALLIANCE_EDIT_NAME_AND_SIGN, founding("Rookery", "ROK"), Err_ITEM_NULL},
         }) {
        EXPECT_EQ(act(refused.who, refused.command, refused.body), refused.code) << refused.command.name;
    }
    EXPECT_EQ(sandbox::alliance::all(server->world()).size(), 1U);
    EXPECT_EQ(sandbox::alliance::get(server->world(), aid).record.SerializeAsString(), before);
    EXPECT_FALSE(alliance(rival));
}

TEST_F(KingdomAllianceTest, ABlockedPlayerMayNeitherApplyNorBeInvitedAndAFullAllianceTakesNoOne) {
    const int leader = lord("Aldric");
    const int outcast = lord("Dunstan");
    const int aid = found(leader, "Mossguard", "MOS", true);
    EXPECT_EQ(act(leader, CTS_ALLIANCE_ADD_TO_BLACKLIST, naming(outcast)), std::nullopt);
    EXPECT_EQ(act(outcast, CTS_ALLIANCE_APPLY, naming(0, aid)), Err_Alliance_Blocked);
    EXPECT_EQ(act(leader, CTS_ALLIANCE_INVITE_PLAYER, naming(outcast)), Err_Alliance_Blocked);
    EXPECT_EQ(act(leader, CTS_ALLIANCE_REMOVE_FROM_BLACKLIST, naming(outcast)), std::nullopt);
    EXPECT_EQ(act(outcast, CTS_ALLIANCE_APPLY, naming(0, aid)), std::nullopt);
    EXPECT_EQ(alliance(outcast), aid);

    for (int joined = 2; joined < AllianceLogic::GetMemberLimit(); ++joined)
        ASSERT_EQ(act(lord("lord" + std::to_string(joined)), CTS_ALLIANCE_APPLY, naming(0, aid)),
                  std::nullopt);
    EXPECT_EQ(act(lord("late"), CTS_ALLIANCE_APPLY, naming(0, aid)), Err_Alliance_Full);
}

TEST_F(KingdomAllianceTest, ThePlayerJoinsAnOpenAllianceAndHearsOnlyOfItsOwn) {
    const int leader = lord("Aldric");
    const int other = lord("Corwin");
    const int aid = found(leader, "Mossguard", "MOS", true);
    const int otherAid = found(other, "Rookery", "ROK", true);

    const auto& entered = record<event_enter_alliance>(gViewEvent());
    EXPECT_EQ(base().ApplyAlliance(aid), AllianceBaseMgr::result::PlayerOperationNeedServerResponse);
    settle();
    EXPECT_EQ(base().GetAllianceID(), aid);
    EXPECT_EQ(entered.size(), 1U);
    ASSERT_NE(AllianceLogic::GetAllianceMemberList(), nullptr);
    EXPECT_EQ(AllianceLogic::GetAllianceMemberList()->size(), 2U);

    // Another alliance's news does not reach the player; the own alliance's does.
    const auto& changes = record<AllianceEvent>(base());
    act(lord("Edwyn"), CTS_ALLIANCE_APPLY, naming(0, otherAid));
    EXPECT_TRUE(changes.empty());
    act(lord("Fenna"), CTS_ALLIANCE_APPLY, naming(0, aid));
    EXPECT_FALSE(changes.empty());
    EXPECT_EQ(AllianceLogic::GetAllianceMemberList()->size(), 3U);

    const auto& removed = record<event_beremove_alliance>(gViewEvent());
    act(leader, CTS_ALLIANCE_REMOVE_MEMBER, naming(player().id()));
    EXPECT_EQ(removed.size(), 1U);
    EXPECT_EQ(base().GetAllianceID(), 0);
}

}  // namespace
}  // namespace lantern
