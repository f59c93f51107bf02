/*
 * Tests the client's alliance manager alone, without the sandbox: the tests play the server by
 * feeding it replies and notices written as protobuf text. startAs and startAlone bring the
 * manager to a known state, inside or outside an alliance; a test then calls a method, delivers
 * the answer, and checks the cached records, the events raised and the requests sent. Order
 * matters throughout, because a reply is taken as the answer to the oldest request of its kind. In
 * these tests the own player is 1 and its alliance 7.
 */
#include "app/constant/ErrDefine.h"
#include "app/constant/objectCateID.h"
#include "app/logic/alliance/AllianceLogic.h"
#include "app/models/ViewEvents.h"
#include "protocol/globalcmd/Quest.h"
#include "tests/alliance/AllianceTest.h"

namespace lantern {
namespace {

using namespace ViewEventEnum;
using enum AllianceBaseMgr::result;
using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;
using Membership = AllianceTest;

TEST_F(Membership, StartUpFetchesTheAllianceAndItsLists) {
    EXPECT_FALSE(AllianceLogic::CheckCurrPlayerInAlliance());
    // Recorded before the start, as the notice is raised while the first answers come in.
    const auto& notices = record<event_initnotice>(gViewEvent());
    startAs(AORG_APOS_MEMBER);

    EXPECT_EQ(notices.size(), 1u);
    EXPECT_TRUE(AllianceLogic::CheckCurrPlayerInAlliance());
    EXPECT_THAT(AllianceLogic::GetAllianceApplyList(), ElementsAre(8));
    EXPECT_THAT(AllianceLogic::GetAllianceInviteList(), ElementsAre(9));
    EXPECT_TRUE(AllianceLogic::CheckAllianceBlockList(7, 6));
    EXPECT_FALSE(AllianceLogic::CheckAllianceBlockList(7));
    EXPECT_TRUE(base.GetPlayerApplyList()->empty());

    // Sorting works on a copy, so the manager's own list keeps its order.
    AllianceMembers members = *AllianceLogic::GetAllianceMemberList();
    AllianceLogic::GetMemberSortByTime(members);
    EXPECT_THAT((std::vector{members[0]->pid(), members[1]->pid(), members[2]->pid()}), ElementsAre(3, 1, 2));
    // Reading the lists above must not send anything: the start has already fetched them.
    expectAsked();
}

TEST_F(Membership, ARefusedMemberRecordDoesNotHoldUpTheStart) {
    const auto& notices = record<event_initnotice>(gViewEvent());
    base.Init();
    EXPECT_EQ(sent(CTS_ALLIANCE_GET_PLAYER_APPLYLIST).at(0).ShortDebugString(), "pid: 1");
    // The refusal still counts as an answer, so the start is announced as finished and the user
    // sees no tip.
    receiveText(STC_ALLIANCE_GET_PLAYERINFO_BACK, "result: 91000");

    EXPECT_EQ(notices.at(0).moduleName, "AllianceBaseMgr");
    EXPECT_TRUE(screen.tips.empty());
    // Without the own record, founding is turned down on the spot, since the client cannot tell
    // whether the player is free. Applying is passed on to the server instead.
    EXPECT_EQ(base.CreateAlliance("Moss", "MOS", 2000, 1000, 0), PlayerAllianceStatusUndefined);
    EXPECT_EQ(base.ApplyAlliance(7), PlayerOperationNeedServerResponse);
}

TEST_F(Membership, AnotherPlayersRecordIsNotTakenForTheOwn) {
    startAs(AORG_APOS_MEMBER);
    // An unknown player yields null for now, and the lookup itself sends the request that the next
    // line answers.
    EXPECT_EQ(base.GetPlayerInfo(40), nullptr);
    receiveText(STC_ALLIANCE_GET_PLAYERINFO_BACK, "playerInfo {pid: 40 aid: 9 post: 2512}");

    EXPECT_EQ(base.GetAllianceID(40), 9);
    EXPECT_EQ(base.GetAllianceID(), 7);
    // The post in player 40's record must not lend the own player any rights. The attempt ends in
    // the client, so the lookup remains the one request sent.
    EXPECT_EQ(base.Dismiss(), PlayerOperationLimited);
    expectAsked(CTS_ALLIANCE_GET_PLAYERINFO);
}

TEST_F(Membership, RepliesPairWithTheOldestRequestAndMergeWhatTheyCarry) {
    // Both requests are open at once, and the replies do not say which player they concern. The
    // first therefore goes to 40 and the second to 41, where an aid of 0 means no alliance.
    base.GetAllianceInfo(40);
    base.GetAllianceInfo(41);
    receiveText(STC_ALLIANCE_GET_ALLIANCEINFO_BY_PID_BACK, "allianceInfo {aid: 9 name: 'Fern' power: 5}");
    receiveText(STC_ALLIANCE_GET_ALLIANCEINFO_BY_PID_BACK, "allianceInfo {aid: 0}");
    base.ReqAllianceInfoByAName("Fern");
    // Carries a power of 0 and no name. The merge takes over the fields that are present, even
    // when zero, and keeps the others: power drops from 5 to 0 while the name stays "Fern".
    receiveText(STC_ALLIANCE_GET_ALLIANCEINFO_BY_ANAME_BACK, "allianceInfo {aid: 9 power: 0}");
    // Forgets the requests made so far, so the last check shows that the lookups are served from
    // the cache. That holds for 41 too, whose null is a known answer.
    net.sent.clear();

    EXPECT_EQ(base.GetAllianceInfo(40)->info.ShortDebugString(), "aid: 9 name: \"Fern\" power: 0");
    EXPECT_EQ(base.GetAllianceInfo(41), nullptr);
    expectAsked();
}

TEST_F(Membership, AReplyThatMatchesNoRequestIsLoggedAndDropped) {
    base.GetPlayerInviteList();
    // Drops the open request, so the reply that follows has nothing to match.
    base.Refresh();
    receiveText(STC_ALLIANCE_GET_PLAYER_INVITELIST_BACK, "playerinvitelist {aid: 7}");
    // Asks again.
    EXPECT_EQ(base.GetPlayerInviteList(), nullptr);

    receiveText(STC_ALLIANCE_GET_PLAYER_INVITELIST_BACK, "playerinvitelist {aid: 7}");
    receiveText(STC_ALLIANCE_GET_PLAYER_INVITELIST_BACK, "playerinvitelist {aid: 8}");
    receiveText(STC_ALLIANCE_GET_MEMBERLIST_BACK, "aid: 7");
    EXPECT_THAT(*base.GetPlayerInviteList(), ElementsAre(7));
    // One reply after the refresh, the second invitation list and a member list nobody asked for
    // make three. They are logged without counting as problems.
    EXPECT_EQ(log.count("can not match the response"), 3);
    EXPECT_THAT(log.takeProblems(), testing::IsEmpty());
}

TEST_F(Membership, ManagementIsCheckedBeforeAnythingIsSent) {
    startAs(AORG_APOS_VICEPRESIDENT);
    // A vice president has limits as to whom and what: some members are out of reach, and
    // appointing a vice, the recruiting switch and the badge are not open to that post.
    EXPECT_EQ(base.RemoveMember(2), PlayerOperationLimited);
    EXPECT_EQ(base.AddToBlackList(2), PlayerOperationLimited);
    EXPECT_EQ(base.AppointVice(3), PlayerOperationLimited);
    EXPECT_EQ(base.SetAutoJoin(false), PlayerOperationLimited);
    EXPECT_EQ(services.SetAllianceBadge(2001, 1001), PlayerOperationLimited);
    EXPECT_EQ(base.AgreeInvite(9), PlayerAlreadyInAlliance);
    // Player 40 is no member, so this is reported as a wrong state in the log rather than as a
    // missing right.
    base.RemoveMember(40);
    EXPECT_THAT(log.takeProblems(), ElementsAre(HasSubstr("RemoveMember, player alliance state error")));
    EXPECT_TRUE(net.sent.empty());

    base.AddToBlackList(40);
    base.AppointElite(3);
    // The one who acts goes into cid and the one acted upon into pid.
    EXPECT_EQ(sent(CTS_ALLIANCE_APPOINT_ELITE).at(0).ShortDebugString(), "cid: 1 pid: 3");
    // An empty reply means success. The new post is not worked out locally: the alliance, its
    // members and the player's record are fetched again.
    receive(STC_ALLIANCE_APPOINT_ELITE_BACK);
    expectAsked(CTS_ALLIANCE_ADD_TO_BLACKLIST, CTS_ALLIANCE_APPOINT_ELITE,
                CTS_ALLIANCE_GET_ALLIANCEINFO_BY_PID, CTS_ALLIANCE_GET_MEMBERLIST,
                CTS_ALLIANCE_GET_PLAYERINFO);
}

TEST_F(Membership, ThePresidentEditsButCannotQuit) {
    startAs(AORG_APOS_PRESIDENT);
    EXPECT_EQ(base.Quit(), PresidentCannotQuit);
    base.SetAutoJoin(true);
    // The reply carries no record, so the manager enters the value it had requested once the
    // server confirms it.
    receive(STC_ALLIANCE_SET_AUTO_JOIN_BACK);
    EXPECT_EQ(base.GetAllianceInfo()->info.isautojoin(), 1);
    // A refusal is announced, so that the recruiting switch shows the record again.
    const auto& changes = record<AllianceEvent>(base);
    base.SetAutoJoin(false);
    // The cached value stays 1, as a refused request must not touch the record. The event is
    // raised all the same.
    receiveText(STC_ALLIANCE_SET_AUTO_JOIN_BACK, "result: 91003");
    EXPECT_EQ(base.GetAllianceInfo()->info.isautojoin(), 1);
    ASSERT_EQ(changes.size(), 1U);
    EXPECT_EQ(changes[0].aid, 7);

    screen.waiting = true;
    base.AgreeApply(8);
    receiveText(STC_ALLIANCE_AGREE_APPLICATION_BACK, "result: 91002");
    // The second tip: the first, at index 0, came from the refused switch above.
    EXPECT_EQ(screen.tips.at(1).errcode, Err_Alliance_Full);
    // A refusal has to end the waiting state as well, or the screen would stay blocked.
    EXPECT_FALSE(screen.waiting);
    expectAsked(CTS_ALLIANCE_SET_AUTO_JOIN, CTS_ALLIANCE_SET_AUTO_JOIN, CTS_ALLIANCE_AGREE_APPLICATION);
}

TEST_F(Membership, FoundingEntersTheNewAlliance) {
    startAlone();
    const auto& entries = record<event_enter_alliance>(gViewEvent());
    // No language is given, and the field then stays absent from the message instead of being sent
    // as zero.
    base.CreateAlliance("Moss", "MOS", 2000, 1000, std::nullopt);
    EXPECT_FALSE(sent(CTS_ALLIANCE_CREATE).at(0).has_language());
    receiveText(STC_ALLIANCE_CREATE_BACK, "allianceInfo {aid: 7 name: 'Moss'}");

    EXPECT_EQ(entries.at(0).AllianceID, 7);
    EXPECT_EQ(base.GetAllianceInfo()->info.name(), "Moss");
    // The alliance itself is not asked for, since the reply brought it; its members and lists are.
    expectAsked(CTS_ALLIANCE_CREATE, CTS_ALLIANCE_GET_MEMBERLIST, CTS_ALLIANCE_GET_PLAYERINFO,
                CTS_ALLIANCE_GET_APPLYLIST, CTS_ALLIANCE_GET_INVITELIST, CTS_ALLIANCE_GET_BLACKLIST);
}

TEST_F(Membership, AnApplicationWaitsUnlessTheAllianceIsOpen) {
    startAlone();
    base.ApplyAlliance(9);
    // The content of the reply tells the outcomes apart: a list of applications means waiting, an
    // alliance means the player is in.
    receiveText(STC_ALLIANCE_APPLY_BACK, "playerapplylist {aid: 9}");
    EXPECT_TRUE(AllianceLogic::CheckAllianceIsInApplyList(9));
    EXPECT_EQ(sent(CTS_GET_QUESTLIST).size(), 1u);
    expectAsked(CTS_ALLIANCE_APPLY);

    const auto& changes = record<AllianceEvent>(base);
    base.ApplyAlliance(7);
    receiveText(STC_ALLIANCE_APPLY_BACK, "allianceInfo {aid: 7}");
    EXPECT_EQ(base.GetAllianceID(), 7);
    // Joining 7 also announces a change of 9, where the earlier application was still waiting.
    EXPECT_THAT(changes, ElementsAre(Field(&AllianceEvent::aid, 9), Field(&AllianceEvent::aid, 7)));
    // Holds one application although the test sends two: the check covers what was sent since the
    // previous one.
    expectAsked(CTS_ALLIANCE_APPLY, CTS_ALLIANCE_GET_ALLIANCEINFO_BY_PID, CTS_ALLIANCE_GET_MEMBERLIST,
                CTS_ALLIANCE_GET_PLAYERINFO, CTS_ALLIANCE_GET_APPLYLIST, CTS_ALLIANCE_GET_INVITELIST,
                CTS_ALLIANCE_GET_BLACKLIST);
}

TEST_F(Membership, QuittingTakesEffectAtOnceAndKeepsTheOthers) {
    startAs(AORG_APOS_VICEPRESIDENT);
    base.Quit();
    receive(STC_ALLIANCE_QUIT_BACK);
    // The services reload at once, and the aid of 0 shows that the player had already left when
    // they asked.
    EXPECT_EQ(sent(CTS_ALLIANCE_DECLARE_BATTLE_DATA).at(0).aid(), 0);
    EXPECT_EQ(base.GetAllianceInfo(), nullptr);
    EXPECT_EQ(base.InvitePlayer(40), PlayerOperationLimited);
    // Leaving clears the player's own tie, not the alliance's record, which is still found through
    // member 2.
    EXPECT_NE(base.GetAllianceInfo(2), nullptr);
    expectAsked(CTS_ALLIANCE_QUIT);
}

TEST_F(Membership, NoticesOfLeavingTellTheOwnPlayerFromOthers) {
    startAs(AORG_APOS_MEMBER);
    const auto& removals = record<event_beremove_alliance>(gViewEvent());
    // Another member's departure concerns the lists alone, so they are reloaded without a removal
    // event. The unknown notice id after it is ignored.
    receiveText(STC_ALLIANCE_NOTIFY, "id: 6 pid: 3");
    receiveText(STC_ALLIANCE_NOTIFY, "id: 77");
    EXPECT_TRUE(removals.empty());
    expectAsked(CTS_ALLIANCE_GET_ALLIANCEINFO_BY_PID, CTS_ALLIANCE_GET_MEMBERLIST,
                CTS_ALLIANCE_GET_PLAYERINFO);

    // The same notice with the own id is the player's removal, which also brings new requests for
    // invitations and for the services.
    receiveText(STC_ALLIANCE_NOTIFY, "id: 6 pid: 1");
    EXPECT_EQ(removals.size(), 1u);
    EXPECT_EQ(sent(CTS_ALLIANCE_GET_PLAYER_INVITELIST).size(), 1u);
    EXPECT_EQ(sent(CTS_GET_ALLIANCE_HELP_LIST).size(), 1u);
}

TEST_F(Membership, ADismissalForgetsTheAllianceAndItsMembers) {
    startAs(AORG_APOS_MEMBER);
    // Leaves requests open on purpose, so that their replies arrive after the dismissal.
    base.ReqAllianceMemberList();
    base.requestalliancextinfo();
    receiveText(STC_ALLIANCE_NOTIFY, "id: 7");
    EXPECT_EQ(base.GetAllianceID(), 0);
    // The former member's alliance is now unknown, an empty optional, while the own player's 0 is
    // a certainty.
    EXPECT_EQ(base.GetAllianceID(3), std::nullopt);

    // What was still on its way has nowhere to go, and a second notice finds nothing to forget.
    receive(STC_ALLIANCE_GET_MEMBERLIST_BACK);
    receiveText(STC_ALLIANCE_GET_APPLYLIST_BACK, "applylist {pid: 8}");
    receiveText(STC_ALLIANCE_GET_BLACKLIST_BACK, "aid: 7");
    receiveText(STC_ALLIANCE_NOTIFY, "id: 7");
    // The late replies must not bring the forgotten alliance back into the cache.
    EXPECT_EQ(base.cachedAlliance(7), nullptr);
}

TEST_F(Membership, EveryChangeOfTheOwnMembershipReloadsTheServicesLists) {
    struct Case {
        std::string what;
        std::function<void()> change;
    };
    // The steps are stored as functions and run later in the loop, after the manager has been
    // reset. All cases start from membership, so the notice or reply alone has to trigger the
    // reload.
    const std::vector<Case> cases{
        {"joined by notice", [&] { receiveText(STC_ALLIANCE_NOTIFY, "id: 1 cid: 1"); }},
        {"removed", [&] { receiveText(STC_ALLIANCE_NOTIFY, "id: 6 pid: 1"); }},
        {"dismissed", [&] { receiveText(STC_ALLIANCE_NOTIFY, "id: 7"); }},
        {"left",
         [&] {
             base.Quit();
             receive(STC_ALLIANCE_QUIT_BACK);
         }},
    };
    for (const Case& each : cases) {
        // Without the refresh, a case would inherit the membership left by the one before.
        base.Refresh();
        startAs(AORG_APOS_MEMBER);
        each.change();
        // Exactly one: a change that reloads a list twice fails as well.
        EXPECT_EQ(sent(CTS_GET_ALLIANCE_HELP_LIST).size(), 1u) << each.what;
        EXPECT_EQ(sent(CTS_ALLIANCE_GIFT_DATA).size(), 1u) << each.what;
        EXPECT_EQ(sent(CTS_ALLIANCE_DECLARE_BATTLE_DATA).size(), 1u) << each.what;
        EXPECT_EQ(sent(CTS_GET_RESOURCEHELP_LIST).size(), 1u) << each.what;
    }
}

TEST_F(Membership, EveryChangeOfTheOwnMembershipReloadsTheAllianceQuests) {
    struct Case {
        std::string what;
        // The post to start from, where AORG_APOS_NONE stands for no alliance. It has to fit the
        // step: dismissing takes a president, while quitting is denied to one.
        int post;
        std::function<void()> change;
    };
    const std::vector<Case> cases{
        {"founded", AORG_APOS_NONE,
         [&] {
             base.CreateAlliance("Moss", "MOS", 2000, 1000, std::nullopt);
             receiveText(STC_ALLIANCE_CREATE_BACK, "allianceInfo {aid: 7 name: 'Moss'}");
         }},
        {"joined by invitation", AORG_APOS_NONE,
         [&] {
             base.AgreeInvite(7);
             receive(STC_ALLIANCE_AGREE_INVITATION_BACK);
         }},
        {"joined by an approved application", AORG_APOS_NONE,
         [&] { receiveText(STC_ALLIANCE_NOTIFY, "id: 1 cid: 1"); }},
        {"removed", AORG_APOS_MEMBER, [&] { receiveText(STC_ALLIANCE_NOTIFY, "id: 6 pid: 1"); }},
        {"dismissed", AORG_APOS_MEMBER, [&] { receiveText(STC_ALLIANCE_NOTIFY, "id: 7"); }},
        {"dismissed it", AORG_APOS_PRESIDENT,
         [&] {
             base.Dismiss();
             receive(STC_ALLIANCE_DISMISS_BACK);
         }},
        {"left", AORG_APOS_MEMBER,
         [&] {
             base.Quit();
             receive(STC_ALLIANCE_QUIT_BACK);
         }},
    };
    for (const Case& each : cases) {
        base.Refresh();
        if (each.post == AORG_APOS_NONE)
            startAlone();
        else
            startAs(each.post);
        each.change();
        std::vector<int> kinds;
        for (const tutorial::QuestCatePB& asked : sent(CTS_GET_QUESTLIST))
            kinds.push_back(asked.cate());
        // Collecting the kinds checks number and content together: a second request, or one for
        // other quests, fails the case.
        EXPECT_THAT(kinds, ElementsAre(objectCateID::ALLIANCE_TASK)) << each.what;
    }
}

}  // namespace
}  // namespace lantern
