/*
 * Turns the server's alliance replies and notices into cached state, follow-up requests and
 * events. The three listen methods bind reply commands to handlers through onAnswer, which first
 * finds the request a reply belongs to, so that a handler can read whom it was about. Handlers
 * write the caches through the helpers at the end, which keep the own aid_ and apos_ in step with
 * the per-player maps, and then announce the change. Many take nothing from the reply and simply
 * ask for the changed records again. Notices come unasked through AllianceNotify, which starts
 * reloads of the same kind.
 */
#include <algorithm>

#include "app/constant/ErrDefine.h"
#include "app/constant/objectCateID.h"
#include "app/logic/ErrHandle.h"
#include "app/models/ViewEvents.h"
#include "app/models/alliance/AllianceBaseMgr.h"
#include "app/models/alliance/AllianceExtMgr.h"
#include "app/models/task/TaskMgr.h"
#include "app/util/rules/filterEmoji.h"
#include "app/util/rules/i18n.h"
#include "base/Log.h"
#include "protocol/globalcmd/GameAlliance.h"

// The receiving half of AllianceBaseMgr. A list that arrives for an alliance which is not cached is dropped.
namespace lantern {
namespace {

using namespace ViewEventEnum;
using Self = AllianceBaseMgr;
using Entries = google::protobuf::RepeatedPtrField<tutorial::AllianceEntryPB>;

// The member pointer picks which id of an entry counts, as the same entry type serves lists of
// players and lists of alliances. Order and duplicates are kept as received.
std::vector<int> idsOf(const Entries& entries, int (tutorial::AllianceEntryPB::*id)() const) {
    std::vector<int> ids;
    for (const tutorial::AllianceEntryPB& entry : entries)
        ids.push_back((entry.*id)());
    return ids;
}

std::vector<int> playersOf(const Entries& entries) {
    return idsOf(entries, &tutorial::AllianceEntryPB::pid);
}

std::vector<int> alliancesOf(const Entries& entries) {
    return idsOf(entries, &tutorial::AllianceEntryPB::aid);
}

// Works on its own copy. The has_name test matters for partial messages: setting a name that was
// not sent would mark it as present, and the merge in mergeAlliance would then overwrite the
// cached name with an empty one.
tutorial::AllianceInfoPB withoutEmoji(tutorial::AllianceInfoPB info) {
    if (info.has_name()) info.set_name(filterEmoji(info.name()));
    return info;
}

// Goes out for every answered player record request, granted or refused, not just for the first
// one at start-up, so listeners must bear repeats.
void reportLoaded() {
    gViewEvent().dispatch(event_initnotice{"AllianceBaseMgr"});
}

void tip(int code) {
    ErrHandle::Handle(code);
}

// For actions whose success handler ends the wait itself. A refusal never reaches that handler, so
// the blocker would stay up without the stop here.
void tipAndStop(int code) {
    ErrHandle::Handle(code);
    presenter().stopWaiting();
}

/// The alliance's quests are offered only to its members, so they change with every joining and leaving.
void reloadAllianceTasks() {
    sharedMgr<TaskMgr>().ReqTaskList(objectCateID::ALLIANCE_TASK);
}

/// Gifts, rallies and calls for help and for resources are those of the player's alliance, so they change
/// with it, as its quests do.
void reloadServices() {
    AllianceExtMgr& services = sharedMgr<AllianceExtMgr>();
    services.ReqAllianceGiftList();
    services.AllianceDeclareBattleData();
    services.GetAllianceHelpList();
    services.AllianceResList();
    reloadAllianceTasks();
}

}  // namespace

// Where no refusal callback is given, a refused lookup passes silently: the cache keeps what it
// had and no event is sent.
void AllianceBaseMgr::listenToLookups() {
    onAnswer(STC_ALLIANCE_GET_ALLIANCEINFO_BY_PID_BACK, &Self::GetAllianceInfoRsp);
    onAnswer(STC_ALLIANCE_GET_ALLIANCEINFO_BY_AID_BACK, &Self::GetAllianceInfoByAIDRsp);
    onAnswer(STC_ALLIANCE_GET_ALLIANCEINFO_BY_ANAME_BACK, &Self::GetAllianceInfoByANameRsp,
             [](int) { gViewEvent().dispatch(event_get_alliance_by_name{.isOK = false}); });
    onAnswer(STC_ALLIANCE_GET_ALLIANCEINFO_BY_ASIGN_BACK, &Self::GetAllianceInfoByASignRsp,
             [](int) { gViewEvent().dispatch(event_get_alliance_by_sign{.isOK = false}); });
    onAnswer(STC_ALLIANCE_GET_MEMBERLIST_BACK, &Self::GetPlayerListRsp);
    onAnswer(STC_ALLIANCE_GET_APPLYLIST_BACK, &Self::GetApplyListRsp);
    onAnswer(STC_ALLIANCE_GET_INVITELIST_BACK, &Self::GetInviteListRsp);
    onAnswer(STC_ALLIANCE_GET_BLACKLIST_BACK, &Self::GetBlackListRsp,
             [](int code) { gViewEvent().dispatch(event_blacklist_refused{code}); });
    onAnswer(STC_ALLIANCE_GET_PLAYER_APPLYLIST_BACK, &Self::GetPlayerApplyListRsp);
    onAnswer(STC_ALLIANCE_GET_PLAYER_INVITELIST_BACK, &Self::GetPlayerInviteListRsp);

    // A refusal reports too: the game must open even if the alliance cannot be had.
    onAnswer(STC_ALLIANCE_GET_PLAYERINFO_BACK, &Self::GetPlayerInfoRsp, [](int) { reportLoaded(); });
}

void AllianceBaseMgr::listenToMembership() {
    onAnswer(STC_ALLIANCE_CREATE_BACK, &Self::CreateAllianceRsp, tip);
    onAnswer(STC_ALLIANCE_AGREE_INVITATION_BACK, &Self::AgreeInviteRsp, tip);
    // Rejecting an invitation is answered with the player's invitation list, so the lookup's
    // handler serves here too. Cancelling an application below reuses the application list's
    // handler in the same way.
    onAnswer(STC_ALLIANCE_REJECT_INVITATION_BACK, &Self::GetPlayerInviteListRsp, tip);
    onAnswer(STC_ALLIANCE_APPLY_BACK, &Self::ApplyAllianceRsp, tip);
    onAnswer(STC_ALLIANCE_CANCEL_APPLY_BACK, &Self::GetPlayerApplyListRsp, tip);
    onAnswer(STC_ALLIANCE_QUIT_BACK, &Self::QuitRsp, tip);
    onAnswer(STC_ALLIANCE_DISMISS_BACK, &Self::DismissRsp, tip);
}

void AllianceBaseMgr::listenToManagement() {
    onAnswer(STC_ALLIANCE_EDIT_NAME_AND_SIGN_BACK, &Self::EditNameAndSignRsp, tip);
    onAnswer(STC_ALLIANCE_EDIT_INTRODUCTION_BACK, &Self::EditIntroductionRsp, tip);
    onAnswer(STC_SET_ALLIANCE_LANGUAGE_BACK, &Self::setAllianceLanguageRsp, tip);
    // A refusal is announced as well, so that the recruiting switch returns to what the record says.
    onAnswer(STC_ALLIANCE_SET_AUTO_JOIN_BACK, &Self::SetAutoJoinRsp, [this](int code) {
        tip(code);
        dispatch(AllianceEvent{.aid = aid_.value_or(0)});
    });
    // These five alter the rank or membership of a fellow member, and one reload covers them all.
    // The list of commands is gone after the loop, which is fine because onAnswer keeps only a
    // copy of the code.
    for (const auto& reply :
         {STC_ALLIANCE_DEMISE_BACK, STC_ALLIANCE_APPOINT_VICEPRESIDENT_BACK, STC_ALLIANCE_APPOINT_ELITE_BACK,
          STC_ALLIANCE_APPOINT_MEMBER_BACK, STC_ALLIANCE_REMOVE_MEMBER_BACK})
        onAnswer(reply, &Self::MemberChangedRsp, tip);

    onAnswer(STC_ALLIANCE_INVITE_PLAYER_BACK, &Self::InvitePlayerRsp, tipAndStop);
    onAnswer(STC_ALLIANCE_CANCEL_INVITE_BACK, &Self::CancelInvitePlayerRsp, tipAndStop);
    onAnswer(STC_ALLIANCE_AGREE_APPLICATION_BACK, &Self::AgreeApplyRsp, tipAndStop);
    onAnswer(STC_ALLIANCE_REJECT_APPLICATION_BACK, &Self::RejectApplyRsp, tipAndStop);
    onAnswer(STC_ALLIANCE_ADD_TO_BLACKLIST_BACK, &Self::AddToBlackListRsp, ErrHandle::PopupCodeText);
    onAnswer(STC_ALLIANCE_REMOVE_FROM_BLACKLIST_BACK, &Self::RemoveFromBlackListRsp, tipAndStop);
}

void AllianceBaseMgr::onAnswer(const Command<Reply>& command, Granted granted, Refused refused) {
    onReply(command, [this, code = command.code, granted, refused](const Reply& reply) {
        // The request is taken before the result is looked at, so a refusal uses up its request
        // too. Otherwise the next reply of that action would be paired with the refused one. It is
        // held as a copy, so handlers may send new requests while they read it.
        const std::optional<Request> asked = takeRequest(code);
        // With no pending request there is nothing to tell whom the reply is about, so neither
        // callback runs.
        if (!asked) return;
        if (reply.result() == Err_None)
            (this->*granted)(reply, *asked);
        else if (refused)
            refused(reply.result());
    });
}

// Here `cid` is the player asked about, who need not be the own one. A reply without alliance info
// leaves that player's entry as it was.
void AllianceBaseMgr::GetAllianceInfoRsp(const Reply& reply, const Request& request) {
    if (reply.has_allianceinfo()) takeAllianceOf(*request.cid, reply.allianceinfo());
}

void AllianceBaseMgr::GetAllianceInfoByAIDRsp(const Reply& reply, const Request&) {
    const int aid = reply.allianceinfo().aid();
    // An unset message field reads as its default, so a reply without an alliance gives 0 and ends
    // here, before a record could be made under that key.
    if (aid == 0) return;
    mergeAlliance(aid, reply.allianceinfo());
    // Replaces any earlier roster rather than adding to it. These member records belong to the
    // roster alone; unlike GetPlayerListRsp, this handler does not put them into pidtopinfo_.
    AllianceMembers& members = aidtoalliance_[aid].memberlist.emplace();
    for (const tutorial::AllianceMemberPB& member : reply.memberlist())
        members.push_back(std::make_shared<tutorial::AllianceMemberPB>(member));
    dispatch(AllianceEvent{.aid = aid, .allianceRankList = true});
}

void AllianceBaseMgr::GetAllianceInfoByANameRsp(const Reply& reply, const Request&) {
    const tutorial::AllianceInfoPB& info = reply.allianceinfo();
    mergeAlliance(info.aid(), info);
    // The event gets its own filtered copy, because mergeAlliance cleans only what it stores and
    // leaves `info` as received.
    gViewEvent().dispatch(
        event_get_alliance_by_name{.isOK = true, .aid = info.aid(), .ainfo = withoutEmoji(info)});
}

void AllianceBaseMgr::GetAllianceInfoByASignRsp(const Reply& reply, const Request&) {
    gViewEvent().dispatch(event_get_alliance_by_sign{.isOK = true});
    mergeAlliance(reply.aid(), reply.allianceinfo());
}

void AllianceBaseMgr::GetPlayerInfoRsp(const Reply& reply, const Request& request) {
    // `cid` is only who asked; the record may be anyone's.
    const tutorial::AllianceMemberPB& received = reply.playerinfo();
    // Falls back step by step: if player 7 asked about player 9 and the reply names no pid, the
    // record goes to 9; if the request had no pid either, it goes to 7.
    const int pid = received.has_pid() ? received.pid() : request.pid.value_or(*request.cid);
    const auto held = pidtopinfo_.find(pid);
    auto member = held == pidtopinfo_.end() ? std::make_shared<tutorial::AllianceMemberPB>() : held->second;
    // Merging in place keeps singular fields the reply leaves out. A roster filled by
    // GetPlayerListRsp shares this object, so it shows the update as well.
    member->MergeFrom(received);
    storeMember(pid, std::move(member));
    reportLoaded();

    // Must follow storeMember, which has just set aid_ for the own player. The chain of requests
    // ends after this step, as the handlers of the lists and infos asked for here send none
    // themselves.
    if (pid != playerid() || !isInAlliance()) return;
    reloadAlliance();
    requestalliancextinfo();
}

void AllianceBaseMgr::GetPlayerListRsp(const Reply& reply, const Request& request) {
    // The pointer stays good through the loop: storeMember adds no alliances, and std::map does
    // not move its elements anyway. If it is null, the members are still stored one by one and
    // only the roster is dropped.
    AllianceRecord* alliance = allianceOf(*request.cid);
    AllianceMembers members;
    for (const tutorial::AllianceMemberPB& received : reply.memberlist()) {
        const auto member = std::make_shared<tutorial::AllianceMemberPB>(received);
        members.push_back(member);
        storeMember(received.pid(), member);
    }
    if (!alliance) return;
    alliance->memberlist = std::move(members);
    gViewEvent().dispatch(event_refresh_alliancemember_list{});
}

void AllianceBaseMgr::GetApplyListRsp(const Reply& reply, const Request& request) {
    AllianceRecord* alliance = allianceOf(*request.cid);
    if (!alliance) return;
    alliance->applylist = playersOf(reply.applylist());
    dispatch(AllianceEvent{.aid = alliance->info.aid()});
}

void AllianceBaseMgr::GetInviteListRsp(const Reply& reply, const Request& request) {
    AllianceRecord* alliance = allianceOf(*request.cid);
    if (!alliance) return;
    alliance->invitelist = playersOf(reply.invitelist());
    dispatch(AllianceEvent{.aid = alliance->info.aid()});
    dispatch(AllianceEvent{.aid = aid_.value_or(0)});
}

void AllianceBaseMgr::GetBlackListRsp(const Reply& reply, const Request&) {
    // Found by the aid in the reply, not by the asking player as with the other two lists.
    const auto found = aidtoalliance_.find(reply.aid());
    if (found == aidtoalliance_.end()) return;
    found->second.blacklist = playersOf(reply.blacklist());
    // Sent whenever the list has been loaded, so it also follows a removal, since
    // RemoveFromBlackListRsp asks for the list again.
    gViewEvent().dispatch(event_add_blacklist_success{reply.aid(), *found->second.blacklist});
}

void AllianceBaseMgr::GetPlayerApplyListRsp(const Reply& reply, const Request&) {
    // Every alliance applied to, before or now, has an apply button to redraw.
    std::vector<int> concerned = applylist_.value_or(std::vector<int>{});
    // The old list was copied first so that withdrawn entries are told as well. With 3 and 5
    // before and 5 and 8 now, events go out for 3, 5 and 8, each once.
    applylist_ = alliancesOf(reply.playerapplylist());
    for (const int aid : *applylist_)
        if (std::ranges::count(concerned, aid) == 0) concerned.push_back(aid);

    gViewEvent().dispatch(event_refresh_applylist{});
    for (const int aid : concerned)
        dispatch(AllianceEvent{.aid = aid});
}

void AllianceBaseMgr::GetPlayerInviteListRsp(const Reply& reply, const Request&) {
    invitelist_ = alliancesOf(reply.playerinvitelist());
    gViewEvent().dispatch(event_refresh_invitelist{});
}

void AllianceBaseMgr::CreateAllianceRsp(const Reply& reply, const Request&) {
    const int aid = reply.allianceinfo().aid();
    // Membership is set before the requests below, so that they start from the new alliance.
    setAllianceOf(playerid(), aid);
    // Assigns a whole new record instead of merging, so it starts without lists. It must exist
    // before the member list arrives, or that list would find no alliance to go into.
    if (aid != 0) aidtoalliance_[aid] = {.info = reply.allianceinfo()};
    ReqAllianceMemberList();
    ReqPlayerInfo(playerid());
    requestalliancextinfo();
    reloadAllianceTasks();
    gViewEvent().dispatch(event_enter_alliance{aid});
    ErrHandle::PopupTip({.content = i18n("alliance_tip_create_success")});
}

// The reply's content is not used. The new aid_ becomes known only when the reloaded alliance info
// or own record arrives.
void AllianceBaseMgr::AgreeInviteRsp(const Reply&, const Request&) {
    reloadAfterJoining();
    reloadServices();
}

void AllianceBaseMgr::ApplyAllianceRsp(const Reply& reply, const Request& request) {
    GetPlayerApplyListRsp(reply, request);
    // An alliance that is open to all has let the player in at once.
    if (reply.has_allianceinfo()) {
        // Sets aid_ at once from the reply, so the reloads that follow already run as a member.
        takeAllianceOf(playerid(), reply.allianceinfo());
        reloadAfterJoining();
    }
    reloadServices();
}

void AllianceBaseMgr::QuitRsp(const Reply&, const Request&) {
    leaveAlliance();
    // leaveAlliance has erased the entry, which would mean "not known". Writing 0 records that
    // there is no alliance, so that a lookup for the own player need not ask the server.
    pidtoaid_[playerid()] = 0;
    reloadServices();
    gViewEvent().dispatch(event_alliance_quit_success{});
}

// Unlike QuitRsp, this leaves the cached membership alone and asks for the own record. Dropping
// the cached alliance is the work of onDismissed, when a dismissal notice comes.
void AllianceBaseMgr::DismissRsp(const Reply&, const Request&) {
    request({.operation = CTS_ALLIANCE_GET_PLAYERINFO});
    reloadAllianceTasks();
    gViewEvent().dispatch(event_dismiss_alliance{});
}

void AllianceBaseMgr::EditNameAndSignRsp(const Reply& reply, const Request&) {
    mergeAlliance(reply.allianceinfo().aid(), reply.allianceinfo());
    dispatch(AllianceEvent{.aid = reply.allianceinfo().aid()});
}

void AllianceBaseMgr::EditIntroductionRsp(const Reply& reply, const Request&) {
    ErrHandle::PopupTip({.content = i18n("tip_update_success")});
    mergeAlliance(reply.allianceinfo().aid(), reply.allianceinfo());
}

void AllianceBaseMgr::setAllianceLanguageRsp(const Reply& reply, const Request&) {
    mergeAlliance(reply.allianceinfo().aid(), reply.allianceinfo());
}

void AllianceBaseMgr::SetAutoJoinRsp(const Reply&, const Request& request) {
    // The reply is not read, so the value comes from the request that was sent, which must
    // therefore have isAutoJoin set.
    if (AllianceRecord* alliance = allianceOf(playerid()))
        alliance->info.set_isautojoin(*request.isAutoJoin ? 1 : 0);
}

// The own record is reloaded along with the roster, because handing over the presidency changes
// the own position too.
void AllianceBaseMgr::MemberChangedRsp(const Reply&, const Request&) {
    reloadMembers();
}

void AllianceBaseMgr::InvitePlayerRsp(const Reply&, const Request&) {
    ErrHandle::PopupTip({.content = i18n("tip_invitation_success")});
    request({.operation = CTS_ALLIANCE_GET_INVITELIST});
    sharedMgr<AllianceExtMgr>().ReqNeighborList();
    presenter().stopWaiting();
}

void AllianceBaseMgr::CancelInvitePlayerRsp(const Reply&, const Request&) {
    request({.operation = CTS_ALLIANCE_GET_INVITELIST});
    presenter().stopWaiting();
}

void AllianceBaseMgr::AgreeApplyRsp(const Reply&, const Request&) {
    // An accepted applicant moves from one list to the other, so both are fetched again.
    request({.operation = CTS_ALLIANCE_GET_APPLYLIST});
    ReqAllianceMemberList();
    presenter().stopWaiting();
}

void AllianceBaseMgr::RejectApplyRsp(const Reply&, const Request&) {
    request({.operation = CTS_ALLIANCE_GET_APPLYLIST});
    presenter().stopWaiting();
}

void AllianceBaseMgr::AddToBlackListRsp(const Reply&, const Request&) {
    ErrHandle::PopupTip({.content = i18n("tip_shield_success")});
    request({.operation = CTS_ALLIANCE_GET_BLACKLIST});
}

void AllianceBaseMgr::RemoveFromBlackListRsp(const Reply&, const Request&) {
    request({.operation = CTS_ALLIANCE_GET_BLACKLIST});
    presenter().stopWaiting();
}

void AllianceBaseMgr::AllianceNotify(const tutorial::NotifyPB& notice) {
    using enum AllianceNotifyEnum;
    // An id without an enumerator is expected here and ends in the default branch, where it is
    // only logged.
    switch (AllianceNotifyEnum{notice.id()}) {
        case Notify_Join:
            reloadAlliance();
            // Everyone's joining refreshes the alliance and its roster; the services and the enter
            // event concern only the player who has joined. The newcomer is read from `cid`, while
            // a departure is read from `pid`.
            if (notice.cid() != playerid()) return;
            reloadServices();
            gViewEvent().dispatch(event_enter_alliance{});
            return;
        case Notify_Demise:
        case Notify_AppointVice:
        case Notify_AppointElite:
        case Notify_AppointMember: return reloadAlliance();
        case Notify_PlayerBeRemoved:
        case Notify_PlayerQuit: return onMemberLeft(notice.pid());
        case Notify_Dismiss: return onDismissed();
        // The new amount comes with the alliance info: its reply runs through takeAllianceOf,
        // which sends the ALLIANCE_FUND event.
        case Notify_Fund: return ReqAllianceInfo();
        case Notify_DeclareBattle: return sharedMgr<AllianceExtMgr>().AllianceDeclareBattleData();
        case Notify_Gift: return sharedMgr<AllianceExtMgr>().ReqAllianceGiftList();
        case Notify_Invited: return ReqPlayerInviteList();
        default: return logInfo("alliance notice {} changes nothing here", notice.id());
    }
}

void AllianceBaseMgr::onMemberLeft(int pid) {
    reloadMembers();
    // For another member's departure the reload above is enough.
    if (pid != playerid()) return;
    ReqPlayerApplyList();
    ReqPlayerInviteList();
    reloadServices();
    gViewEvent().dispatch(event_beremove_alliance{});
}

void AllianceBaseMgr::onDismissed() {
    // Has to come before leaveAlliance, which sets aid_ to 0 and so loses the key. The extracted
    // node keeps the record alive for the loop although the map no longer holds it; if the
    // alliance was not cached, the node is empty and the block is skipped.
    if (const auto alliance = aidtoalliance_.extract(aid_.value_or(0))) {
        for (const AllianceMember& member : alliance.mapped().memberlist.value_or(AllianceMembers{})) {
            // Erased rather than set to 0: where these players stand now is unknown, and a later
            // lookup should ask. If the roster was never loaded, the loop has nothing to do.
            pidtoaid_.erase(member->pid());
            pidtopinfo_.erase(member->pid());
        }
    }
    leaveAlliance();
    ReqPlayerInfo(playerid());
    reloadServices();
    gViewEvent().dispatch(event_bedismiss_alliance{});
}

// Creates the record if there is none, and otherwise changes only the info, leaving the lists
// alone. An aid of 0 means no alliance and must not become a key.
void AllianceBaseMgr::mergeAlliance(int aid, const tutorial::AllianceInfoPB& info) {
    if (aid != 0) aidtoalliance_[aid].info.MergeFrom(withoutEmoji(info));
}

// The map takes over the pointer last, after the alliance and position have been read from it.
// Only the own record touches apos_.
void AllianceBaseMgr::storeMember(int pid, std::shared_ptr<tutorial::AllianceMemberPB> member) {
    setAllianceOf(pid, member->aid());
    if (pid == playerid()) apos_ = member->post();
    pidtopinfo_[pid] = std::move(member);
}

// Keeps aid_ equal to the own entry of pidtoaid_; writing the map directly for the own player
// would let the two drift apart.
void AllianceBaseMgr::setAllianceOf(int pid, int aid) {
    pidtoaid_[pid] = aid;
    if (pid == playerid()) aid_ = aid;
}

void AllianceBaseMgr::takeAllianceOf(int pid, const tutorial::AllianceInfoPB& info) {
    setAllianceOf(pid, info.aid());
    mergeAlliance(info.aid(), info);
    // Both caches are written by now, so a listener that reads them back sees the new state.
    dispatch(AllianceEvent{.aid = info.aid()});
    dispatchObjectIDEvent({.ObjectID = objectCateID::ALLIANCE_FUND});
}

void AllianceBaseMgr::leaveAlliance() {
    pidtoaid_.erase(playerid());
    // GetPlayerInfoRsp merges into a held record, so keeping the old one would let its position or
    // alliance survive wherever the next reply leaves a field out.
    pidtopinfo_.erase(playerid());
    aid_ = 0;
    apos_ = AORG_APOS_NONE;
}

void AllianceBaseMgr::reloadAlliance() {
    // The info is asked for first, since its reply creates the record that the member list needs
    // to be stored in.
    ReqAllianceInfo();
    ReqAllianceMemberList();
}

void AllianceBaseMgr::reloadMembers() {
    reloadAlliance();
    ReqPlayerInfo(playerid());
}

void AllianceBaseMgr::reloadAfterJoining() {
    reloadMembers();
    requestalliancextinfo();
}

}  // namespace lantern
