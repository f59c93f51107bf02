/*
 * Plays alliance membership from founding to dismissal against the sandbox server, with lords and
 * the player's own client side by side. A lord's request goes through act, which settles and hands
 * back the refusal code, or nothing on success; the tests then read the world directly. The
 * player's requests go through base(), and the test has to call settle() itself before the answer
 * shows in the client. Where a lord founds the alliance, found() returns the id that later
 * requests name.
 */
#include "tests/alliance/KingdomAllianceTest.h"
#include "app/constant/ErrDefine.h"
#include "app/constant/objectCateID.h"
#include "app/logic/alliance/AllianceLogic.h"
#include "app/models/ViewEvents.h"
#include "sandbox/Kingdom.pb.h"
#include "sandbox/item/Goods.h"

namespace lantern {
namespace {

using namespace ViewEventEnum;
using tutorial::AllianceBasePB;
using KingdomAllianceTest = KingdomAlliance;

// The steps build on one another: the presidency has to pass to the follower before the leader may
// quit, and the follower can dismiss the alliance because it then holds that post.
TEST_F(KingdomAllianceTest, LordsFoundApplyAcceptAndLeaveByThePlayersRequests) {
    const int leader = lord("Aldric");
    const int follower = lord("Brenna");
    const int aid = found(leader, "Moss Wardens", "MOS");
    EXPECT_EQ(post(leader), AORG_APOS_PRESIDENT);

    // found() left the alliance closed to automatic joining, so this request succeeds yet makes no
    // member. naming(0, aid) sets the alliance id alone, because zero arguments stay out of the
    // message.
    EXPECT_EQ(act(follower, CTS_ALLIANCE_APPLY, naming(0, aid)), std::nullopt);
    EXPECT_FALSE(alliance(follower));
    // The applicant cannot accept itself: the check looks at the one who acts, and that lord
    // belongs to no alliance yet.
    EXPECT_EQ(act(follower, CTS_ALLIANCE_AGREE_APPLICATION, naming(follower)), Err_Alliance_Not_Member);
    EXPECT_EQ(act(leader, CTS_ALLIANCE_AGREE_APPLICATION, naming(follower)), std::nullopt);
    EXPECT_EQ(alliance(follower), aid);
    EXPECT_EQ(post(follower), AORG_APOS_MEMBER);
    // Acceptance uses up the application, so none is left under the follower's id.
    EXPECT_TRUE(server->world().ledger<sandbox::AllianceApplication>().at(follower).empty());

    EXPECT_EQ(act(leader, CTS_ALLIANCE_APPOINT_VICEPRESIDENT, naming(follower)), std::nullopt);
    EXPECT_EQ(act(follower, CTS_ALLIANCE_REMOVE_MEMBER, naming(leader)), Err_Alliance_Right);
    // A president may not quit. Handing over the post makes the old president a vice president,
    // which is why the same request succeeds further down.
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
    // The serialized record lets one comparison at the end cover all its fields, not just those a
    // request names.
    const auto before = sandbox::alliance::get(server->world(), aid).record.SerializeAsString();

    struct Case {
        int who;
        Command<AllianceBasePB> command;
        AllianceBasePB body;
        int code;
    };
    // Names and signs are each unique without regard to case, so "mossguard" and "mos" both
    // collide with the leader's alliance. "Rookery of the Long Night" has 25 characters and "ROOK"
    // four, and both are too long. The invalid ones hold control or invisible characters, blanks
    // at the edges or of unusual width, or malformed UTF-8. The last rows turn on who asks: no
    // membership, no invitation, an id that no alliance has, and a renaming that the presidency
    // alone does not allow.
    for (const Case& refused : std::vector<Case>{
             {rival, CTS_ALLIANCE_CREATE, founding("mossguard", "XYZ"), Err_Name_Taken},
             {rival, CTS_ALLIANCE_CREATE, founding("Rookery", "mos"), Err_Name_Taken},
             {rival, CTS_ALLIANCE_CREATE, founding("Rookery of the Long Night", "ROK"), Err_Name_Too_Long},
             {rival, CTS_ALLIANCE_CREATE, founding("Rookery", "ROOK"), Err_Name_Too_Long},
             {rival, CTS_ALLIANCE_CREATE, founding(" Rookery", "ROK"), Err_Name_Invalid},
             {rival, CTS_ALLIANCE_CREATE, founding("Two\twords", "ROK"), Err_Name_Invalid},
             {rival, CTS_ALLIANCE_CREATE, founding("Rook\x1b[5m", "ROK"), Err_Name_Invalid},
             {rival, CTS_ALLIANCE_CREATE, founding("Rook\xE2\x80\xAEyr", "ROK"), Err_Name_Invalid},
             {rival, CTS_ALLIANCE_CREATE, founding("Ro\xE2\x80\x8Dok", "ROK"), Err_Name_Invalid},
             {rival, CTS_ALLIANCE_CREATE, founding("Rook\xC0\xAF", "ROK"), Err_Name_Invalid},
             {rival, CTS_ALLIANCE_CREATE, founding("\u3164", "ROK"), Err_Name_Invalid},
             {rival, CTS_ALLIANCE_CREATE, founding("\u00A0\u00A0", "ROK"), Err_Name_Invalid},
             {rival, CTS_ALLIANCE_CREATE, founding("Mossguard\u3000", "ROK"), Err_Name_Invalid},
             {rival, CTS_ALLIANCE_CREATE, founding("Rook\u3000ery", "ROK"), Err_Name_Invalid},
             {rival, CTS_ALLIANCE_CREATE, founding("Rook\u00ADery", "ROK"), Err_Name_Invalid},
             {rival, CTS_ALLIANCE_CREATE, founding("\u2800\u2800", "ROK"), Err_Name_Invalid},
             {rival, CTS_ALLIANCE_CREATE, founding("Rookery", "R-K"), Err_Name_Invalid},
             {leader, CTS_ALLIANCE_CREATE, founding("Rookery", "ROK"), Err_Alliance_Already_Member},
             {rival, CTS_ALLIANCE_EDIT_INTRODUCTION, naming(), Err_Alliance_Not_Member},
             {rival, CTS_ALLIANCE_AGREE_INVITATION, naming(0, aid), Err_Bad_Request},
             {rival, CTS_ALLIANCE_APPLY, naming(0, aid + 1), Err_Alliance_Not_Found},
             {leader, CTS_ALLIANCE_EDIT_NAME_AND_SIGN, founding("Rookery", "ROK"), Err_ITEM_NULL},
         }) {
        EXPECT_EQ(act(refused.who, refused.command, refused.body), refused.code) << refused.command.name;
    }
    // No second alliance, no changed record and no new member: a refusal has to come before the
    // first write.
    EXPECT_EQ(sandbox::alliance::all(server->world()).size(), 1U);
    EXPECT_EQ(sandbox::alliance::get(server->world(), aid).record.SerializeAsString(), before);
    EXPECT_FALSE(alliance(rival));
}

TEST_F(KingdomAllianceTest, FoundingCostsTwoHundredGoldAndIsRefusedToThePoor) {
    const int founder = lord("Aldric");
    const int poor = lord("Corwin");
    const auto gold = [&](int pid) {
        sandbox::Player someone(server->world(), pid);
        return sandbox::goods::count(someone, objectCateID::GOLD);
    };
    {
        sandbox::Player pauper(server->world(), poor);
        // Leaves the poor lord exactly 199 gold, one short of the price: from 1,000, say, it takes
        // 801.
        sandbox::goods::take(pauper, {{objectCateID::GOLD, gold(poor) - 199}}, Err_Gold);
    }
    // Has to be read before found(), whose first request pays the price. The second, which sets
    // the recruiting switch, must cost nothing for the difference to be 200.
    const Amount before = gold(founder);
    found(founder, "Mossguard", "MOS");
    EXPECT_EQ(gold(founder), before - 200);

    EXPECT_EQ(act(poor, CTS_ALLIANCE_CREATE, founding("Rookery", "ROK")), Err_Gold);
    EXPECT_EQ(gold(poor), 199);
    EXPECT_FALSE(alliance(poor));
}

TEST_F(KingdomAllianceTest, ABlockedPlayerMayNeitherApplyNorBeInvitedAndAFullAllianceTakesNoOne) {
    const int leader = lord("Aldric");
    const int outcast = lord("Dunstan");
    // Open to all, so that an application which is not refused makes a member at once.
    const int aid = found(leader, "Mossguard", "MOS", true);
    EXPECT_EQ(act(leader, CTS_ALLIANCE_ADD_TO_BLACKLIST, naming(outcast)), std::nullopt);
    EXPECT_EQ(act(outcast, CTS_ALLIANCE_APPLY, naming(0, aid)), Err_Alliance_Blocked);
    EXPECT_EQ(act(leader, CTS_ALLIANCE_INVITE_PLAYER, naming(outcast)), Err_Alliance_Blocked);
    EXPECT_EQ(act(leader, CTS_ALLIANCE_REMOVE_FROM_BLACKLIST, naming(outcast)), std::nullopt);
    EXPECT_EQ(act(outcast, CTS_ALLIANCE_APPLY, naming(0, aid)), std::nullopt);
    EXPECT_EQ(alliance(outcast), aid);

    // The leader and the former outcast are already in, hence the start at 2. With a limit of 5
    // the loop would add three lords, for 2, 3 and 4, and leave no place for the next.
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

    // The recorder has to be in place before the request; the reference then shows the events as
    // they arrive.
    const auto& entered = record<event_enter_alliance>(gViewEvent());
    // The result says that the request awaits the server, not that the player has joined.
    // Membership shows after settle().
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
    // The client learns of its removal without asking. Its alliance id then reads 0, known to be
    // in none, rather than an empty optional.
    act(leader, CTS_ALLIANCE_REMOVE_MEMBER, naming(player().id()));
    EXPECT_EQ(removed.size(), 1U);
    EXPECT_EQ(base().GetAllianceID(), 0);
}

TEST_F(KingdomAllianceTest, ThePlayerFoundsAnAllianceAndALordJoinsItByInvitation) {
    const auto& entered = record<event_enter_alliance>(gViewEvent());
    base().CreateAlliance("Lanterns", "LAN", 2057, 1003, 0);
    settle();
    ASSERT_EQ(entered.size(), 1U);
    const int aid = base().GetAllianceID().value_or(0);
    EXPECT_EQ(alliance(player().id()), aid);
    ASSERT_NE(base().GetAllianceInfo(), nullptr);
    EXPECT_EQ(base().GetAllianceInfo()->info.headcount(), 1);
    EXPECT_EQ(base().GetAllianceInfo()->info.presidentid(), player().id());

    const int guest = lord("Aldric");
    base().InvitePlayer(guest);
    settle();
    EXPECT_EQ(act(guest, CTS_ALLIANCE_AGREE_INVITATION, naming(0, aid)), std::nullopt);
    EXPECT_EQ(alliance(guest), aid);
    EXPECT_EQ(AllianceLogic::GetAllianceMemberList()->size(), 2U);
    // Accepting spent the invitation, so a second acceptance gets the same code as one without any
    // invitation.
    EXPECT_EQ(act(guest, CTS_ALLIANCE_AGREE_INVITATION, naming(0, aid)), Err_Bad_Request);
}

}  // namespace
}  // namespace lantern
